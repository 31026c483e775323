// Every caption of both windows whole, whatever fonts the machine has: run once with a font
// configuration that offers only DejaVu Sans (wider than the design's typeface) and once with
// Liberation Sans as well. The expected family comes in TAMBRIT_EXPECTED_FONT.
//
// A button's caption counts as whole when its ink in the control (the control drawn with and
// without it) is as wide as the caption drawn on its own and stays off a push button's frame; a
// label's when the label is as wide as its text needs; and a quantity-name line must end before
// the display panel begins.
#include <QAbstractButton>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalBlocker>
#include <QTest>

#include <memory>

#include "about.h"
#include "fake_desktop.h"
#include "tambrit.h"
#include "widgets/ui_font.h"

using tambrit::window::TAboutBox;
using tambrit::window::TForm1;

namespace {

// The first and last pixel columns in which a caption leaves ink.
struct Ink {
    int left = -1, right = -1;
    bool Found() const { return left >= 0; }
    int Width() const { return Found() ? right - left + 1 : 0; }
};

// Where two pictures of the same size differ.
Ink Difference(const QImage& a, const QImage& b) {
    Ink ink;
    for (int x = 0; x < a.width(); ++x)
        for (int y = 0; y < a.height(); ++y)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                if (!ink.Found()) ink.left = x;
                ink.right = x;
                break;
            }
    return ink;
}

// The caption's ink in the control: the control drawn with its caption and without.
Ink InkIn(QAbstractButton& button) {
    const QSignalBlocker blocker(button);
    const QString text = button.text();
    const QImage with = button.grab().toImage();
    button.setText(QString());
    const QImage without = button.grab().toImage();
    button.setText(text);
    return Difference(with, without);
}

// The caption's ink drawn on its own, with room to spare on every side.
Ink FreeInk(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    QImage blank(metrics.horizontalAdvance(text) + 40, metrics.height() + 20,
                 QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::white);
    QImage drawn = blank;
    QPainter painter(&drawn);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(20, 10 + metrics.ascent()), text);
    painter.end();
    return Difference(drawn, blank);
}

// The display lines show the end of a long number on purpose; everything else must be whole.
bool IsDisplayLine(const QWidget& control) {
    const QString name = control.objectName();
    return name == "Label1" || name == "Label2" || name == "Label3";
}
bool IsQuantityLine(const QWidget& control) {
    const QString name = control.objectName();
    return name == "Label4" || name == "Label5" || name == "Label6";
}

// Checks every caption of `window` that has not been checked in this font and text before, and
// returns a line for each one that is cut.
class CaptionChecker {
  public:
    QStringList Check(QWidget& window) {
        QStringList cut;
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            const QString text = button->text();
            if (text.isEmpty() || !Unseen(*button, text)) continue;
            // A push button's caption must also stay off its two-pixel frame.
            const int frame = qobject_cast<QPushButton*>(button) ? 2 : 0;
            const Ink ink = InkIn(*button);
            const Ink whole = FreeInk(button->font(), text);
            // A pixel of faint edge can vanish into the control's shaded background.
            if (ink.Width() < whole.Width() - 1 || ink.left < frame ||
                ink.right > button->width() - 1 - frame)
                cut << Describe(*button, text, ink) +
                           QStringLiteral(" of %1 px ink").arg(whole.Width());
        }
        const QWidget* panel = window.findChild<QWidget*>("Panel1");
        for (QLabel* label : window.findChildren<QLabel*>()) {
            const QString text = label->text();
            if (text.isEmpty() || IsDisplayLine(*label) || !Unseen(*label, text)) continue;
            if (IsQuantityLine(*label)) {
                quantityLines_ << text;
                if (label->geometry().right() >= panel->x())
                    cut << Describe(*label, text, {}) + " runs under the display panel";
            }
            // A label's text starts at its left edge, so only its own measure tells a cut.
            if (label->sizeHint().width() > label->width())
                cut << Describe(*label, text, {}) +
                           QStringLiteral(" needs %1 px").arg(label->sizeHint().width());
        }
        return cut;
    }

    const QSet<QString>& QuantityLines() const { return quantityLines_; }

  private:
    bool Unseen(const QWidget& control, const QString& text) {
        const QString key = control.objectName() + '|' + text + '|' + control.font().toString() +
                            '|' + QString::number(control.width());
        if (seen_.contains(key)) return false;
        seen_.insert(key);
        return true;
    }
    static QString Describe(const QWidget& control, const QString& text, Ink ink) {
        return QStringLiteral("%1 \"%2\" (%3 px, width %4, ink %5..%6)")
            .arg(control.objectName(), text)
            .arg(control.font().pixelSize())
            .arg(control.width())
            .arg(ink.left)
            .arg(ink.right);
    }

    QSet<QString> seen_;
    QSet<QString> quantityLines_;
};

}  // namespace

