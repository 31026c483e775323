#include "widgets/program_icon.h"

#include <QImage>

namespace tambrit::window {
namespace {

// The pixels of resources/tambrit.png, which the desktop entry's icons come from too. They are
// built into the program rather than decoded at start-up, since the first image decode of a
// program looks for every image-format plugin and loads their libraries. After changing the icon,
// scripts/make-icons.sh writes them again.
constexpr int kSide = 32;
constexpr QRgb kPixels[kSide * kSide] = {
#include "widgets/program_icon_pixels.inc"
};

}  // namespace

QPixmap ProgramPixmap() {
    const QImage image(reinterpret_cast<const uchar*>(kPixels), kSide, kSide,
                       QImage::Format_ARGB32);
    return QPixmap::fromImage(image);
}

QIcon ProgramIcon() {
    return QIcon(ProgramPixmap());
}

}  // namespace tambrit::window
