// The panels' frames are the classic sunken border and one-pixel bevels, pixel for pixel.
#include <qdrawutil.h>
#include <QPainter>
#include <QTest>

#include "widgets/bevel_panel.h"

using tambrit::window::BevelPanel;

// Draws a panel into an image and compares it with a picture painted here by the toolkit's own
// functions for classic frames. The rows name a border, an outer and an inner bevel; the test
// builds the panel from them and repeats the same layers by hand, from the outside inwards.
class BevelPanelTest : public QObject {
    Q_OBJECT

  private slots:
    void framesAreTheClassicOnes_data() {
        QTest::addColumn<int>("border");
        QTest::addColumn<int>("outer");
        QTest::addColumn<int>("inner");
        using B = BevelPanel::Bevel;
        // The enumerators travel through the data table as plain ints and are converted back in
        // the test.
        const int single = int(BevelPanel::Border::Single), none = int(BevelPanel::Border::None);
        QTest::newRow("main window's panels") << single << int(B::Raised) << int(B::None);
        QTest::newRow("about box's panel") << none << int(B::Lowered) << int(B::Raised);
        QTest::newRow("border and both bevels") << single << int(B::Raised) << int(B::Lowered);
    }
    void framesAreTheClassicOnes() {
        QFETCH(int, border);
        QFETCH(int, outer);
        QFETCH(int, inner);
        QWidget parent;
        // The parent owns the panel and deletes it on leaving the function, after a failed
        // comparison too.
        auto* panel = new BevelPanel(&parent, BevelPanel::Border(border), BevelPanel::Bevel(outer),
                                     BevelPanel::Bevel(inner));
        // The sides differ, so a frame that mixed up width and height would show.
        panel->setGeometry(0, 0, 23, 17);
        // Every role of its own colour, so that a pixel in the wrong colour shows.
        QPalette palette = panel->palette();
        const QPalette::ColorRole roles[] = {QPalette::Window, QPalette::Light,    QPalette::Dark,
                                             QPalette::Shadow, QPalette::Midlight, QPalette::Mid};
        // With six roles the components stay within 0 ... 255: the last one, i = 5, is 200, 105,
        // 35. An eighth role would ask for a red of 280.
        for (int i = 0; i < int(std::size(roles)); ++i)
            palette.setColor(roles[i], QColor(40 * i, 255 - 30 * i, 7 * i));
        panel->setPalette(palette);

        QImage expected(panel->size(), QImage::Format_RGB32);
        expected.fill(palette.color(QPalette::Window));
        {
            // The inner block ends the painter before the image is read.
            QPainter painter(&expected);
            QRect client = panel->rect();
            if (BevelPanel::Border(border) == BevelPanel::Border::Single) {
                qDrawWinPanel(&painter, client, palette, true);
                // The sunken border is two pixels wide on each side, so the 23 by 17 panel leaves
                // 19 by 13 for the bevels.
                client.adjust(2, 2, -2, -2);
            }
            for (int bevel : {outer, inner}) {
                if (BevelPanel::Bevel(bevel) != BevelPanel::Bevel::None)
                    qDrawShadePanel(&painter, client, palette,
                                    BevelPanel::Bevel(bevel) == BevelPanel::Bevel::Lowered, 1);
                // Each bevel takes one pixel per side: after a border and an outer bevel 17 by 11
                // are left, and the inner bevel is drawn along the edge of that.
                client.adjust(1, 1, -1, -1);
            }
        }
        // Both images are brought to the same format, so that the comparison is about colours
        // alone.
        const QImage drawn = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(drawn, expected);
    }
};

QTEST_MAIN(BevelPanelTest)
#include "bevel_panel_test.moc"
