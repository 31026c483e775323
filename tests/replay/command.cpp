/*
 * Turns one line of text into a ParsedLine that is silent, a command, or an error with its
 * message. ParseLine cuts the line at its first space and looks the first word up in two tables,
 * one for verbs with a number and one for verbs without an argument; clipboard and separator are
 * handled by hand after them. ReadNumber and IsOneCharacter just return false on bad text, while
 * Unescape also supplies the message. Nothing is kept between calls.
 */
#include "command.h"

#include <array>

namespace tambrit::replay {
namespace {

ParsedLine Error(std::string message) {
    ParsedLine parsed;
    parsed.kind = ParsedLine::Kind::Error;
    parsed.error = std::move(message);
    return parsed;
}

ParsedLine Run(Command command) {
    ParsedLine parsed;
    parsed.kind = ParsedLine::Kind::Command;
    parsed.command = std::move(command);
    return parsed;
}

// A decimal number from `low` to `high`, digits only; false for anything else.
bool ReadNumber(std::string_view text, std::uint32_t low, std::uint32_t high,
                std::uint32_t& value) {
    if (text.empty()) return false;
    value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
        if (value > high) return false;  // also keeps the sum far from overflowing
    }
    return value >= low && value <= high;
}

// Appends the decoded text to `out`. On failure `out` keeps what was decoded so far, which
// ParseLine drops with the whole command.
bool Unescape(std::string_view text, std::string& out, std::string& error) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (i + 1 == text.size()) {
            error = "clipboard text ends with a lone backslash";
            return false;
        }
        switch (text[++i]) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case '\\':
                out += '\\';
                break;
            default:
                error = std::string("clipboard text has an unknown escape \\") + text[i] +
                        " (only \\n, \\t and \\\\ are known)";
                return false;
        }
    }
    return true;
}

// True when `text` is exactly one well-formed UTF-8 code point.
bool IsOneCharacter(std::string_view text) {
    if (text.empty()) return false;
    const auto c = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    std::uint32_t cp = 0;
    if (c < 0x80) {
        length = 1;
        cp = c;
    } else if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
        cp = c & 0x1Fu;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        cp = c & 0x0Fu;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        cp = c & 0x07u;
    } else {
        return false;
    }
    // Too few bytes and a second character both end here, so the loop below can read every byte up
    // to `length`.
    if (text.size() != length) return false;
    for (std::size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(text[k]);
        if ((b & 0xC0) != 0x80) return false;
        // Each following byte adds six bits: D9 AB gives 0x19, then 0x19 << 6 | 0x2B = 0x66B.
        cp = (cp << 6) | (b & 0x3Fu);
    }
    // Indexed by length: the smallest code point that needs that many bytes. E0 80 AF decodes to
    // 0x2F, below 0x800, and is refused.
    static constexpr std::array<std::uint32_t, 5> kSmallest{0, 0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[length]) return false;  // overlong
    return cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}

struct NumberVerb {
    std::string_view name;
    Verb verb;
    std::uint32_t low;
    std::uint32_t high;
    std::string_view usage;
};

// The bounds are inclusive, and `usage` is the message for a missing, malformed or out-of-range
// number alike.
constexpr std::array<NumberVerb, 4> kNumberVerbs{{
    {"key", Verb::Key, 0, 65535, "key needs a virtual-key code from 0 to 65535"},
    {"button", Verb::Button, 1, 18, "button needs a push button number from 1 to 18"},
    {"radio", Verb::Radio, 1, 7, "radio needs a radio button number from 1 to 7"},
    {"check", Verb::Check, 0, 1, "check needs 0 (clear) or 1 (ticked)"},
}};

struct PlainVerb {
    std::string_view name;
    Verb verb;
};

constexpr std::array<PlainVerb, 5> kPlainVerbs{{
    {"paste", Verb::Paste},
    {"copy", Verb::Copy},
    {"menu", Verb::Menu},
    {"about", Verb::About},
    {"copy-result", Verb::CopyResult},
}};

}  // namespace

// ParseLine counts on this having been done: with the "\r" left on, "key 13\r" fails in
// ReadNumber, and a lone "\r" is not blank to IsSilentLine.
std::string_view WithoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

bool IsSilentLine(std::string_view line) {
    if (!line.empty() && line.front() == '#') return true;
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

ParsedLine ParseLine(std::string_view line) {
    if (IsSilentLine(line)) return {};
    // One space separates and nothing is trimmed: "key  107" passes " 107" on and is refused, and
    // a leading space gives an empty verb. Without a space, find returns npos and substr takes the
    // whole line.
    const std::size_t space = line.find(' ');
    const std::string_view verb = line.substr(0, space);
    const bool hasArgument = space != std::string_view::npos;
    const std::string_view argument = hasArgument ? line.substr(space + 1) : std::string_view{};

    for (const NumberVerb& v : kNumberVerbs) {
        if (verb != v.name) continue;
        Command command{v.verb, 0, {}};
        if (!ReadNumber(argument, v.low, v.high, command.number))
            return Error(std::string(v.usage));
        return Run(std::move(command));
    }
    for (const PlainVerb& v : kPlainVerbs) {
        if (verb != v.name) continue;
        // Tests for the space, not for text after it, so "menu " is refused too.
        if (hasArgument) return Error(std::string(v.name) + " takes no argument");
        return Run(Command{v.verb, 0, {}});
    }
    // A missing argument is no error here: "clipboard" alone sets an empty text.
    if (verb == "clipboard") {
        Command command{Verb::Clipboard, 0, {}};
        std::string error;
        if (!Unescape(argument, command.text, error)) return Error(std::move(error));
        return Run(std::move(command));
    }
    if (verb == "separator") {
        if (!IsOneCharacter(argument))
            return Error("separator needs exactly one character (one UTF-8 code point)");
        return Run(Command{Verb::Separator, 0, std::string(argument)});
    }
    return Error("unknown command \"" + std::string(verb) + "\"");
}

}  // namespace tambrit::replay
