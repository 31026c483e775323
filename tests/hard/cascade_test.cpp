// A fault raised inside the radio-button cascade: the refresh after a key selects the time
// button, whose selection reads an entry beyond the range of a real. The event ends there, and
// the state and the controls are exactly what the steps before the fault made them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hard_session.h"

namespace tambrit::hard {
namespace {

// The largest real, typed digit by digit.
const std::string kLargest = Typed("17976931348623157" + std::string(292, '0'));

std::vector<std::string> Labels(const FormControls& c) {
    return {c.Labels.begin(), c.Labels.end()};
}

// The largest distance divided by the speed 1 is the largest time. Chained with "*" from the
// shown result, the time expects a second operand of its own and selects nothing, so "Скорость"
// stays checked. Erasing the empty entry recalls the time in the general form, 15 digits that read
// back beyond the range, and the refresh selects "Время" for the time unit: its selection faults.
TEST(HardCascade, TimeSelectorFaultsInsideTheRefreshOfAnErase) {
    CheckedSession s;
    s.Click(kDistance);
    s.Keys(kLargest + " KP/");
    s.Click(kSpeed);
    s.Keys("1 = Enter KP*");
    ASSERT_FALSE(s.Faulted());
    EXPECT_EQ(s.State().Stage, 2);
    EXPECT_EQ(s.State().Unit2, "`");
    EXPECT_TRUE(s.Controls().RadioButton(5).Checked);

    s.Keys("BS");
    ASSERT_TRUE(s.Faulted(FaultKind::Overflow));
    EXPECT_EQ(s.Last().message, "Floating point overflow");

    // What the erase did before its refresh: the recall into stage 1.
    const CalcState& st = s.State();
    EXPECT_EQ(st.Stage, 1);
    EXPECT_EQ(st.PendingOp, 0);
    EXPECT_EQ(st.EntryText, "1.79769313486232E308");
    EXPECT_TRUE(st.PointEntered);
    EXPECT_EQ(st.FracDigits, 18u);
    EXPECT_EQ(st.Quantity1, "время");
    EXPECT_EQ(st.Unit1, "`");
    EXPECT_TRUE(st.OpLatch);  // from the operator; the recall leaves it
    // The refresh: ShownEntry first, the lines of stage 1, all seven enabled, and the time
    // button checked by the selection that then faulted with the quantity already set.
    EXPECT_EQ(st.ShownEntry, st.EntryText);
    EXPECT_EQ(st.Quantity, "время");
    EXPECT_EQ(Labels(s.Controls()),
              (std::vector<std::string>{"1.79769313486232E308`", "", "", "время", "", ""}));
    for (int n = 1; n <= 7; ++n) {
        EXPECT_TRUE(s.Controls().RadioButton(n).Enabled) << n;
        EXPECT_EQ(s.Controls().RadioButton(n).Checked, n == 1) << n;
    }
    EXPECT_EQ(s.Controls().RadioButton(2).Caption, "Сумма");

    // The calculator goes on. The two-decimal limit of time refuses digits after this entry, so
    // the way out is a clear (the latch stays until a digit is typed).
    s.Keys("Esc 1 Del 3 0 KP+ 0 Del 3 0 = Enter");
    ASSERT_FALSE(s.Faulted());
    EXPECT_EQ(s.Line(3), "=2,00`");
}

}  // namespace
}  // namespace tambrit::hard
