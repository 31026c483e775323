// The runner must fail when it should: each test feeds made-up driver output to the checker.
#include "scenario.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tambrit::replay {
namespace {

// Builds one complete output line. The command, stage, fault and entry vary; the rest is fixed, so
// LastKey stays 49 even for "key 13". `fault` goes in as raw JSON, so a caller passes null or a
// string with its quotes, and `cmd` is not escaped. `entry` lands in lines.1, state.EntryText and
// state.ShownEntry, so changing it changes three fields at once.
std::string Picture(const std::string& cmd, int stage, const std::string& fault = "null",
                    const std::string& entry = "1") {
    return R"({"cmd": ")" + cmd + R"(", "fault": )" + fault + R"(, "lines": [")" + entry +
           R"(`", "", "", "время", "", ""], "radios": [["Время", true, true], )"
           R"(["Сумма", true, false], ["Топливо", true, false], ["Расход", true, false], )"
           R"(["Скорость", true, false], ["Расстояние", true, false], ["Число", true, false]], )"
           R"("menu": [true, true], "clipboard": "", "check": false, "state": {)"
           R"("PointEntered": false, "OpLatch": false, "Stage": )" +
           std::to_string(stage) +
           R"(, "PendingOp": 32, "FracDigits": 0, "LastKey": 49, "EntryText": ")" + entry +
           R"(", "ShownEntry": ")" + entry +
           R"(", "Quantity": "время", "Quantity1": "", "Quantity2": "", "QuantityR": "", )"
           R"("Unit1": "`", "Unit2": "", "UnitR": "", "LastDigit": 1, "Operand1": 0, )"
           R"("Operand2": 0, "ResultValue": 2.1499999999999999}})";
}

struct Checked {
    std::vector<std::string> readErrors;
    std::vector<std::string> failures;
};

// Checks the output even when reading gave errors, whereas the program stops there, so a test of
// malformed text should look at readErrors alone.
Checked Check(const std::string& text, const std::vector<std::string>& output) {
    std::istringstream in(text);
    Checked c;
    const Scenario scenario = ReadScenario(in, "s.replay", c.readErrors);
    c.failures = CheckScenario(scenario, output);
    return c;
}

// Comment and blank lines take no output line, so two outputs serve the two keys. 2.15 and the
// printed 2.1499999999999999 read as the same double, and blanks before "expect" are allowed.
TEST(Scenario, MetExpectationsPass) {
    const Checked c = Check(
        "# one digit\n"
        "key 49\n"
        "expect state.Stage 1\n"
        "  expect state.ResultValue 2.15\n"
        "expect lines.1 \"1`\"\n"
        "expect radios.1 [\"Время\", true, true]\n"
        "expect fault null\n"
        "\n"
        "key 49\n"
        "expect unchanged\n",
        {Picture("key 49", 1), Picture("key 49", 1)});
    EXPECT_TRUE(c.readErrors.empty());
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(c.failures.empty()) << c.failures.front();
}

TEST(Scenario, MismatchNamesTheLineTheValuesAndTheCommand) {
    const Checked c = Check("key 49\nexpect state.Stage 1\nkey 13\n\nexpect state.Stage 3\n",
                            {Picture("key 49", 1), Picture("key 13", 2)});
    ASSERT_EQ(c.failures.size(), 1u);
    EXPECT_EQ(c.failures[0],
              "s.replay:5: state.Stage: expected 3, actual 2\n    after line 3: key 13");
}

// 2.1500000000000004 is the next double above 2.15, so a comparison with even the smallest
// tolerance would wrongly pass here.
TEST(Scenario, RealsMustBeTheSameDouble) {
    const Checked c =
        Check("key 49\nexpect state.ResultValue 2.1500000000000004\n", {Picture("key 49", 1)});
    EXPECT_EQ(c.failures.size(), 1u);
}

