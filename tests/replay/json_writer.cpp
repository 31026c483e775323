/*
 * Builds JSON text by appending to a string the caller owns. AppendJsonString walks the bytes,
 * escaping ASCII where needed and asking SequenceLength how many bytes from 0x80 up can be copied
 * as one character. The number, integer and bool functions each append one bare value; separators
 * and nesting are left to the caller.
 */
#include "json_writer.h"

#include <charconv>
#include <cmath>

namespace tambrit::replay {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// True for 0x80 to 0xBF, the bytes whose top two bits are 10.
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Length of the well-formed UTF-8 sequence that starts text[i], or 0 when there is none.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const unsigned char c = byte(0);
    if (c < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;  // the range allowed for the second byte
    unsigned char high = 0xBF;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII. Like stray
    // continuation bytes and 0xF5 upwards, they end in the final else.
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        if (c == 0xE0) low = 0xA0;   // no overlong forms
        if (c == 0xED) high = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        if (c == 0xF0) low = 0x90;
        if (c == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    // Must come before byte(1) is read, or a sequence cut short would be read past the end.
    if (i + length > text.size()) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (!IsContinuation(byte(k))) return 0;
    return length;
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t length = SequenceLength(text, i);
            if (length == 0) {
                out += kReplacement;
                // Skips one byte, not the whole broken sequence, so the next byte is judged
                // afresh: E2 82 78 gives two replacements and then "x".
                ++i;
            } else {
                out.append(text, i, length);
                i += length;
            }
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    out += '"';
}

void AppendJsonNumber(std::string& out, double x) {
    if (!std::isfinite(x)) {
        out += "null";
        return;
    }
    // The longest result, such as -4.9406564584124654e-324, takes 24 characters, so to_chars
    // cannot run out of room.
    char buffer[32];
    // to_chars with a precision is printf's %.17g without its dependence on the C locale.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 17);
    // to_chars writes no terminating NUL; result.ptr marks the end.
    out.append(buffer, result.ptr);
}

// Keeps every digit: 18446744073709551615 stays as it is, where AppendJsonNumber would give
// 1.8446744073709552e+19.
void AppendJsonInteger(std::string& out, std::uint64_t n) {
    out += std::to_string(n);
}

void AppendJsonBool(std::string& out, bool b) {
    out += b ? "true" : "false";
}

}  // namespace tambrit::replay
