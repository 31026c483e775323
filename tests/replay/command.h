// The replay driver's input language: one command a line.
//
//   key N          a key release with virtual-key code N (0 to 65535)
//   button N       a click on push button N (1 to 18)
//   radio N        a user's click on radio button N (1 to 7)
//   check 0|1      the check box cleared or ticked
//   clipboard TEXT the clipboard now holds TEXT, with \n, \t and \\ unescaped
//   paste, copy, menu, about   the context menu's paste, copy, opening, about box
//   copy-result    the context menu's "Скопировать результат" (Ctrl+R in the window)
//   separator C    the display's decimal separator becomes the one character C
//
// Blank lines and lines that start with "#" are silent: they run nothing and print nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tambrit::replay {

enum class Verb {
    Key,
    Button,
    Radio,
    Check,
    Clipboard,
    Paste,
    Copy,
    Menu,
    About,
    Separator,
    CopyResult
};

struct Command {
    Verb verb = Verb::About;
    std::uint32_t number = 0;  // key code, button or radio number, check state
    std::string text;          // clipboard text (unescaped) or separator character
};

struct ParsedLine {
    enum class Kind { Silent, Command, Error };
    Kind kind = Kind::Silent;
    Command command;    // for Kind::Command
    std::string error;  // for Kind::Error: what is wrong with the line
};

// The line as the protocol echoes it: without a trailing carriage return.
std::string_view WithoutCarriageReturn(std::string_view line);

// True for the lines that print nothing: blank (spaces and tabs only) or starting with "#".
bool IsSilentLine(std::string_view line);

// Reads one line (without its newline and carriage return).
ParsedLine ParseLine(std::string_view line);

}  // namespace tambrit::replay
