/*
 * Checks ParseLine and its two line helpers against tables of input lines: accepted ones with the
 * command they must give, refused ones, and silent ones. The loops put the current line in a
 * SCOPED_TRACE, so a failure names the line it came from. The last test calls
 * WithoutCarriageReturn directly, since ParseLine does not strip line endings itself.
 */
#include "command.h"

#include <gtest/gtest.h>

namespace tambrit::replay {
namespace {

// One line and the command fields it must produce; `number` is 0 and `text` empty where the verb
// does not use them.
struct Accepted {
    const char* line;
    Verb verb;
    std::uint32_t number;
    const char* text;
};

TEST(ParseLine, ReadsEveryVerb) {
    // C++ escapes are resolved first, so "\\n" is a backslash and an n in the line. In "3\\\\n"
    // the parser sees two backslashes and an n, and gives one backslash and a plain n. Leading
    // zeros stay decimal: 0107 is 107.
    const Accepted cases[] = {
        {"key 0", Verb::Key, 0, ""},
        {"key 65535", Verb::Key, 65535, ""},
        {"key 0107", Verb::Key, 107, ""},
        {"button 1", Verb::Button, 1, ""},
        {"button 18", Verb::Button, 18, ""},
        {"radio 7", Verb::Radio, 7, ""},
        {"check 0", Verb::Check, 0, ""},
        {"check 1", Verb::Check, 1, ""},
        {"paste", Verb::Paste, 0, ""},
        {"copy", Verb::Copy, 0, ""},
        {"menu", Verb::Menu, 0, ""},
        {"about", Verb::About, 0, ""},
        {"copy-result", Verb::CopyResult, 0, ""},
        {"clipboard", Verb::Clipboard, 0, ""},
        {"clipboard ", Verb::Clipboard, 0, ""},
        {"clipboard  12 abc ", Verb::Clipboard, 0, " 12 abc "},
        {"clipboard 1\\n2\\t3\\\\n", Verb::Clipboard, 0, "1\n2\t3\\n"},
        {"clipboard #", Verb::Clipboard, 0, "#"},
        {"separator ,", Verb::Separator, 0, ","},
        {"separator  ", Verb::Separator, 0, " "},
        {"separator \xD9\xAB", Verb::Separator, 0, "\xD9\xAB"},  // U+066B
        {"separator \xF0\x9F\x98\x80", Verb::Separator, 0, "\xF0\x9F\x98\x80"},
    };
    for (const Accepted& c : cases) {
        SCOPED_TRACE(c.line);
        const ParsedLine parsed = ParseLine(c.line);
        // Ends the test at the first refused line, since the command fields mean nothing then.
        ASSERT_EQ(parsed.kind, ParsedLine::Kind::Command) << parsed.error;
        EXPECT_EQ(parsed.command.verb, c.verb);
        EXPECT_EQ(parsed.command.number, c.number);
        EXPECT_EQ(parsed.command.text, c.text);
    }
}

TEST(ParseLine, RefusesBadLines) {
    // Many are near misses: one past a bound, a sign, a doubled or trailing space. The
    // twenty-digit key is refused at its fifth digit, as 99999 is already over 65535, so it cannot
    // wrap round into the range.
    const char* cases[] = {
        "key",
        "key ",
        "key 65536",
        "key -1",
        "key +5",
        "key 1e2",
        "key  107",
        "key 107 ",
        "key 99999999999999999999",
        "button 0",
        "button 19",
        "radio 0",
        "radio 8",
        "check 2",
        "check",
        "check true",
        "paste now",
        "menu ",
        "about 1",
        "copy x",
        "copy-result 1",
        "copy result",
        "Key 107",
        " key 107",
        "frobnicate",
        "expect x 1",
        "separator",
        "separator ",
        "separator ,,",
        "separator \xD9",
        "separator \xC0\xAC",      // an overlong ","
        "separator \xED\xA0\x80",  // a surrogate
        "clipboard \\",
        "clipboard 1\\r2",
        "clipboard \\x",
    };
    for (const char* line : cases) {
        SCOPED_TRACE(line);
        const ParsedLine parsed = ParseLine(line);
        EXPECT_EQ(parsed.kind, ParsedLine::Kind::Error);
        EXPECT_FALSE(parsed.error.empty());
    }
}

TEST(ParseLine, BlankLinesAndCommentsAreSilent) {
    for (const char* line : {"", " ", "\t \t", "#", "# key 13", "#key 13"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(ParseLine(line).kind, ParsedLine::Kind::Silent);
        EXPECT_TRUE(IsSilentLine(line));
    }
    // A "#" counts in the first column only; ParseLine would find an empty verb here.
    EXPECT_FALSE(IsSilentLine(" # indented"));
}

TEST(ParseLine, OnlyOneTrailingCarriageReturnIsDropped) {
    EXPECT_EQ(WithoutCarriageReturn("key 13\r"), "key 13");
    EXPECT_EQ(WithoutCarriageReturn("key 13\r\r"), "key 13\r");
    EXPECT_EQ(WithoutCarriageReturn("\r"), "");
    EXPECT_EQ(WithoutCarriageReturn("clipboard a\rb"), "clipboard a\rb");
}

}  // namespace
}  // namespace tambrit::replay
