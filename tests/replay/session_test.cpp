// The driver's output line, spelled out in full once: key order, separators, the start picture.
#include "session.h"

#include <gtest/gtest.h>

#include "json_reader.h"

namespace tambrit::replay {
namespace {

// A new session is needed, as earlier commands would show in the picture. "about" leaves the start
// values alone, so LastKey is 0 and the entry is empty.
TEST(Session, FirstLineIsTheDesignPictureInTheProtocolsSpelling) {
    Session session;
    EXPECT_EQ(session.Run("about\r"),
              R"({"cmd": "about", "fault": null, "lines": ["`", "", "", "время", "", ""], )"
              R"("radios": [["Время", true, true], ["Сумма", true, false], )"
              R"(["Топливо", true, false], ["Расход", true, false], ["Скорость", true, false], )"
              R"(["Расстояние", true, false], ["Число", true, false]], "menu": [true, true], )"
              R"("clipboard": "", "check": false, "state": {"PointEntered": false, )"
              R"("OpLatch": false, "Stage": 1, "PendingOp": 32, "FracDigits": 0, "LastKey": 0, )"
              R"("EntryText": "", "ShownEntry": "", "Quantity": "время", "Quantity1": "", )"
              R"("Quantity2": "", "QuantityR": "", "Unit1": "`", "Unit2": "", "UnitR": "", )"
              R"("LastDigit": 0, "Operand1": 0, "Operand2": 0, "ResultValue": 0}})");
}

TEST(Session, SilentLinesPrintNothingAndBadLinesPrintAnError) {
    Session session;
    EXPECT_FALSE(session.Run(""));
    EXPECT_FALSE(session.Run("# key 49"));
    // A lone carriage return counts as a blank line once it is stripped.
    EXPECT_FALSE(session.Run("\r"));
    EXPECT_EQ(session.Run("button 19\r"),
              R"({"cmd": "button 19", "error": "button needs a push button number from 1 to 18"})");
    // The quote and the control character must be escaped twice over, in the echoed command and
    // again where the error quotes it.
    EXPECT_EQ(session.Run("pop\"\x01"),
              R"({"cmd": "pop\"\u0001", "error": "unknown command \"pop\"\u0001\""})");
}

TEST(Session, AnyClipboardTextGivesValidJson) {
    Session session;
    // The literal is split because "\xFF2" would be read as a single hex escape. The command text
    // holds a backslash and an n, which the clipboard command turns into a real newline. The byte
    // FF is not valid UTF-8, so it comes out as U+FFFD, the bytes EF BF BD.
    session.Run(
        "clipboard \xFF"
        "2\\n\"\\t");
    const auto held = session.Run("about");
    ASSERT_TRUE(held);
    const auto parsed = ParseJson(*held);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->Member("clipboard")->text,
              "\xEF\xBF\xBD"
              "2\n\"\t");
}

}  // namespace
}  // namespace tambrit::replay
