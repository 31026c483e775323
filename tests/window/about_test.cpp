// The about box alone: its layout and texts, the contact link, and what closes it.
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

#include "about.h"
#include "widgets/program_icon.h"
#include "window_fixture.h"

using tambrit::window::AboutBoxOnDemand;
using tambrit::window::TAboutBox;

// Checks the about box on a recording desktop, with no main window behind it. Each test gets a new
// desktop and a new box from init(). Tests of layout and accessibility inspect the box without
// showing it; tests of input hand ShowModal() a function that works the box from inside its event
// loop, notes what it sees in local variables and closes the box, and they check those notes once
// the loop has ended. A box left open is rejected by the fixture's watchdog, and Finish() then
// fails the test.
class AboutTest : public QObject, WindowFixture<> {
    Q_OBJECT

  private:
    std::unique_ptr<TAboutBox> about_;

    // Shows the box modally and runs `whileOpen` inside its event loop.
    template <typename WhileOpen>
    void ShowModal(WhileOpen whileOpen) {
        // Queued before the box is shown, because ShowModal() returns only after the box closes.
        // The zero timer fires when the box's event loop starts to run, and with the box as its
        // context object it is dropped if the box is destroyed first.
        QTimer::singleShot(0, about_.get(), whileOpen);
        about_->ShowModal();
    }

  private slots:
    void init() {
        StartWithoutForm();
        // The box is built on the desktop that StartWithoutForm() has just made, so the two calls
        // cannot change places: Desktop() dereferences a null pointer before the first start.
        about_ = std::make_unique<TAboutBox>(Desktop());
    }
    void cleanup() {
        // A failed check in Finish() returns from Finish() only, so the box is still destroyed
        // here. Finish() leaves the desktop alive, so the box goes before the desktop that the
        // next init() replaces.
        Finish();
        about_.reset();
    }

    void frame() {
        QCOMPARE(about_->windowTitle(), QStringLiteral("О программе"));
        QCOMPARE(about_->size(), QSize(298, 213));
        // Equal limits mean that the user cannot resize the box.
        QCOMPARE(about_->minimumSize(), about_->maximumSize());
        const Qt::WindowFlags flags = about_->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(about_->findChild<QPushButton*>("OKButton")->isDefault());
    }

    void controls_data() {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("sizing");  // fixed, text (sized to it), height (fits the font)
        QTest::addColumn<QString>("text");
        QTest::newRow("Panel1") << "AboutBox" << QRect(8, 8, 281, 161) << "fixed"
                                << "";
        QTest::newRow("ProgramIcon") << "Panel1" << QRect(8, 8, 41, 41) << "fixed"
                                     << "";
        QTest::newRow("ProductName") << "Panel1" << QRect(56, 8, 188, 20) << "fixed"
                                     << "Тамбрит";
        QTest::newRow("Version") << "Panel1" << QRect(72, 40, 126, 13) << "text"
                                 << "Version V 0.5   09.11.2004";
        QTest::newRow("Copyright") << "Panel1" << QRect(0, 56, 281, 13) << "height"
                                   << "Считает часы, деньги, топливо и путь";
        QTest::newRow("Label2") << "Panel1" << QRect(80, 72, 153, 13) << "height"
                                << TAboutBox::ContactAddress();
        QTest::newRow("OKButton") << "AboutBox" << QRect(111, 180, 75, 25) << "fixed"
                                  << "OK";
    }
    void controls() {
        QFETCH(QString, parent);
        QFETCH(QRect, place);
        QFETCH(QString, sizing);
        QFETCH(QString, text);
        // The row's tag is the control's object name, so a new row has to be named exactly as the
        // control is.
        auto* control = about_->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(control);
        QCOMPARE(control->parentWidget()->objectName(), parent);
        const QRect actual = control->geometry();
        QCOMPARE(actual.topLeft(), place.topLeft());
        // The position is compared in every row, the size only as far as it does not depend on the
        // font. "fixed" compares width and height, "height" takes the width exactly and any height
        // from the listed one up, and "text" compares neither: Version has to stand at 72, 40, but
        // its 126 by 13 are not checked.
        if (sizing != "text") QCOMPARE(actual.width(), place.width());
        if (sizing == "fixed") QCOMPARE(actual.height(), place.height());
        if (sizing == "height") QVERIFY(actual.height() >= place.height());
        // Only labels and buttons have a text to compare; for a plain panel the text column is not
        // used. The icon is a label that shows a pixmap, so its text is empty.
        if (auto* label = qobject_cast<QLabel*>(control)) QCOMPARE(label->text(), text);
        if (auto* button = qobject_cast<QPushButton*>(control)) QCOMPARE(button->text(), text);
    }

