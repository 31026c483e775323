#include "tambrit/calculator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tambrit {
namespace {

// A calculator with an in-memory clipboard, driven by key codes as the window sends them.
class CalculatorTest : public testing::Test {
  protected:
    void Keys(std::initializer_list<int> codes) {
        for (int code : codes)
            calc.Edit1KeyUp(static_cast<std::uint16_t>(code));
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

constexpr int kPoint = 110, kPlus = 107, kMinus = 109, kTimes = 106, kDivide = 111, kEquals = 187,
              kEnter = 13, kErase = 8;

TEST_F(CalculatorTest, StartsFromTheDesignPicture) {
    EXPECT_EQ(Lines(), (std::vector<std::string>{"`", "", "", "время", "", ""}));
    EXPECT_EQ(Selectors(), "1234567/1 Сумма");
    EXPECT_EQ(S().Stage, 1);
    EXPECT_EQ(S().PendingOp, 32);
    EXPECT_EQ(S().Unit1, "`");
}

TEST_F(CalculatorTest, TheRoadOfOneCalculation) {
    Keys({49, kPoint, 52, 53});
    EXPECT_EQ(Line(1), "1.45`");
    Keys({kPlus});
    EXPECT_EQ(Lines(), (std::vector<std::string>{"1,45`", "+ `", "", "время", "+ время", ""}));
    EXPECT_EQ(Selectors(), "1/1 Сумма");
    Keys({48, kPoint, 51, 48, kEquals, kEnter});
    EXPECT_EQ(Lines(), (std::vector<std::string>{"1,45`", "+ 0,30`", "=2,15`", "время", "+ время",
                                                 "= время"}));
    EXPECT_EQ(S().Stage, 3);
    EXPECT_EQ(Selectors(), "/1 Сумма");
}

TEST_F(CalculatorTest, TimeTimesPresetsATariff) {
    Keys({49, kPoint, 51, 48, kTimes});
    EXPECT_EQ(S().Quantity, "тариф");
    EXPECT_EQ(S().Unit2, "р/ч");
    EXPECT_EQ(Selectors(), "2457/2 Тариф");
    EXPECT_EQ(Line(2), "* р/ч");
    Keys({49, 48, 48, kEquals});
    EXPECT_EQ(Line(3), "=150,00р");
    EXPECT_EQ(Line(6), "= сумма");
    Keys({kPlus});  // chain: the sum runs on
    EXPECT_EQ(S().Quantity1, "сумма");
    EXPECT_EQ(S().Unit1, "р");
    EXPECT_EQ(S().Operand1, 150);
}

TEST_F(CalculatorTest, MoneyDividedByWithSpeedChosenEndsOnTariff) {
    calc.RadioClick(2);
    Keys({49, 53, 48, kDivide});
    EXPECT_EQ(Selectors(), "125/1 Тариф");
    calc.RadioClick(5);
    EXPECT_EQ(Selectors(), "125/2 Тариф");
    EXPECT_EQ(S().Quantity, "тариф");
    EXPECT_EQ(S().Quantity2, "тариф");
    EXPECT_EQ(S().Unit2, "р/ч");
    Keys({49, 48, 48, kEquals});
    EXPECT_EQ(Line(3), "=1,30`");
}

TEST_F(CalculatorTest, RecallWithEraseAndWithEquals) {
    Keys({49, kPoint, 51, 48, kPlus, kErase});
    EXPECT_EQ(S().EntryText, "1.3");
    EXPECT_EQ(S().Stage, 1);
    EXPECT_EQ(S().FracDigits, 1u);
    Keys({53});
    EXPECT_EQ(S().EntryText, "1.35");
    Keys({kPlus});  // the digit released the latch that the recall kept
    EXPECT_EQ(S().Stage, 2);
    EXPECT_EQ(S().Operand1, 1.35);
}

TEST_F(CalculatorTest, EqualsRecallsAShownResult) {
    Keys({49, kPoint, 51, 48, kPlus, 48, kPoint, 52, 53, kEquals, kEnter, kEquals, kEnter});
    EXPECT_EQ(S().Stage, 1);
    EXPECT_EQ(S().PendingOp, 0);
    EXPECT_EQ(S().EntryText, "2.15");
    EXPECT_TRUE(S().PointEntered);
    EXPECT_EQ(S().FracDigits, 2u);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"2.15`", "", "", "время", "", ""}));
    Keys({55, kPoint});  // the two-decimal limit and the point refuse both
    EXPECT_EQ(S().EntryText, "2.15");
}

