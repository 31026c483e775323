#include "program_icon.h"

#include <QImage>

namespace tambrit::window {
namespace {

// The picture, one character a pixel; resources/tambrit.png holds the same pixels for the desktop
// entry. It is drawn here rather than decoded at start-up, since the first image decode of a
// program looks for every image-format plugin and loads their libraries.
constexpr int kSide = 32;
// clang-format off
constexpr const char* kPicture[kSide] = {
    "                                ",
    "    kkkkkkkkkkkkkkkkkkkkkkkk    ",
    "   kBBBBBBBBBBBBBBBBBBBBBBBBk   ",
    "   kBbbbbbbbbbbbbbbbbbbbbbbbk   ",
    "   kBbkkkkkkkkkkkkkkkkkkkkbbk   ",
    "   kBbkLLLLLkLLLLkkkLkkkLkbbk   ",
    "   kBbkLLLLkkLLLLLLkLkLkLkbbk   ",
    "   kBbkLLLLLkLLLLLkkLkLkLkbbk   ",
    "   kBbkLLLLLkLLLLLLkLkLkLkbbk   ",
    "   kBbkLLLLkkkLkLkkkLkkkLkbbk   ",
    "   kBbkkkkkkkkkkkkkkkkkkkkbbk   ",
    "   kBbbbbbbbbbbbbbbbbbbbbbbbk   ",
    "   kBbbbbbbbbbbbbbbbbbbbbbbbk   ",
    "   kBrrrbbbbbkkkkkkbbbbbbrbbk   ",
    "   kBbbbbbbkkwwwdwwkkbbbrrrbk   ",
    "   kBrrrbbkkwwwwdwwwkkbbbrbbk   ",
    "   kBbbbbkkwwwwwwwwwwkkbbbbbk   ",
    "   kBbbbbkwwwwwwwwwwwwkbbbbbk   ",
    "   kBbbbkwwwwwwwwwkkwwwkbbbbk   ",
    "   kBbbbkwwwwwwwwwkwwwwkbbbbk   ",
    "   kBbbbkwwwwwwwrkwwwwwkbbbbk   ",
    "   kBbbbkwddwwwwrwwwwddkbbbbk   ",
    "   kBbbbkwwwwwwwkwwwwwwkbbbbk   ",
    "   kBbbbkwwwwwwwkwwwwwwkbbbbk   ",
    "   kBbbbbkwwwwwwkwwwwwkbbbbbk   ",
    "   kBbbbbkkwwwwwkwwwwkkbbbbbk   ",
    "   kBbbbbbkkwwwwdwwwkkbbbbbbk   ",
    "   kBbbbbbbkkwwwdwwkkbbbbbbbk   ",
    "   kBbbbbbbbbkkkkkkbbbbbbbbbk   ",
    "   kBbbbbbbbbbbbbbbbbbbbbbbbk   ",
    "    kkkkkkkkkkkkkkkkkkkkkkkk    ",
    "                                ",
};
// clang-format on

// ' ' is transparent.
QRgb ColourOf(char pixel) {
    switch (pixel) {
        case 'k':
            return qRgb(0x18, 0x18, 0x20);  // outline
        case 'b':
            return qRgb(0x1f, 0x4e, 0x8c);  // body
        case 'B':
            return qRgb(0x46, 0x80, 0xc8);  // light edge of the body
        case 'L':
            return qRgb(0xc8, 0xe6, 0xa0);  // display
        case 'w':
            return qRgb(0xff, 0xff, 0xff);  // clock face
        case 'd':
            return qRgb(0x60, 0x64, 0x6c);  // hour marks
        case 'r':
            return qRgb(0xd4, 0x20, 0x20);  // red keys and the hand
        default:
            return qRgba(0, 0, 0, 0);
    }
}

}  // namespace

QPixmap ProgramPixmap() {
    QImage image(kSide, kSide, QImage::Format_ARGB32);
    for (int y = 0; y < kSide; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kSide; ++x)
            line[x] = ColourOf(kPicture[y][x]);
    }
    return QPixmap::fromImage(image);
}

QIcon ProgramIcon() {
    return QIcon(ProgramPixmap());
}

}  // namespace tambrit::window