// The fault text carries its own JSON quotes, so the same string serves as the field in the output
// and as the value in the expectation.
TEST(Scenario, FaultsAndErrorsMustBeExpected) {
    const std::string fault = "\"Floating point division by zero\"";
    EXPECT_EQ(Check("key 13\n", {Picture("key 13", 2, fault)}).failures.size(), 1u);
    EXPECT_TRUE(Check("key 13\nexpect fault " + fault + "\n", {Picture("key 13", 2, fault)})
                    .failures.empty());
    const std::string error = R"({"cmd": "frob", "error": "unknown command \"frob\""})";
    EXPECT_EQ(Check("frob\n", {error}).failures.size(), 1u);
    EXPECT_TRUE(
        Check("frob\nexpect error \"unknown command \\\"frob\\\"\"\n", {error}).failures.empty());
}

// Stage, lines.1, EntryText and ShownEntry differ between the two pictures. The exception "lines"
// covers the whole array and state.EntryText just that field, which leaves Stage and ShownEntry,
// reported in output order. The differing "cmd" is not part of the picture.
TEST(Scenario, UnchangedListsWhatChangedOutsideTheExceptions) {
    const std::string before = Picture("key 49", 1);
    const std::string after = Picture("key 50", 2, "null", "12");
    const Checked c =
        Check("key 49\nkey 50\nexpect unchanged except lines state.EntryText\n", {before, after});
    ASSERT_EQ(c.failures.size(), 2u);
    EXPECT_NE(c.failures[0].find("unchanged: state.Stage was 1, now 2"), std::string::npos);
    EXPECT_NE(c.failures[1].find("unchanged: state.ShownEntry"), std::string::npos);
}

// The error line has no picture, so "about" is compared with "key 49", two commands back.
TEST(Scenario, UnchangedSkipsErrorLines) {
    const std::string error = R"({"cmd": "key", "error": "key needs a code"})";
    const Checked c =
        Check("key 49\nkey\nexpect error \"key needs a code\"\nabout\nexpect unchanged\n",
              {Picture("key 49", 1), error, Picture("about", 1)});
    EXPECT_TRUE(c.failures.empty()) << c.failures.front();
}

TEST(Scenario, BrokenOutputIsReported) {
    const std::string good = Picture("key 49", 1);
    std::string reordered = good;
    // The 16 characters are the member with its comma and blank. Put back right after the opening
    // brace, it leaves valid JSON with the same members, so that order alone is wrong.
    reordered.replace(reordered.find("\"check\": false, "), 16, "");
    reordered.insert(1, "\"check\": false, ");
    const std::vector<std::vector<std::string>> outputs = {
        {},                                 // the driver stopped
        {good, good},                       // a line too many
        {"not json"},                       //
        {reordered},                        // keys out of order
        {Picture("key 50", 1)},             // echoes another command
        {good.substr(0, good.size() - 1)},  // cut short
    };
    // Exactly one failure is wanted for each case: a broken line must not set off a string of
    // follow-up reports.
    for (const auto& output : outputs) {
        const Checked c = Check("key 49\n", output);
        EXPECT_EQ(c.failures.size(), 1u) << (output.empty() ? "" : output[0]);
    }
}

// Each text has one mistake: no command before the expectation, no value, an empty path part,
// index 0 where counting starts at 1, "unchanged" without "except", a value that is not JSON, and
// a comment standing where a command is needed.
TEST(Scenario, MalformedExpectationsAreReadErrors) {
    for (const char* text : {"expect state.Stage 1\n", "key 49\nexpect state.Stage\n",
                             "key 49\nexpect state..Stage 1\n", "key 49\nexpect lines.0 \"\"\n",
                             "key 49\nexpect unchanged state\n", "key 49\nexpect fault nope\n",
                             "# comment only\nexpect state.Stage 1\n"}) {
        const Checked c = Check(text, {Picture("key 49", 1)});
        EXPECT_EQ(c.readErrors.size(), 1u) << text;
    }
}

