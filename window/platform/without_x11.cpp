// What the windows ask of the X11 platform (platform/x11/), on every other platform, where there
// is nothing to do. Built instead of platform/x11/; the windows call only what they need on X11
// (the clipboard reader only under Qt's xcb platform).
#include <chrono>
#include <memory>
#include <string>
#include <utility>

#include "platform/x11/display_name.h"
#include "platform/x11/keys_deferred_while_modal.h"
#include "platform/x11/legacy_title.h"
#include "platform/x11/selection_reader.h"

namespace tambrit::window {

std::string X11DisplayName() {
    return {};
}

// Keys that a modal box blocks are not held back.
class KeysDeferredWhileModal::Filter {};
KeysDeferredWhileModal::KeysDeferredWhileModal(QWidget*) {}
KeysDeferredWhileModal::~KeysDeferredWhileModal() = default;

// There is no legacy title to keep.
void KeepLegacyTitlesInUtf8(QApplication&) {}

// There is no X server to read the clipboard from.
struct X11SelectionReader::Connection {};
X11SelectionReader::X11SelectionReader(std::string display, SelectionBounds bounds)
    : display_(std::move(display)), bounds_(bounds) {}
X11SelectionReader::~X11SelectionReader() = default;
SelectionText X11SelectionReader::ReadClipboard() {
    return {SelectionText::Status::NoConnection, {}};
}

}  // namespace tambrit::window
