// The notation's names against the codes the window sends, written out as numbers here so that a
// wrong entry in the table cannot agree with itself.
#include "key_notation.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace tambrit::test_support {
namespace {

using Codes = std::vector<std::uint16_t>;

// Pins single names to their numbers through KeyCode(). The last rows run the # form to both ends
// of its range, 0 and 65535, and through 44, a code with no name of its own.
TEST(KeyNotation, EveryNameHasItsCode) {
    const std::vector<std::pair<const char*, int>> names = {
        {"0", 48},    {"5", 53},    {"9", 57},     {"KP0", 96},  {"KP7", 103}, {"KP9", 105},
        {"KP*", 106}, {"KP+", 107}, {"KP-", 109},  {"KP.", 110}, {"KP/", 111}, {"=", 187},
        {",", 188},   {".", 190},   {"Enter", 13}, {"Esc", 27},  {"BS", 8},    {"Del", 46},
        {"F1", 112},  {"C", 67},    {"V", 86},     {"#0", 0},    {"#44", 44},  {"#65535", 65535},
    };
    for (const auto& [name, code] : names)
        EXPECT_EQ(KeyCode(name), code) << name;
}

TEST(KeyNotation, ReadsOneCodePerName) {
    // A digit typed on the main row and one on the keypad give different codes, so the expected
    // list tells 48 ... 57 from 96 ... 105.
    EXPECT_EQ(KeyCodes("1 . 4 5 KP+ 0 , 3 0 Enter"),
              (Codes{49, 190, 52, 53, 107, 48, 188, 51, 48, 13}));
    // Leading, trailing and repeated blanks, a tab among them, add no codes. KP3 is 96 + 3 = 99,
    // and #342 has to come through whole although it does not fit in one byte.
    EXPECT_EQ(KeyCodes("  Esc\t KP3   #342 "), (Codes{27, 99, 342}));
}

TEST(KeyNotation, UnknownNamesAreRefused) {
    // Names match whole and in their exact case, so "10" is not read as 1 and 0. #65536 is one
    // past the largest 16-bit code.
    for (const char* name :
         {"10", "KP", "KP10", "kp+", "enter", "+", "Esc,", "#", "#65536", "#-1", "#4a", "# 4"}) {
        std::string error;
        // The valid "1" in front shows that one wrong name refuses the whole sequence; no partial
        // list comes back.
        EXPECT_FALSE(ParseKeys(std::string("1 ") + name, error)) << name;
        EXPECT_NE(error.find("unknown key name"), std::string::npos) << name << ": " << error;
    }
    std::string error;
    // Blanks alone are an error with a reason of their own, not an empty sequence.
    EXPECT_FALSE(ParseKeys(" ", error));
    EXPECT_EQ(error, "no key names");
}

TEST(KeyNotation, AWrongNameInATestThrowsWithTheName) {
    try {
        KeyCodes("1 KP+ 2 Entr");
        // Reached only when KeyCodes() returns normally; a throw goes straight to the handler,
        // where the message must quote the wrong name.
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("\"Entr\""), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace tambrit::test_support