TEST_F(CalculatorTest, NumberDivisionByZeroLeavesTheSecondOperand) {
    calc.RadioClick(7);
    Keys({53, kDivide, 48});
    EXPECT_THROW(Keys({kEquals}), CalcFault);
    EXPECT_EQ(S().Stage, 2);
    EXPECT_EQ(S().EntryText, "0");
    EXPECT_TRUE(S().OpLatch);
    Keys({50});
    EXPECT_EQ(Line(2), "/ 02 ");
    Keys({kEquals});
    EXPECT_EQ(S().ResultValue, 2.5);
    EXPECT_EQ(Line(3), "=2,5 ");
}

TEST_F(CalculatorTest, PasteAndMenu) {
    clipboard.SetText("abc1");
    calc.PopupMenu1Popup();
    EXPECT_TRUE(calc.Controls().N3Enabled);
    EXPECT_FALSE(calc.Controls().N2Enabled);
    clipboard.SetText("1,234.56");
    Keys({86});
    EXPECT_EQ(S().EntryText, "1.23");
    EXPECT_EQ(Line(1), "1.23`");
}

// An operator on an empty entry takes 0 and must still draw the new calculation: the old picture
// would offer selectors that the operator rules out and show an old result for a new question.
TEST_F(CalculatorTest, AnOperatorOnAnEmptyEntryRedraws) {
    Keys({kPlus});
    EXPECT_EQ(Lines(), (std::vector<std::string>{"0,00`", "+ `", "", "время", "+ время", ""}));
    EXPECT_EQ(Selectors(), "1/1 Сумма");

    Keys({27, 53, kErase});  // a digit releases the operator latch; the entry is empty again
    calc.RadioClick(6);
    Keys({kDivide});  // a distance divided: the sum is no longer offered
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{"0км", "/ км/ч", "", "расстояние", "/ скорость", ""}));
    EXPECT_EQ(Selectors(), "157/5 Сумма");
}

TEST_F(CalculatorTest, AChainOnAnEmptyEntryRedraws) {
    calc.RadioClick(7);
    Keys({53, kPlus});
    clipboard.SetText("abc");
    calc.N3Click();  // empties the entry and releases the operator latch
    Keys({kTimes});
    EXPECT_EQ(Lines(), (std::vector<std::string>{"5 ", "*  ", "", "число", "* число", ""}));
    EXPECT_EQ(Selectors(), "1234567/7 Сумма");
}

// The sum selector reads the pending calculation only while one is pending: after a result and a
// clear, the old time multiplication no longer turns typed money into a tariff.
TEST_F(CalculatorTest, SumAfterAFinishedTimesIsMoney) {
    Keys({49, kTimes, 50, kEnter, 27});
    EXPECT_EQ(Line(1), "р/ч");  // a clear after a tariff keeps its unit
    EXPECT_EQ(S().Quantity, "тариф");
    calc.RadioClick(1);
    calc.RadioClick(2);
    Keys({49, 48, 48});
    EXPECT_EQ(Line(1), "100р");
    EXPECT_EQ(Line(4), "сумма");
    Keys({kPlus, 53, kEnter});
    EXPECT_EQ(Line(3), "=105,00р");
}

}  // namespace
}  // namespace tambrit
