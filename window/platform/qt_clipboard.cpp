#include "platform/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include <chrono>

#include "platform/x11/display_name.h"
#include "platform/x11/selection_reader.h"
#include "tambrit/fault.h"

namespace tambrit::window {
namespace {

// How long the owner of the X11 clipboard may send nothing before it counts as not answering.
// A program that is alive answers in milliseconds, and a remote one within a network round trip;
// 300 ms leaves the rest of half a second for the fault box to reach the screen.
constexpr std::chrono::milliseconds kOwnerSilenceBound{300};

}  // namespace

QtClipboard::QtClipboard() = default;
QtClipboard::~QtClipboard() = default;

std::string QtClipboard::Text() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // A text this window copied is answered by Qt's own selection window, which cannot answer
    // while the GUI thread waits for it; Qt reads it from memory instead. Every other owner is
    // asked through the bounded reader (x11/selection_reader.cpp tells why and how).
    if (QGuiApplication::platformName() == QLatin1String("xcb") && !clipboard->ownsClipboard()) {
        if (!x11_)
            x11_ = std::make_unique<X11SelectionReader>(X11DisplayName(), kOwnerSilenceBound);
        SelectionText read = x11_->ReadClipboard();
        switch (read.status) {
            case SelectionText::Status::Text:
                return std::move(read.text);
            case SelectionText::Status::NoText:
                return {};
            case SelectionText::Status::OwnerSilent:
                throw CalcFault(FaultKind::ClipboardUnavailable);
            case SelectionText::Status::NoConnection:
                break;  // Qt's own clipboard, with its long waits, is all that is left
        }
    }
    return clipboard->text().toStdString();
}

// Setting the text only takes the clipboard over; nothing is asked of its old owner.
void QtClipboard::SetText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

}  // namespace tambrit::window