class CaptionFitTest : public QObject {
    Q_OBJECT

    FakeDesktop desktop_;

    void Click(TForm1& form, const QString& name) {
        auto* control = form.findChild<QAbstractButton*>(name);
        QVERIFY(control);
        control->click();
    }

  private slots:
    void fontOfTheConfiguration() {
        const QString expected = qEnvironmentVariable("TAMBRIT_EXPECTED_FONT");
        if (expected.isEmpty()) QSKIP("no font configuration given");
        QCOMPARE(QFontInfo(tambrit::window::UiFont(11)).family(), expected);
    }

    // Every quantity with every operator and every second quantity offered, to the result: all
    // quantity-name lines and selector captions the window can show.
    void mainWindowInEveryState() {
        TForm1 form(desktop_);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        CaptionChecker checker;
        QStringList cut = checker.Check(form);
        const auto radio = [&form](int n) {
            return form.findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(n));
        };
        for (int first = 1; first <= 7; ++first) {
            for (const char* op : {"Button12", "Button13", "Button14", "Button15"}) {
                for (int second = 1; second <= 7; ++second) {
                    Click(form, "Button18");
                    if (!radio(first)->isEnabled()) continue;
                    Click(form, QStringLiteral("RadioButton%1").arg(first));
                    Click(form, "Button5");
                    Click(form, QString::fromLatin1(op));
                    cut << checker.Check(form);
                    if (!radio(second)->isEnabled()) continue;
                    Click(form, QStringLiteral("RadioButton%1").arg(second));
                    Click(form, "Button2");
                    Click(form, "Button16");
                    cut << checker.Check(form);
                }
            }
        }
        cut.removeDuplicates();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
        for (const char* longest : {"+ расстояние", "= расстояние", "/ скорость"})
            QVERIFY2(checker.QuantityLines().contains(QString::fromUtf8(longest)), longest);
    }

    // Only a caption that would be cut is shrunk: in the program's own typeface none is.
    void designSizes() {
        TForm1 form(desktop_);
        QStringList shrunk;
        for (QWidget* control : form.findChildren<QWidget*>()) {
            const QString name = control->objectName();
            const bool large =
                name.startsWith("Label")
                    ? name != "Label7"
                    : name.startsWith("Button") && name != "Button17" && name != "Button18";
            const bool captioned = name.startsWith("Label") || name.startsWith("Button") ||
                                   name.startsWith("RadioButton") || name == "CheckBox1";
            if (captioned && control->font().pixelSize() != (large ? 13 : 11))
                shrunk << QStringLiteral("%1 %2 px").arg(name).arg(control->font().pixelSize());
        }
        qInfo() << "shrunk:" << shrunk;
        if (qEnvironmentVariable("TAMBRIT_EXPECTED_FONT") == "Liberation Sans")
            QCOMPARE(shrunk, QStringList());
    }

    void aboutBox() {
        TAboutBox about(desktop_);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        const QStringList cut = CaptionChecker().Check(about);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    }
};

QTEST_MAIN(CaptionFitTest)
#include "caption_fit_test.moc"
