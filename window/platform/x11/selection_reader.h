// Reads the text of the X11 clipboard without waiting on a silent owner for long.
#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace tambrit::window {

struct SelectionText {
    enum class Status {
        Text,          // `text` holds the clipboard's text, in UTF-8
        NoText,        // nobody owns the clipboard, or its owner offers no text
        OwnerSilent,   // the owner sent nothing for the silence bound: it cannot be read now
        NoConnection,  // no connection to the X server could be opened
    };
    Status status = Status::NoText;
    std::string text;
};

class X11SelectionReader {
  public:
    // `display`: the X display's name, empty for DISPLAY. `silenceBound`: how long the owner
    // may send nothing before it counts as silent.
    X11SelectionReader(std::string display, std::chrono::milliseconds silenceBound);
    ~X11SelectionReader();
    X11SelectionReader(const X11SelectionReader&) = delete;
    X11SelectionReader& operator=(const X11SelectionReader&) = delete;

    // Asks the owner of CLIPBOARD for its text and returns before the GUI thread does anything
    // else: no event of the application is handled meanwhile.
    SelectionText ReadClipboard();

  private:
    struct Connection;
    std::string display_;
    std::chrono::milliseconds silenceBound_;
    std::unique_ptr<Connection> connection_;  // opened at the first read, dropped after a failure
};

}  // namespace tambrit::window
