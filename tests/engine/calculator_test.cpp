#include "tambrit/calculator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "key_notation.h"

namespace tambrit {
namespace {

// A calculator with an in-memory clipboard, driven by key codes as the window sends them. A press
// of the window's Enter is "= Enter": the default button "=" on the way down, 13 on the way up.
class CalculatorTest : public testing::Test {
  protected:
    // Key releases in the tests' key notation: Keys("1 KP. 4 5 KP+").
    void Keys(std::string_view notation) {
        for (const std::uint16_t code : test_support::KeyCodes(notation))
            calc.Edit1KeyUp(code);
    }
    const CalcState& S() const { return calc.State(); }
    const std::string& Line(int n) const { return calc.Controls().Label(n); }
    std::vector<std::string> Lines() const {
        const auto& l = calc.Controls().Labels;
        return {l.begin(), l.end()};
    }
    // "1ee...e": which buttons are enabled, then which one is checked.
    std::string Selectors() const {
        std::string enabled, checked;
        for (int n = 1; n <= 7; ++n) {
            const auto& r = calc.Controls().RadioButton(n);
            if (r.Enabled) enabled += char('0' + n);
            if (r.Checked) checked += char('0' + n);
        }
        return enabled + "/" + checked + " " + calc.Controls().RadioButton(2).Caption;
    }

    MemoryClipboard clipboard;
    NoAboutBox about;
    Calculator calc{clipboard, about};
};

TEST_F(CalculatorTest, StartsFromTheDesignPicture) {
    EXPECT_EQ(Lines(), (std::vector<std::string>{"`", "", "", "время", "", ""}));
    EXPECT_EQ(Selectors(), "1234567/1 Сумма");
    EXPECT_EQ(S().Stage, 1);
    EXPECT_EQ(S().PendingOp, 32);
    EXPECT_EQ(S().Unit1, "`");
}

TEST_F(CalculatorTest, TheRoadOfOneCalculation) {
    Keys("1 KP. 4 5");
    EXPECT_EQ(Line(1), "1.45`");
    Keys("KP+");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"1,45`", "+ `", "", "время", "+ время", ""}));
    EXPECT_EQ(Selectors(), "1/1 Сумма");
    Keys("0 KP. 3 0 = Enter");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"1,45`", "+ 0,30`", "=2,15`", "время", "+ время",
                                                 "= время"}));
    EXPECT_EQ(S().Stage, 3);
    EXPECT_EQ(Selectors(), "/1 Сумма");
}

TEST_F(CalculatorTest, TimeTimesPresetsATariff) {
    Keys("1 KP. 3 0 KP*");
    EXPECT_EQ(S().Quantity, "тариф");
    EXPECT_EQ(S().Unit2, "р/ч");
    EXPECT_EQ(Selectors(), "2457/2 Тариф");
    EXPECT_EQ(Line(2), "* р/ч");
    Keys("1 0 0 =");
    EXPECT_EQ(Line(3), "=150,00р");
    EXPECT_EQ(Line(6), "= сумма");
    Keys("KP+");  // chain: the sum runs on
    EXPECT_EQ(S().Quantity1, "сумма");
    EXPECT_EQ(S().Unit1, "р");
    EXPECT_EQ(S().Operand1, 150);
}

TEST_F(CalculatorTest, MoneyDividedByWithSpeedChosenEndsOnTariff) {
    calc.RadioClick(2);
    Keys("1 5 0 KP/");
    EXPECT_EQ(Selectors(), "125/1 Тариф");
    calc.RadioClick(5);
    EXPECT_EQ(Selectors(), "125/2 Тариф");
    EXPECT_EQ(S().Quantity, "тариф");
    EXPECT_EQ(S().Quantity2, "тариф");
    EXPECT_EQ(S().Unit2, "р/ч");
    Keys("1 0 0 =");
    EXPECT_EQ(Line(3), "=1,30`");
}

TEST_F(CalculatorTest, RecallWithEraseAndWithEquals) {
    Keys("1 KP. 3 0 KP+ BS");
    EXPECT_EQ(S().EntryText, "1.3");
    EXPECT_EQ(S().Stage, 1);
    EXPECT_EQ(S().FracDigits, 1u);
    Keys("5");
    EXPECT_EQ(S().EntryText, "1.35");
    Keys("KP+");  // the digit released the latch that the recall kept
    EXPECT_EQ(S().Stage, 2);
    EXPECT_EQ(S().Operand1, 1.35);
}

TEST_F(CalculatorTest, EqualsRecallsAShownResult) {
    Keys("1 KP. 3 0 KP+ 0 KP. 4 5 = Enter = Enter");
    EXPECT_EQ(S().Stage, 1);
    EXPECT_EQ(S().PendingOp, 0);
    EXPECT_EQ(S().EntryText, "2.15");
    EXPECT_TRUE(S().PointEntered);
    EXPECT_EQ(S().FracDigits, 2u);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"2.15`", "", "", "время", "", ""}));
    Keys("7 KP.");  // the two-decimal limit and the point refuse both
    EXPECT_EQ(S().EntryText, "2.15");
}

