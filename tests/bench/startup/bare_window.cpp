// The yardstick of the start-up benchmark: the plain Qt 6 widgets program with as many controls as
// the calculator's window (six labels, eighteen push buttons, seven radio buttons) in the same
// typeface and sizes, laid out the ordinary way with layouts. It does nothing else.
#include <QApplication>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// The calculator's typeface, named directly: its cost of loading is the same in both programs.
QFont Font(int pixelHeight, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setFont(Font(11, false));

    auto* rows = new QVBoxLayout(&window);
    auto* display = new QGridLayout;
    rows->addLayout(display);
    for (int row = 0; row < 3; ++row) {
        auto* name = new QLabel(row == 0 ? QStringLiteral("время") : QString());
        auto* line = new QLabel(row == 0 ? QStringLiteral("`") : QString());
        name->setFont(Font(13, true));
        line->setFont(Font(13, true));
        line->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        display->addWidget(name, row, 0);
        display->addWidget(line, row, 1);
    }

    auto* keys = new QHBoxLayout;
    rows->addLayout(keys);
    auto* buttons = new QGridLayout;
    keys->addLayout(buttons);
    const char* captions[] = {"1", "2", "3",     "-", "*", "Стир.", "4", "5", "6",
                              "+", "/", "Очис.", "7", "8", ",",     "=", "9", "0"};
    for (int n = 0; n < 18; ++n) {
        auto* button = new QPushButton(QString::fromUtf8(captions[n]));
        button->setFont(Font(n == 5 || n == 11 ? 11 : 13, true));
        buttons->addWidget(button, n / 6, n % 6);
    }
    auto* radios = new QVBoxLayout;
    keys->addLayout(radios);
    const char* quantities[] = {"Время", "Скорость", "Расстояние", "Число",
                                "Сумма", "Топливо",  "Расход"};
    for (const char* quantity : quantities)
        radios->addWidget(new QRadioButton(QString::fromUtf8(quantity)));

    window.show();
    return QApplication::exec();
}
