// The window's events as a byte stream, for the fuzzer, its seeds and the tests.
//
// One event is a tag byte followed by its operands. Every byte that is not one of the tags below
// is itself a key release with that 8-bit code, so "1.45k0.30\r" is the keys 1 . 4 5, keypad "+",
// 0 . 3 0 and Enter ("." is 46, the Delete code that enters a point). The tags are the codes of
// letter keys without an action of their own (C and V copy and paste, and stay keys):
//
//   'K' lo hi      key release with the 16-bit code lo + 256 * hi
//   'B' n          push button 1 + n % 18 (Button1 .. Button18)
//   'R' n          the user clicks radio button 1 + n % 7
//   'X' n          check box "пошаговое" ticked when n is odd, clear when even
//   'T' len bytes  another program puts len bytes (any bytes) on the clipboard
//   'L' lo hi bytes  the same with a 16-bit length lo + 256 * hi
//   'H' n          the clipboard is held by another program (n odd) or free again (n even)
//   'P'            context menu: paste (N3)
//   'Y'            context menu: copy (N2)
//   'M'            the context menu opens
//   'A'            context menu: about box (N1)
//   'D' n          the regional decimal separator becomes kSeparators[n % size]
//
// An operand or text cut short by the end of the input takes what is left (missing bytes are 0).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tambrit::fuzz {

enum class EventKind {
    Key,            // value: the 16-bit key code
    Button,         // value: 1..18
    Radio,          // value: 1..7
    CheckBox,       // value: 0 or 1
    ClipboardText,  // text: the new clipboard content
    ClipboardBusy,  // value: 1 held by another program, 0 free
    MenuPaste,      // N3Click
    MenuCopy,       // N2Click
    MenuPopup,      // PopupMenu1Popup
    MenuAbout,      // N1Click
    Separator,      // text: the new decimal separator
};

struct Event {
    EventKind kind = EventKind::Key;
    std::uint16_t value = 0;
    std::string text;
};

// The separators a system's regional settings may give: comma, point, the Arabic decimal mark.
inline constexpr std::array<std::string_view, 3> kSeparators{",", ".", "\u066B"};

namespace tag {
inline constexpr std::uint8_t Key = 'K', Button = 'B', Radio = 'R', CheckBox = 'X', Text = 'T',
                              LongText = 'L', Busy = 'H', Paste = 'P', Copy = 'Y', Popup = 'M',
                              About = 'A', Separator = 'D';
}  // namespace tag

// Reads events one by one from the bytes; never fails.
class EventReader {
  public:
    explicit EventReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool Next(Event& event);

  private:
    std::uint8_t Byte();
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

// Writes events as bytes, choosing the shortest form: the seed generator's and the tests' side.
class EventWriter {
  public:
    EventWriter& Key(std::uint16_t code);
    EventWriter& Keys(std::span<const std::uint16_t> codes);  // one key release per code
    EventWriter& Button(int n);
    EventWriter& Radio(int n);
    EventWriter& CheckBox(bool ticked);
    EventWriter& Clipboard(std::string_view text);
    EventWriter& ClipboardBusy(bool busy);
    EventWriter& Paste();
    EventWriter& Copy();
    EventWriter& Popup();
    EventWriter& About();
    EventWriter& Separator(int index);
    const std::string& Bytes() const { return bytes_; }

  private:
    std::string bytes_;
};

// A short text for reports: "key 107", "radio 3", "clipboard text of 12 bytes".
std::string Describe(const Event& event);

}  // namespace tambrit::fuzz