    void looks() {
        const QFont name = about_->findChild<QLabel*>("ProductName")->font();
        // pixelSize() is -1 for a font set in points, so this also holds the font to a size in
        // pixels.
        QCOMPARE(name.pixelSize(), 16);
        QVERIFY(name.bold());
        auto* link = about_->findChild<QLabel*>("Label2");
        QVERIFY(link->font().underline());
        QCOMPARE(link->font().pixelSize(), 11);
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(!about_->findChild<QLabel*>("ProgramIcon")->pixmap().isNull());
        // alignment() also carries the vertical flags, so the horizontal one is masked out before
        // the comparison.
        QCOMPARE(about_->findChild<QLabel*>("Copyright")->alignment() & Qt::AlignHCenter,
                 Qt::AlignHCenter);
    }

    // The picture drawn in the program is the one installed for the desktop entry.
    void iconIsTheInstalledPicture() {
        const QImage installed(QStringLiteral(TAMBRIT_SOURCE_DIR "/resources/tambrit.png"));
        // A file that cannot be read gives a null image without any error, so this tells a missing
        // picture from a different one.
        QVERIFY(!installed.isNull());
        // A pixmap holds its pixels premultiplied, so both are compared as a pixmap keeps them.
        const auto drawn = QImage::Format_ARGB32_Premultiplied;
        QCOMPARE(tambrit::window::ProgramPixmap().toImage().convertToFormat(drawn),
                 installed.convertToFormat(drawn));
    }

    void madeWhenFirstShownAndKept() {
        QWidget owner;
        AboutBoxOnDemand onDemand(Desktop(), &owner);
        // Neither the holder nor the owner has a box until the first ShowModal().
        QVERIFY(!onDemand.Box());
        QVERIFY(!owner.findChild<TAboutBox*>());
        QList<TAboutBox*> shown;
        // The second pass must meet the box of the first, so the two recorded pointers are
        // compared below.
        for (int time = 0; time < 2; ++time) {
            // The function finds the box as the active modal widget, since nothing here holds a
            // pointer to it before it is shown. If there is none, a null pointer is recorded and
            // fails the checks after the loop.
            QTimer::singleShot(0, &owner, [&] {
                auto* box = qobject_cast<TAboutBox*>(QApplication::activeModalWidget());
                shown << box;
                if (box) box->accept();
            });
            onDemand.ShowModal();
        }
        QCOMPARE(shown.size(), 2);
        QVERIFY(shown[0]);
        QCOMPARE(shown[1], shown[0]);
        QCOMPARE(onDemand.Box(), shown[0]);
        QCOMPARE(shown[0]->parentWidget(), &owner);
    }

    void linkOpensMailAndTheBoxStaysOpen() {
        bool openAfterClick = false;
        ShowModal([&] {
            QTest::mouseClick(about_->findChild<QWidget*>("Label2"), Qt::LeftButton);
            // Visibility has to be read before accept(): once ShowModal() has returned, the box is
            // hidden whatever the click did.
            openAfterClick = about_->isVisible();
            about_->accept();
        });
        QVERIFY(openAfterClick);
        // The whole list is compared, so a click that opened the address twice would fail as well.
        QCOMPARE(Desktop().opened,
                 QList<QUrl>{QUrl(QStringLiteral("mailto:") + TAboutBox::ContactAddress())});
    }

