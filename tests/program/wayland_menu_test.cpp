// The main window on a Wayland compositor (wayland_menu_test.sh starts one): a program cannot keep
// its window above the others there, so the context menu has no "Поверх всех окон"; the rest of
// the menu stands as everywhere.
#include <QGuiApplication>
#include <QMenu>
#include <QTest>

#include "window_fixture.h"

class WaylandMenuTest : public QObject, WindowFixture<> {
    Q_OBJECT
  public:
    WaylandMenuTest() : WindowFixture<>(ShownUntil::Exposed) {}

  private slots:
    void init() { Start(); }
    void cleanup() { Finish(); }

    void noStayOnTopItem() {
        QVERIFY(QGuiApplication::platformName().startsWith(QLatin1String("wayland")));
        auto* menu = Control<QMenu>("PopupMenu1");
        QVERIFY(menu);
        QStringList shown;
        for (QAction* action : menu->actions())
            if (action->isVisible())
                shown << (action->isSeparator() ? QStringLiteral("-") : action->text());
        QCOMPARE(shown, (QStringList{"Вставить значение из буфера", "&Скопировать в буфер",
                                     "Скопировать результат", "-", "-", "О программе"}));
        QVERIFY(!Form().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }
};

QTEST_MAIN(WaylandMenuTest)
#include "wayland_menu_test.moc"
