/*
 * Decodes a byte stream into events one at a time and encodes events back into such bytes. The
 * reader walks a borrowed span with one position that moves only forward, and it makes some valid
 * event of whatever bytes it meets, so arbitrary input needs no rejection. The writer appends to a
 * string it owns and returns itself for chaining. Both sides must agree on the tags, which is why
 * a key code is tested against them before it is written as a bare byte.
 */
#include "tambrit/fuzz/events.h"

#include <algorithm>

namespace tambrit::fuzz {
namespace {

// Must list the same tags as the switch in EventReader::Next. With one left out, EventWriter::Key
// would write that code as a bare byte and the reader would take it for the start of another
// event.
constexpr bool IsTag(std::uint8_t b) {
    switch (b) {
        case tag::Key:
        case tag::Button:
        case tag::Radio:
        case tag::CheckBox:
        case tag::Text:
        case tag::LongText:
        case tag::Busy:
        case tag::Paste:
        case tag::Copy:
        case tag::Popup:
        case tag::About:
        case tag::Separator:
            return true;
    }
    return false;
}

}  // namespace

std::uint8_t EventReader::Byte() {
    // Past the end the position stays put, so pos_ never exceeds the size and the subtraction in
    // Next cannot wrap.
    return pos_ < bytes_.size() ? bytes_[pos_++] : 0;
}

bool EventReader::Next(Event& event) {
    if (pos_ >= bytes_.size()) return false;
    const std::uint8_t b = Byte();
    // The caller may pass the same Event again, so what the previous call left in it must go.
    event.text.clear();
    event.value = 0;
    auto text = [&](std::size_t length) {
        const std::size_t n = std::min(length, bytes_.size() - pos_);
        event.kind = EventKind::ClipboardText;
        event.text.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
        pos_ += n;
    };
    switch (b) {
        case tag::Key: {
            event.kind = EventKind::Key;
            // The two Byte calls need separate statements: the operands of | have no fixed order
            // of evaluation, so in one expression the low and high bytes could swap.
            const std::uint8_t lo = Byte();
            event.value = static_cast<std::uint16_t>(lo | Byte() << 8);
            break;
        }
        case tag::Button:
            event.kind = EventKind::Button;
            // The remainder gives every byte a valid button: 0 is button 1, 17 is button 18, and
            // 18 is button 1 again.
            event.value = static_cast<std::uint16_t>(1 + Byte() % 18);
            break;
        case tag::Radio:
            event.kind = EventKind::Radio;
            event.value = static_cast<std::uint16_t>(1 + Byte() % 7);
            break;
        case tag::CheckBox:
            event.kind = EventKind::CheckBox;
            event.value = Byte() & 1;
            break;
        case tag::Text:
            text(Byte());
            break;
        case tag::LongText: {
            const std::uint8_t lo = Byte();
            text(static_cast<std::size_t>(lo | Byte() << 8));
            break;
        }
        case tag::Busy:
            event.kind = EventKind::ClipboardBusy;
            event.value = Byte() & 1;
            break;
        case tag::Paste:
            event.kind = EventKind::MenuPaste;
            break;
        case tag::Copy:
            event.kind = EventKind::MenuCopy;
            break;
        case tag::Popup:
            event.kind = EventKind::MenuPopup;
            break;
        case tag::About:
            event.kind = EventKind::MenuAbout;
            break;
        case tag::Separator:
            event.kind = EventKind::Separator;
            event.text = kSeparators[Byte() % kSeparators.size()];
            break;
        default:
            event.kind = EventKind::Key;
            event.value = b;
            break;
    }
    return true;
}

EventWriter& EventWriter::Key(std::uint16_t code) {
    // Code 49 goes out as one byte. Code 66 is the tag 'B', so it takes the long form K 66 0, and
    // code 300 becomes K 44 1.
    if (code < 256 && !IsTag(static_cast<std::uint8_t>(code))) {
        bytes_ += static_cast<char>(code);
    } else {
        bytes_ += static_cast<char>(tag::Key);
        bytes_ += static_cast<char>(code & 0xFF);
        bytes_ += static_cast<char>(code >> 8);
    }
    return *this;
}

EventWriter& EventWriter::Keys(std::span<const std::uint16_t> codes) {
    for (const std::uint16_t code : codes)
        Key(code);
    return *this;
}

EventWriter& EventWriter::Button(int n) {
    bytes_ += static_cast<char>(tag::Button);
    // Counts from zero, the inverse of the reader's 1 + n % 18, so n must be 1 to 18 to come back
    // unchanged.
    bytes_ += static_cast<char>(n - 1);
    return *this;
}

EventWriter& EventWriter::Radio(int n) {
    bytes_ += static_cast<char>(tag::Radio);
    bytes_ += static_cast<char>(n - 1);
    return *this;
}

EventWriter& EventWriter::CheckBox(bool ticked) {
    bytes_ += static_cast<char>(tag::CheckBox);
    bytes_ += static_cast<char>(ticked ? 1 : 0);
    return *this;
}

EventWriter& EventWriter::Clipboard(std::string_view text) {
    if (text.size() < 256) {
        bytes_ += static_cast<char>(tag::Text);
        bytes_ += static_cast<char>(text.size());
    } else {
        // Two length bytes reach 65535; a longer text is cut there and does not come back whole.
        const std::size_t n = std::min<std::size_t>(text.size(), 0xFFFF);
        text = text.substr(0, n);
        bytes_ += static_cast<char>(tag::LongText);
        bytes_ += static_cast<char>(n & 0xFF);
        bytes_ += static_cast<char>(n >> 8);
    }
    bytes_ += text;
    return *this;
}

EventWriter& EventWriter::ClipboardBusy(bool busy) {
    bytes_ += static_cast<char>(tag::Busy);
    bytes_ += static_cast<char>(busy ? 1 : 0);
    return *this;
}

EventWriter& EventWriter::Paste() {
    bytes_ += static_cast<char>(tag::Paste);
    return *this;
}

EventWriter& EventWriter::Copy() {
    bytes_ += static_cast<char>(tag::Copy);
    return *this;
}

EventWriter& EventWriter::Popup() {
    bytes_ += static_cast<char>(tag::Popup);
    return *this;
}

EventWriter& EventWriter::About() {
    bytes_ += static_cast<char>(tag::About);
    return *this;
}

EventWriter& EventWriter::Separator(int index) {
    bytes_ += static_cast<char>(tag::Separator);
    bytes_ += static_cast<char>(index);
    return *this;
}

std::string Describe(const Event& event) {
    const std::string v = std::to_string(event.value);
    switch (event.kind) {
        case EventKind::Key:
            return "key " + v;
        case EventKind::Button:
            return "button " + v;
        case EventKind::Radio:
            return "radio " + v;
        case EventKind::CheckBox:
            return "check box " + v;
        case EventKind::ClipboardText:
            return "clipboard text of " + std::to_string(event.text.size()) + " bytes";
        case EventKind::ClipboardBusy:
            return "clipboard busy " + v;
        case EventKind::MenuPaste:
            return "menu paste";
        case EventKind::MenuCopy:
            return "menu copy";
        case EventKind::MenuPopup:
            return "menu opens";
        case EventKind::MenuAbout:
            return "menu about";
        case EventKind::Separator:
            return "separator \"" + event.text + "\"";
    }
    // Reached only by a kind outside the enumeration, since each enumerator returns above.
    return "?";
}

}  // namespace tambrit::fuzz