    // Tab reaches the address, Space opens it, and Enter still presses OK.
    void linkByKeyboard() {
        QString focusAtStart, focusAfterTab;
        bool openAfterSpace = false;
        ShowModal([&] {
            // Returning here leaves the box to the watchdog, and the names that were never filled
            // in fail the comparisons below.
            if (!QTest::qWaitForWindowActive(about_.get())) return;
            // Asks for the focus anew at each key, because Tab moves it; a pointer kept from the
            // start would go on sending keys to the OK button.
            const auto focus = [this] { return about_->focusWidget(); };
            focusAtStart = focus()->objectName();
            QTest::keyClick(focus(), Qt::Key_Tab);
            focusAfterTab = focus()->objectName();
            QTest::keyClick(focus(), Qt::Key_Space);
            openAfterSpace = about_->isVisible();
            // The focus is still on the address when Return is sent, so the box closes only if the
            // link leaves that key to the default button.
            QTest::keyClick(focus(), Qt::Key_Return);
        });
        QCOMPARE(focusAtStart, QStringLiteral("OKButton"));
        QCOMPARE(focusAfterTab, QStringLiteral("Label2"));
        QVERIFY(openAfterSpace);
        QCOMPARE(Desktop().opened,
                 QList<QUrl>{QUrl(QStringLiteral("mailto:") + TAboutBox::ContactAddress())});
        QVERIFY(!about_->isVisible());
        // Accepted tells the OK button's work from the watchdog's reject(), which also hides the
        // box but leaves Rejected.
        QCOMPARE(about_->result(), int{QDialog::Accepted});
    }

    void linkForAScreenReader() {
        QAccessibleInterface* link =
            QAccessible::queryAccessibleInterface(about_->findChild<QLabel*>("Label2"));
        QCOMPARE(link->role(), QAccessible::Link);
        QCOMPARE(link->text(QAccessible::Name), TAboutBox::ContactAddress());
        QVERIFY(link->state().focusable);
        QAccessibleActionInterface* actions = link->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // The action is run through the interface alone, with no mouse, key or event loop, and the
        // box is not even shown; the address has to reach the desktop by the time doAction()
        // returns.
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(Desktop().opened.size(), 1);
        QVERIFY(QAccessible::queryAccessibleInterface(about_->findChild<QPushButton*>("OKButton"))
                    ->state()
                    .defaultButton);
    }

    void closing_data() {
        QTest::addColumn<QString>("closer");
        QTest::addColumn<int>("result");
        // Rows differ in the result the dialog reports: OK and Enter accept, the window's close
        // box rejects.
        QTest::newRow("OK") << "OK" << int{QDialog::Accepted};
        QTest::newRow("Enter") << "Enter" << int{QDialog::Accepted};
        QTest::newRow("close box") << "close box" << int{QDialog::Rejected};
    }
    void closing() {
        QFETCH(QString, closer);
        QFETCH(int, result);
        bool openAfterEscape = false;
        ShowModal([&] {
            // Each row presses Escape first. A QDialog normally rejects on that key, but this box
            // has to stay open, and only the closer named by the row may end it.
            QTest::keyClick(about_.get(), Qt::Key_Escape);
            openAfterEscape = about_->isVisible();
            if (closer == "OK")
                QTest::mouseClick(about_->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
            else if (closer == "Enter")
                QTest::keyClick(about_.get(), Qt::Key_Return);
            else
                about_->close();
        });
        QVERIFY(openAfterEscape);
        QVERIFY(!about_->isVisible());
        QCOMPARE(about_->result(), result);
    }
};

QTEST_MAIN(AboutTest)
#include "about_test.moc"
