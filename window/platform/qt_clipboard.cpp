#include "platform/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include <chrono>
#include <cstddef>

#include "platform/x11/display_name.h"
#include "platform/x11/selection_reader.h"
#include "tambrit/fault.h"

namespace tambrit::window {
namespace {

// One read of the X11 clipboard. A program that is alive answers in milliseconds, and a remote one
// within a network round trip: 300 ms of silence leaves the rest of half a second for the fault
// box to reach the screen. A paste of 50 MB in chunks arrives in well under half a second; past
// 2 s or 64 MiB a transfer is not a paste but an owner that does not stop.
constexpr SelectionBounds kReadBounds{std::chrono::milliseconds{300}, std::chrono::seconds{2},
                                      std::size_t{64} << 20};

}  // namespace

QtClipboard::QtClipboard() = default;
QtClipboard::~QtClipboard() = default;

std::string QtClipboard::Text() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // A text this window copied is answered by Qt's own selection window, which cannot answer
    // while the GUI thread waits for it; Qt reads it from memory instead. Every other owner is
    // asked through the bounded reader (x11/selection_reader.cpp tells why and how), and only
    // through it: Qt's own reading would wait on a silent owner for seconds.
    if (QGuiApplication::platformName() == QLatin1String("xcb") && !clipboard->ownsClipboard()) {
        if (!x11_) x11_ = std::make_unique<X11SelectionReader>(X11DisplayName(), kReadBounds);
        SelectionText read = x11_->ReadClipboard();
        switch (read.status) {
            case SelectionText::Status::Text:
                return std::move(read.text);
            case SelectionText::Status::NoText:
                return {};
            case SelectionText::Status::OwnerSilent:
            case SelectionText::Status::GivenUp:
            case SelectionText::Status::NoConnection:
                break;
        }
        throw CalcFault(FaultKind::ClipboardUnavailable);
    }
    return clipboard->text().toStdString();
}

// Setting the text only takes the clipboard over; nothing is asked of its old owner.
void QtClipboard::SetText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

}  // namespace tambrit::window
