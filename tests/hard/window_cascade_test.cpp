// The window after a fault inside the radio-button cascade: the event is abandoned in the
// engine, and the widgets still show exactly the engine's controls, with the fault reported once.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "hard_session.h"
#include "key_notation.h"
#include "platform/desktop.h"
#include "tambrit.h"
#include "tambrit/fuzz/invariants.h"

namespace {

using tambrit::window::TForm1;

void EnsureApplication() {
    static int argc = 1;
    static char name[] = "hard_window_tests";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance()) return;
    if (!std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
}

class RecordingDesktop final : public tambrit::window::Desktop {
  public:
    QStringList faults;
    void ShowFault(QWidget*, const QString&, const QString& message) override {
        faults.append(message);
    }
    QString DecimalSeparator() override { return QStringLiteral(","); }
    void OpenUrl(const QUrl&) override {}
};

class HardWindow : public testing::Test {
  protected:
    void SetUp() override {
        EnsureApplication();
        form = std::make_unique<TForm1>(desktop);
    }
    QRadioButton* Radio(int n) const {
        return form->findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(n));
    }
    // Key releases in the tests' key notation, as in hard_session.h.
    void Keys(std::string_view notation) {
        for (const std::uint16_t code : tambrit::test_support::KeyCodes(notation))
            form->Edit1KeyUp(code);
    }
    // Every widget against the engine's controls, and the engine's state against the rules.
    void ExpectWidgetsShowTheEngine() const {
        const tambrit::FormControls& c = form->Engine().Controls();
        for (int n = 1; n <= 6; ++n) {
            const auto* label = form->findChild<QLabel*>(QStringLiteral("Label%1").arg(n));
            EXPECT_EQ(label->text().toStdString(), c.Label(n)) << "Label" << n;
        }
        for (int n = 1; n <= 7; ++n) {
            const QRadioButton* radio = Radio(n);
            EXPECT_EQ(radio->text().toStdString(), c.RadioButton(n).Caption) << n;
            EXPECT_EQ(radio->isEnabled(), c.RadioButton(n).Enabled) << n;
            EXPECT_EQ(radio->isChecked(), c.RadioButton(n).Checked) << n;
        }
        EXPECT_EQ(form->findChild<QCheckBox*>("CheckBox1")->isChecked(), c.CheckBox1);
        EXPECT_EQ(form->findChild<QAction*>("N3")->isEnabled(), c.N3Enabled);
        EXPECT_EQ(form->findChild<QAction*>("N2")->isEnabled(), c.N2Enabled);
        const auto broken = tambrit::fuzz::CheckInvariants(form->Engine().State(), c);
        EXPECT_FALSE(broken) << *broken;
    }

    RecordingDesktop desktop;
    std::unique_ptr<TForm1> form;
};

// The largest real, typed digit by digit.
const std::string kLargest = tambrit::hard::Typed("17976931348623157" + std::string(292, '0'));

// The largest time, chained with "*": erasing the empty entry recalls it as a text beyond the
// range, and the refresh's selection of "Время" faults (the engine half is in cascade_test.cpp).
TEST_F(HardWindow, FaultInsideTheRefreshOfAnErase) {
    Radio(6)->click();
    Keys(kLargest + " KP/");
    Radio(5)->click();
    Keys("1 = Enter KP*");
    ASSERT_TRUE(desktop.faults.isEmpty());
    ASSERT_TRUE(Radio(5)->isChecked());

    Keys("BS");
    ASSERT_EQ(desktop.faults, QStringList{"Floating point overflow"});
    EXPECT_TRUE(Radio(1)->isChecked());
    EXPECT_FALSE(Radio(5)->isChecked());
    ExpectWidgetsShowTheEngine();

    Keys("Esc 1 Del 3 0 KP+ 0 Del 3 0 = Enter");
    EXPECT_EQ(desktop.faults.size(), 1);
    ExpectWidgetsShowTheEngine();
}

// A click on "Время" with an entry beyond the range: the click's own selection faults.
TEST_F(HardWindow, FaultInTheSelectionOfAClick) {
    Radio(7)->click();
    Keys(tambrit::hard::Typed(std::string(309, '9')));
    Radio(1)->click();
    ASSERT_EQ(desktop.faults, QStringList{"Floating point overflow"});
    EXPECT_TRUE(Radio(1)->isChecked());
    EXPECT_EQ(form->findChild<QLabel*>("Label1")->text().toStdString(),
              std::string(309, '9') + " ");
    ExpectWidgetsShowTheEngine();
}

}  // namespace
