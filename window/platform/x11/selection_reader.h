// Reads the text of the X11 clipboard without waiting long on its owner, whatever it does.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace tambrit::window {

struct SelectionText {
    enum class Status {
        Text,          // `text` holds the clipboard's text, in UTF-8
        NoText,        // nobody owns the clipboard, or its owner offers no text
        OwnerSilent,   // the owner sent nothing for the silence bound: it cannot be read now
        GivenUp,       // the owner kept sending past the read's bound of time or size
        NoConnection,  // no connection to the X server could be opened
    };
    Status status = Status::NoText;
    std::string text;
};

// How long and how much one read may take.
struct SelectionBounds {
    std::chrono::milliseconds silence;  // the owner sends nothing for this long: it is silent
    std::chrono::milliseconds total;    // the whole read, from the request to the last byte
    std::size_t bytes;                  // the text, in bytes as the owner sends them
};

class X11SelectionReader {
  public:
    // `display`: the X display's name, empty for DISPLAY.
    X11SelectionReader(std::string display, SelectionBounds bounds);
    ~X11SelectionReader();
    X11SelectionReader(const X11SelectionReader&) = delete;
    X11SelectionReader& operator=(const X11SelectionReader&) = delete;

    // Asks the owner of CLIPBOARD for its text and returns before the GUI thread does anything
    // else: no event of the application is handled meanwhile.
    SelectionText ReadClipboard();

  private:
    struct Connection;
    std::string display_;
    SelectionBounds bounds_;
    std::unique_ptr<Connection> connection_;  // opened at the first read, dropped after a failure
};

}  // namespace tambrit::window