TEST_F(CalculatorTest, NumberDivisionByZeroLeavesTheSecondOperand) {
    calc.RadioClick(7);
    Keys("5 KP/ 0");
    EXPECT_THROW(Keys("="), CalcFault);
    EXPECT_EQ(S().Stage, 2);
    EXPECT_EQ(S().EntryText, "0");
    EXPECT_TRUE(S().OpLatch);
    Keys("2");
    EXPECT_EQ(Line(2), "/ 02 ");
    Keys("=");
    EXPECT_EQ(S().ResultValue, 2.5);
    EXPECT_EQ(Line(3), "=2,5 ");
}

TEST_F(CalculatorTest, PasteAndMenu) {
    clipboard.SetText("abc1");
    calc.PopupMenu1Popup();
    EXPECT_TRUE(calc.Controls().N3Enabled);
    EXPECT_FALSE(calc.Controls().N2Enabled);
    clipboard.SetText("1,234.56");
    Keys("V");
    EXPECT_EQ(S().EntryText, "1.23");
    EXPECT_EQ(Line(1), "1.23`");
}

// An operator on an empty entry takes 0 and must still draw the new calculation: the old picture
// would offer selectors that the operator rules out and show an old result for a new question.
TEST_F(CalculatorTest, AnOperatorOnAnEmptyEntryRedraws) {
    Keys("KP+");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"0,00`", "+ `", "", "время", "+ время", ""}));
    EXPECT_EQ(Selectors(), "1/1 Сумма");

    Keys("Esc 5 BS");  // a digit releases the operator latch; the entry is empty again
    calc.RadioClick(6);
    Keys("KP/");  // a distance divided: the sum is no longer offered
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{"0км", "/ км/ч", "", "расстояние", "/ скорость", ""}));
    EXPECT_EQ(Selectors(), "157/5 Сумма");
}

TEST_F(CalculatorTest, AChainOnAnEmptyEntryRedraws) {
    calc.RadioClick(7);
    Keys("5 KP+");
    clipboard.SetText("abc");
    calc.N3Click();  // empties the entry and releases the operator latch
    Keys("KP*");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"5 ", "*  ", "", "число", "* число", ""}));
    EXPECT_EQ(Selectors(), "1234567/7 Сумма");
}

// The sum selector reads the pending calculation only while one is pending: after a result and a
// clear, the old time multiplication no longer turns typed money into a tariff.
TEST_F(CalculatorTest, SumAfterAFinishedTimesIsMoney) {
    Keys("1 KP* 2 Enter Esc");
    EXPECT_EQ(Line(1), "р/ч");  // a clear after a tariff keeps its unit
    EXPECT_EQ(S().Quantity, "тариф");
    calc.RadioClick(1);
    calc.RadioClick(2);
    Keys("1 0 0");
    EXPECT_EQ(Line(1), "100р");
    EXPECT_EQ(Line(4), "сумма");
    Keys("KP+ 5 Enter");
    EXPECT_EQ(Line(3), "=105,00р");
}

// "Скопировать результат" and Ctrl+R: the result line's number as it reads, only at stage 3, and
// the menu item enabled exactly then. The copy of the entry (C) is another thing.
TEST_F(CalculatorTest, CopyResultTakesTheResultLinesNumber) {
    const struct {
        int quantity;  // the radio button clicked first, 0 for none (time stays)
        const char* keys;
        const char* separator;
        int stage;
        const char* copied;  // nullptr: the clipboard keeps what it held
    } cases[] = {
        {0, "", ",", 1, nullptr},
        {0, "1 2", ",", 1, nullptr},
        {0, "1 2 KP* 3", ",", 2, nullptr},
        {0, "1 . 3 0 KP* 1 5 0 = Enter", ",", 3, "225,00"},
        {0, "1 . 3 0 KP* 1 5 0 = Enter", ".", 3, "225.00"},
        {0, "1 . 4 5 KP+ 0 . 3 0 Enter", ",", 3, "2,15"},
        {7, "1 KP/ 8 Enter", ",", 3, "0,125"},
        {7, "1 KP- 3 Enter", ",", 3, "-2"},  // as the line shows it, though a paste stops at "-"
        {0, "1 KP+ 2 Enter =", ",", 1, nullptr},  // "=" took the result into the entry
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + " with " + c.separator);
        Calculator fresh{clipboard, about};
        fresh.SetDecimalSeparator(c.separator);
        if (c.quantity) fresh.RadioClick(c.quantity);
        if (*c.keys)
            for (const std::uint16_t code : test_support::KeyCodes(c.keys))
                fresh.Edit1KeyUp(code);
        clipboard.SetText("before");
        fresh.CopyResult();
        EXPECT_EQ(fresh.State().Stage, c.stage);
        EXPECT_EQ(clipboard.Text(), c.copied ? c.copied : "before");
        EXPECT_EQ(fresh.ShownResultNumber(), c.copied ? c.copied : "");
        fresh.PopupMenu1Popup();
        EXPECT_EQ(fresh.Controls().CopyResultEnabled, c.stage == 3);
    }
}

}  // namespace
}  // namespace tambrit
