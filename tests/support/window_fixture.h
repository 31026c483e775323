// The fixture of the suites that drive the real windows: a desktop that records what the windows
// ask of it, the main window shown and waited for, and a watchdog that closes a modal box or a
// popup that a test left open and names it in the cleanup, so that the test fails instead of
// hanging in the box's event loop.
//
//   class FormTest : public QObject, WindowFixture<> {
//       Q_OBJECT
//     private slots:
//       void init() { Start(); }
//       void cleanup() { Finish(); }
#pragma once

#include <QLabel>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <memory>

#include "fake_desktop.h"
#include "modal_watchdog.h"
#include "tambrit.h"

// The control of `window` with that designer name ("Label1", "Button16"), or nullptr.
template <typename Widget = QWidget>
Widget* ControlIn(const QWidget& window, const QString& name) {
    return window.findChild<Widget*>(name);
}

// The six lines of a main window, Label1 to Label6.
inline QStringList LinesOf(const QWidget& form) {
    QStringList lines;
    for (int n = 1; n <= 6; ++n)
        lines << ControlIn<QLabel>(form, QStringLiteral("Label%1").arg(n))->text();
    return lines;
}

// How long Start() waits for the main window: until it is active, as on the offscreen platform,
// or only until it is on screen, as on an X server without a window manager.
enum class ShownUntil { Active, Exposed };

template <typename DesktopType = FakeDesktop>
class WindowFixture {
  protected:
    explicit WindowFixture(ShownUntil shown = ShownUntil::Active) : shown_(shown) {}

    // From init(): a new desktop and a main window on it, shown, then the watchdog armed.
    void Start() {
        desktop_ = std::make_unique<DesktopType>();
        ShowNewForm();
        watchdog_.Arm();
    }

    // From init() of a suite without a main window: a new desktop and the watchdog armed.
    void StartWithoutForm() {
        desktop_ = std::make_unique<DesktopType>();
        watchdog_.Arm();
    }

    // From cleanup(): the main window closed; the test fails if the watchdog had to close a box.
    void Finish() {
        const QStringList strays = watchdog_.Disarm();
        form_.reset();
        QVERIFY2(strays.isEmpty(), qPrintable("left open: " + strays.join(QStringLiteral(", "))));
    }

    // Closes the main window and shows a new one on the same desktop, waiting as Start() does.
    void ShowNewForm() {
        form_.reset();
        form_ = std::make_unique<tambrit::window::TForm1>(*desktop_);
        form_->show();
        if (shown_ == ShownUntil::Active)
            QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        else
            QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }

    DesktopType& Desktop() const { return *desktop_; }
    tambrit::window::TForm1& Form() const { return *form_; }

    template <typename Widget = QWidget>
    Widget* Control(const QString& name) const {
        return ControlIn<Widget>(*form_, name);
    }
    QStringList Lines() const { return LinesOf(*form_); }
    QString Line(int n) const { return Lines().at(n - 1); }

  private:
    ShownUntil shown_;
    std::unique_ptr<DesktopType> desktop_;
    std::unique_ptr<tambrit::window::TForm1> form_;
    ModalWatchdog watchdog_;
};
