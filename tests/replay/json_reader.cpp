/*
 * Reads JSON text into a tree of JsonValue, compares two trees, and writes one back as text.
 * ParseJson runs a Parser, whose methods move one shared position through the text and call each
 * other recursively for nested values; the first failure is recorded with its offset and ends the
 * parse. Objects keep their keys and values in two parallel lists in the order read, and Member,
 * SameJson and Write all depend on that pairing.
 */
#include "json_reader.h"

#include <bit>
#include <charconv>
#include <cstdint>

#include "json_writer.h"

namespace tambrit::replay {
namespace {

// The outermost value has depth 0, so 65 arrays inside one another still parse and a 66th is
// refused. This bounds the recursion, and the stack it uses, whatever the input.
constexpr int kMaxDepth = 64;

// A recursive-descent reader for one text. A successful step starts with pos_ on its first
// character and leaves it just past its last. pos_ never goes beyond the end of text_, which
// Literal needs, as substr throws for a start past the end.
class Parser {
  public:
    explicit Parser(std::string_view text) : text_(text) {}

    std::optional<JsonValue> ParseDocument() {
        JsonValue value;
        SkipBlanks();
        if (!ParseValue(value, 0)) return std::nullopt;
        SkipBlanks();
        // One value is the whole document: "1 2" stops here at offset 2.
        if (pos_ != text_.size()) {
            Fail("unexpected text after the value");
            return std::nullopt;
        }
        return value;
    }

    const std::string& error() const { return error_; }

  private:
    // Records the first error; always false, so that a step can end with "return Fail(...)".
    bool Fail(const std::string& message) {
        // The offset is where the reader stands now, which can be one past the bad character:
        // ParseString has already stepped over a control character when it refuses it.
        if (error_.empty()) error_ = message + " at offset " + std::to_string(pos_);
        return false;
    }

    bool AtEnd() const { return pos_ >= text_.size(); }
    // '\0' stands for the end and matches none of the characters that callers look for, so they
    // need no end check of their own.
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }

    void SkipBlanks() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r'))
            ++pos_;
    }

    // Moves on only if the whole word matches, so the literals can be tried in turn. What follows
    // is not looked at: "truex" passes here, and the caller refuses the x.
    bool Literal(std::string_view word) {
        if (text_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }

    // Picks the reader by the first character. `value` must be fresh, since the readers append to
    // its lists and text.
    bool ParseValue(JsonValue& value, int depth) {
        if (depth > kMaxDepth) return Fail("nesting too deep");
        switch (Peek()) {
            case '{':
                return ParseObject(value, depth);
            case '[':
                return ParseArray(value, depth);
            case '"':
                value.type = JsonValue::Type::String;
                return ParseString(value.text);
            case 't':
            case 'f':
            case 'n':
                if (Literal("true")) {
                    value.type = JsonValue::Type::Bool;
                    value.boolean = true;
                    return true;
                }
                if (Literal("false")) {
                    value.type = JsonValue::Type::Bool;
                    value.boolean = false;
                    return true;
                }
                if (Literal("null")) {
                    value.type = JsonValue::Type::Null;
                    return true;
                }
                return Fail("unknown literal");
            default:
                return ParseNumber(value);
        }
    }

    bool ParseObject(JsonValue& value, int depth) {
        value.type = JsonValue::Type::Object;
        ++pos_;
        SkipBlanks();
        if (Peek() == '}') {
            ++pos_;
            return true;
        }
        while (true) {
            SkipBlanks();
            // Also reached after a comma, so {"a":1,} fails here: '}' does not start a key.
            if (Peek() != '"') return Fail("expected a key");
            std::string key;
            if (!ParseString(key)) return false;
            SkipBlanks();
            if (Peek() != ':') return Fail("expected ':'");
            ++pos_;
            SkipBlanks();
            JsonValue member;
            if (!ParseValue(member, depth + 1)) return false;
            // Key and value are added together, after the value has parsed, so keys[i] belongs to
            // items[i]. A repeated key is stored again, not merged.
            value.keys.push_back(std::move(key));
            value.items.push_back(std::move(member));
            SkipBlanks();
            if (Peek() == ',') {
                ++pos_;
                continue;
            }
            if (Peek() == '}') {
                ++pos_;
                return true;
            }
            return Fail("expected ',' or '}'");
        }
    }

    bool ParseArray(JsonValue& value, int depth) {
        value.type = JsonValue::Type::Array;
        ++pos_;
        SkipBlanks();
        if (Peek() == ']') {
            ++pos_;
            return true;
        }
        while (true) {
            SkipBlanks();
            JsonValue item;
            if (!ParseValue(item, depth + 1)) return false;
            value.items.push_back(std::move(item));
            SkipBlanks();
            if (Peek() == ',') {
                ++pos_;
                continue;
            }
            if (Peek() == ']') {
                ++pos_;
                return true;
            }
            return Fail("expected ',' or ']'");
        }
    }

    // Reads exactly four hex digits. It records no error itself; ParseString picks the message,
    // which differs between a first escape and the second half of a pair.
    bool ParseHex4(std::uint32_t& unit) {
        if (pos_ + 4 > text_.size()) return false;
        unit = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text_[pos_++];
            unit <<= 4;
            if (c >= '0' && c <= '9') {
                unit |= static_cast<std::uint32_t>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                unit |= static_cast<std::uint32_t>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                unit |= static_cast<std::uint32_t>(c - 'A' + 10);
            } else {
                return false;
            }
        }
        return true;
    }

