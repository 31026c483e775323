// Reading JSON back: the scenario runner parses the driver's output lines and the expected values
// of a scenario with it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tambrit::replay {

struct JsonValue {
    enum class Type { Null, Bool, Number, String, Array, Object };

    Type type = Type::Null;
    bool boolean = false;
    double number = 0;
    std::string text;               // a string's contents (UTF-8)
    std::vector<JsonValue> items;   // an array's elements, or an object's values
    std::vector<std::string> keys;  // an object's keys, in the order written, one per item

    // The value of `key` in an object, or nullptr.
    const JsonValue* Member(std::string_view key) const;
    JsonValue* Member(std::string_view key);
};

// Parses a whole JSON text (surrounding blanks allowed). On a syntax error returns nothing and,
// when `error` is given, describes the error there.
std::optional<JsonValue> ParseJson(std::string_view text, std::string* error = nullptr);

// Deep equality; numbers must be the same 64-bit real, so 0 and -0 differ while 2.15 and
// 2.1499999999999999 (the same real) agree. Object keys must also come in the same order.
bool SameJson(const JsonValue& a, const JsonValue& b);

// The value written back in the replay protocol's spelling.
std::string ToJson(const JsonValue& value);

}  // namespace tambrit::replay
