/*
 * Translates key names into key codes for the tests. KeyCode resolves a single name, ParseKeys
 * splits a notation at blanks and resolves each part, and KeyCodes wraps it for callers that
 * prefer an exception to an error text. Typed works a step earlier, writing a number such as "2.5"
 * as the notation "2 Del 5".
 */
#include "key_notation.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "tambrit/key_codes.h"

namespace tambrit::test_support {
namespace {

struct NamedKey {
    std::string_view name;
    std::uint16_t code;
};

// Every name but the digits, which follow from their ranges.
constexpr std::array<NamedKey, 15> kNamedKeys{{
    {"KP+", key::Add},
    {"KP-", key::Subtract},
    {"KP*", key::Multiply},
    {"KP/", key::Divide},
    {"KP.", key::KeypadPoint},
    {"=", key::Equals},
    {",", key::Comma},
    {".", key::Period},
    {"Enter", key::Enter},
    {"Esc", key::Escape},
    {"BS", key::Backspace},
    {"Del", key::Delete},
    {"F1", key::F1},
    {"C", key::C},
    {"V", key::V},
}};

// Unlike std::isdigit, this is defined for negative char values, which bytes of non-ASCII text can
// have.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// "#N" with N a decimal number from 0 to 65535.
std::optional<std::uint16_t> NumericCode(std::string_view name) {
    if (name.size() < 2 || name[0] != '#') return std::nullopt;
    std::uint32_t code = 0;
    for (const char c : name.substr(1)) {
        if (!IsDigit(c)) return std::nullopt;
        code = code * 10 + static_cast<std::uint32_t>(c - '0');
        // Tested after each digit, so the value stays below 655360 and cannot wrap however long
        // the name is: #70000 passes 7000 and fails at 70000.
        if (code > 0xFFFF) return std::nullopt;
    }
    return static_cast<std::uint16_t>(code);
}

}  // namespace

std::optional<std::uint16_t> KeyCode(std::string_view name) {
    if (name.size() == 1 && IsDigit(name[0])) return key::Digit(name[0] - '0');
    // "KP+" has the same length but no digit, so it falls through to the table. Names are
    // case-sensitive.
    if (name.size() == 3 && name.starts_with("KP") && IsDigit(name[2]))
        return key::KeypadDigit(name[2] - '0');
    if (name.starts_with('#')) return NumericCode(name);
    for (const NamedKey& k : kNamedKeys)
        if (k.name == name) return k.code;
    return std::nullopt;
}

// All or nothing: the first unknown name discards the codes found so far. `error` is written only
// on failure.
std::optional<std::vector<std::uint16_t>> ParseKeys(std::string_view notation, std::string& error) {
    std::vector<std::uint16_t> codes;
    std::size_t pos = 0;
    while (true) {
        const std::size_t start = notation.find_first_not_of(" \t", pos);
        if (start == std::string_view::npos) break;
        // With no blank after the last name the search gives npos, which min turns into the end of
        // the text.
        const std::size_t end = std::min(notation.find_first_of(" \t", start), notation.size());
        const std::string_view name = notation.substr(start, end - start);
        const std::optional<std::uint16_t> code = KeyCode(name);
        if (!code) {
            error = "unknown key name \"" + std::string(name) +
                    "\" (write #N, N from 0 to 65535, for a code without a name)";
            return std::nullopt;
        }
        codes.push_back(*code);
        pos = end;
    }
    if (codes.empty()) {
        error = "no key names";
        return std::nullopt;
    }
    return codes;
}

std::vector<std::uint16_t> KeyCodes(std::string_view notation) {
    std::string error;
    std::optional<std::vector<std::uint16_t>> codes = ParseKeys(notation, error);
    if (!codes) throw std::invalid_argument("\"" + std::string(notation) + "\": " + error);
    return std::move(*codes);
}

// An empty entry gives an empty string, which ParseKeys rejects as having no key names. A sign or
// a comma throws.
std::string Typed(std::string_view entry) {
    std::string keys;
    for (const char c : entry) {
        if (!keys.empty()) keys += ' ';
        if (IsDigit(c)) {
            keys += c;
        } else if (c == '.') {
            keys += "Del";
        } else {
            throw std::invalid_argument("Typed: \"" + std::string(entry) + "\" is not an entry");
        }
    }
    return keys;
}

}  // namespace tambrit::test_support