    // Takes a code point up to 0x10FFFF that is no surrogate, which ParseString has made sure of.
    // The lead byte carries the length and the top bits, each later byte six more: 0x20AC becomes
    // E2 82 AC.
    static void AppendUtf8(std::string& out, std::uint32_t cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    bool ParseString(std::string& out) {
        ++pos_;  // the opening quote
        while (true) {
            if (AtEnd()) return Fail("unterminated string");
            const char c = text_[pos_++];
            if (c == '"') return true;
            // Without the cast, bytes from 0x80 up could be negative and count as control
            // characters. With it, they are copied to `out` unchanged.
            if (static_cast<unsigned char>(c) < 0x20) return Fail("control character in a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (AtEnd()) return Fail("unterminated escape");
            switch (text_[pos_++]) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    std::uint32_t unit = 0;
                    if (!ParseHex4(unit)) return Fail("bad \\u escape");
                    if (unit >= 0xD800 && unit <= 0xDBFF) {
                        std::uint32_t low = 0;
                        // A high half must be followed at once by a low one. The range tests come
                        // last because ParseHex4 sets `low`.
                        if (!Literal("\\u") || !ParseHex4(low) || low < 0xDC00 || low > 0xDFFF)
                            return Fail("unpaired surrogate");
                        // For D83D DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                        unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                    } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
                        return Fail("unpaired surrogate");
                    }
                    AppendUtf8(out, unit);
                    break;
                }
                default:
                    return Fail("unknown escape");
            }
        }
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    // Walks the JSON grammar first, then lets from_chars convert the same span. The walk is needed
    // because from_chars alone accepts forms that JSON forbids, such as "01" or "inf".
    bool ParseNumber(JsonValue& value) {
        const std::size_t start = pos_;
        if (Peek() == '-') ++pos_;
        // A leading zero ends the integer part, so "01" reads as 0 and the 1 is left for the
        // caller to refuse.
        if (Peek() == '0') {
            ++pos_;
        } else if (IsDigit(Peek())) {
            while (IsDigit(Peek()))
                ++pos_;
        } else {
            return Fail("expected a value");
        }
        if (Peek() == '.') {
            ++pos_;
            if (!IsDigit(Peek())) return Fail("expected a digit after '.'");
            while (IsDigit(Peek()))
                ++pos_;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++pos_;
            if (Peek() == '+' || Peek() == '-') ++pos_;
            if (!IsDigit(Peek())) return Fail("expected an exponent");
            while (IsDigit(Peek()))
                ++pos_;
        }
        const char* first = text_.data() + start;
        const char* last = text_.data() + pos_;
        const auto result = std::from_chars(first, last, value.number);
        // The grammar has passed by now, so what can still fail is the size: 1e999 fits no double.
        if (result.ec != std::errc() || result.ptr != last) return Fail("number out of range");
        value.type = JsonValue::Type::Number;
        return true;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::string error_;
};

// Writes everything on one line, members in stored order, and calls itself for each nested value.
void Write(std::string& out, const JsonValue& value) {
    switch (value.type) {
        case JsonValue::Type::Null:
            out += "null";
            break;
        case JsonValue::Type::Bool:
            AppendJsonBool(out, value.boolean);
            break;
        case JsonValue::Type::Number:
            AppendJsonNumber(out, value.number);
            break;
        case JsonValue::Type::String:
            AppendJsonString(out, value.text);
            break;
        case JsonValue::Type::Array:
        case JsonValue::Type::Object: {
            const bool object = value.type == JsonValue::Type::Object;
            out += object ? '{' : '[';
            for (std::size_t i = 0; i < value.items.size(); ++i) {
                if (i > 0) out += ", ";
                if (object) {
                    AppendJsonString(out, value.keys[i]);
                    out += ": ";
                }
                Write(out, value.items[i]);
            }
            out += object ? '}' : ']';
            break;
        }
    }
}

}  // namespace

// Goes through the keys in order, so the first of two equal keys wins. Gives null for a missing
// key and for a value that is not an object. The pointer leads into `items` and lasts no longer
// than that element.
const JsonValue* JsonValue::Member(std::string_view key) const {
    if (type != Type::Object) return nullptr;
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key) return &items[i];
    return nullptr;
}

JsonValue* JsonValue::Member(std::string_view key) {
    // Shares the const search; casting const away is allowed, as the object is not const here.
    return const_cast<JsonValue*>(static_cast<const JsonValue&>(*this).Member(key));
}

// On failure the half-built value is dropped and `error`, if given, gets the message; on success
// `error` is left as it was.
std::optional<JsonValue> ParseJson(std::string_view text, std::string* error) {
    Parser parser(text);
    std::optional<JsonValue> value = parser.ParseDocument();
    if (!value && error) *error = parser.error();
    return value;
}

bool SameJson(const JsonValue& a, const JsonValue& b) {
    if (a.type != b.type) return false;
    switch (a.type) {
        case JsonValue::Type::Null:
            return true;
        case JsonValue::Type::Bool:
            return a.boolean == b.boolean;
        case JsonValue::Type::Number:
            // Compares the bits, so 0 and -0 differ and a NaN equals another with the same bits.
            return std::bit_cast<std::uint64_t>(a.number) == std::bit_cast<std::uint64_t>(b.number);
        case JsonValue::Type::String:
            return a.text == b.text;
        case JsonValue::Type::Array:
        case JsonValue::Type::Object:
            // Key order counts: {"a":1,"b":2} and {"b":2,"a":1} are different. The parser gives
            // arrays no keys, so for them the key test passes and the items decide.
            if (a.keys != b.keys || a.items.size() != b.items.size()) return false;
            for (std::size_t i = 0; i < a.items.size(); ++i)
                if (!SameJson(a.items[i], b.items[i])) return false;
            return true;
    }
    return false;
}

std::string ToJson(const JsonValue& value) {
    std::string out;
    Write(out, value);
    return out;
}

}  // namespace tambrit::replay