// Repeated blanks between names are skipped, and #342 shows that codes above 255 pass through.
TEST(Scenario, KeysLineIsOneKeyCommandPerName) {
    std::istringstream in("# c\nkeys 1 KP. 3  0 KP+ #342\nexpect state.Stage 2\nkey 13\n");
    std::vector<std::string> errors;
    EXPECT_EQ(DriverInput(ReadScenario(in, "s.replay", errors)),
              "# c\nkey 49\nkey 110\nkey 51\nkey 48\nkey 107\nkey 342\nkey 13\n");
    EXPECT_TRUE(errors.empty());
}

// The expectations after a keys line check its last key, and "unchanged" the key before it.
TEST(Scenario, ExpectationsAfterKeysBelongToTheLastKey) {
    const std::string text = "keys 1 5\nexpect state.Stage 2\nexpect unchanged except state\n";
    const std::vector<std::string> output = {Picture("key 49", 1), Picture("key 53", 2)};
    const Checked met = Check(text, output);
    EXPECT_TRUE(met.failures.empty()) << met.failures.front();

    // The first key's Stage of 2 would meet the expectation, yet the last key's 3 is what counts.
    // Excepting "state" covers everything below it, so the change from 1` to 15` in lines.1 is the
    // sole "unchanged" failure.
    const Checked c = Check(text, {Picture("key 49", 2), Picture("key 53", 3, "null", "15")});
    ASSERT_EQ(c.failures.size(), 2u);
    EXPECT_EQ(c.failures[0],
              "s.replay:2: state.Stage: expected 2, actual 3\n"
              "    after line 1: key 53 (key 2 of: keys 1 5)");
    EXPECT_NE(c.failures[1].find("unchanged: lines.1 was \"1`\", now \"15`\""), std::string::npos);
}

// No expectation reaches the keys before the last one, so a fault there fails the scenario.
TEST(Scenario, AFaultBeforeTheLastKeyOfAKeysLineIsUnexpected) {
    const std::string fault = "\"Floating point division by zero\"";
    const Checked c = Check("keys = 1\nexpect fault " + fault + "\n",
                            {Picture("key 187", 2, fault), Picture("key 49", 2)});
    // One failure is the fault at key 187, the other the expectation itself, because key 49 has a
    // null fault.
    ASSERT_EQ(c.failures.size(), 2u);
    EXPECT_EQ(c.failures[0], "s.replay:1: unexpected fault " + fault +
                                 "\n    after line 1: key 187 (key 1 of: keys = 1)");
}

// A bad name drops its whole line: "keys 1 Plus 2" sends nothing, not even the key for 1. Only the
// first line therefore reaches the driver input.
TEST(Scenario, UnknownKeyNamesAreReadErrors) {
    std::istringstream in("keys 1 KP+\nkeys 1 Plus 2\nkeys\nkeys  \nkeys #70000\n");
    std::vector<std::string> errors;
    const Scenario scenario = ReadScenario(in, "s.replay", errors);
    ASSERT_EQ(errors.size(), 4u);
    const std::string hint = " (write #N, N from 0 to 65535, for a code without a name)";
    EXPECT_EQ(errors[0], "s.replay:2: unknown key name \"Plus\"" + hint);
    EXPECT_EQ(errors[1], "s.replay:3: no key names");
    EXPECT_EQ(errors[2], "s.replay:4: no key names");
    EXPECT_EQ(errors[3], "s.replay:5: unknown key name \"#70000\"" + hint);
    EXPECT_EQ(DriverInput(scenario), "key 49\nkey 107\n");
}

// The carriage return of a CRLF line is removed, while blank lines and comments stay in the input.
TEST(Scenario, DriverInputKeepsCommandsAndCommentsButNotExpectations) {
    std::istringstream in("# c\nkey 49\r\nexpect state.Stage 1\n\nclipboard 1 2\n");
    std::vector<std::string> errors;
    EXPECT_EQ(DriverInput(ReadScenario(in, "s.replay", errors)), "# c\nkey 49\n\nclipboard 1 2\n");
}

}  // namespace
}  // namespace tambrit::replay
