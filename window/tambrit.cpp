#include "tambrit.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

#include <exception>
#include <optional>

#include "accessibility.h"
#include "keys/window_keys.h"
#include "platform/desktop.h"
#include "platform/stay_on_top.h"
#include "widgets/bevel_panel.h"
#include "widgets/caption_fit.h"
#include "widgets/centre.h"
#include "widgets/coloured_button.h"
#include "widgets/engine_radio_button.h"
#include "widgets/one_line_status_bar.h"
#include "widgets/program_icon.h"
#include "widgets/ui_font.h"

namespace tambrit::window {
namespace {

// The status bar's one fixed line, with the version of CMakeLists.txt.
const char kStatusLine[] = "Версия " TAMBRIT_VERSION " · сделано командой «Тамбрит»";

struct Place {
    int left, top, width, height;
    QRect Rect() const { return {left, top, width, height}; }
};

struct LabelDesign {
    Place place;
    bool onDisplay;  // Label1..Label3 in Panel1; Label4..Label6 beside it, sized to their text
};
constexpr LabelDesign kLabels[] = {
    {{1, 1, 203, 19}, true}, {{1, 20, 203, 19}, true}, {{1, 39, 203, 19}, true},
    {{9, 9, 46, 16}, false}, {{1, 25, 5, 16}, false},  {{1, 41, 5, 16}, false},
};

// The focusable controls of Panel2 in their tab order: push buttons (by number), the radio buttons
// (by number) and the check box.
enum class Kind { Button, Radio, CheckBox };
struct ControlDesign {
    Kind kind;
    int number;
    const char* caption;  // radio buttons take theirs from the engine's quantity table
    Place place;
};
constexpr ControlDesign kPanel2Controls[] = {
    {Kind::Button, 1, "1", {8, 8, 25, 25}},
    {Kind::Button, 2, "2", {40, 8, 25, 25}},
    {Kind::Button, 3, "3", {72, 8, 25, 25}},
    {Kind::Button, 4, "4", {8, 42, 25, 25}},
    {Kind::Button, 10, "0", {40, 112, 57, 25}},
    {Kind::Button, 9, "9", {8, 112, 25, 25}},
    {Kind::Button, 8, "8", {40, 78, 25, 25}},
    {Kind::Button, 7, "7", {8, 78, 25, 25}},
    {Kind::Button, 6, "6", {72, 42, 25, 25}},
    {Kind::Button, 5, "5", {40, 42, 25, 25}},
    {Kind::Button, 11, ",", {72, 78, 25, 25}},
    {Kind::Button, 12, "/", {152, 42, 41, 25}},
    {Kind::Button, 13, "*", {152, 8, 41, 25}},
    {Kind::Button, 14, "-", {105, 8, 41, 25}},
    {Kind::Button, 15, "+", {105, 42, 41, 25}},
    {Kind::Button, 16, "=", {104, 78, 89, 25}},
    {Kind::Radio, 1, nullptr, {209, 35, 75, 17}},
    {Kind::Radio, 2, nullptr, {209, 99, 65, 17}},
    {Kind::Radio, 3, nullptr, {209, 115, 65, 17}},
    {Kind::Radio, 4, nullptr, {209, 131, 65, 17}},
    {Kind::CheckBox, 1, "пошаговое", {104, 108, 81, 21}},
    {Kind::Button, 17, "Стир.", {200, 8, 41, 25}},
    {Kind::Button, 18, "Очис.", {248, 8, 41, 25}},
    {Kind::Radio, 5, nullptr, {209, 51, 80, 17}},
    {Kind::Radio, 6, nullptr, {209, 67, 80, 17}},
    {Kind::Radio, 7, nullptr, {209, 83, 75, 17}},
};

// The operators, "=", erase and clear have red captions; erase and clear a smaller font.
bool IsRedButton(int number) {
    return number >= 12;
}
bool IsSmallButton(int number) {
    return number >= 17;
}

// A display line is a fixed-width, right-aligned label: only its end can be seen. An entry can be
// megabytes long (a paste), and laying such a text out on every key would stall the window, so a
// display line gets only its last characters, far more than the line can show.
QString DisplayTail(const std::string& text) {
    constexpr std::size_t kShown = 1024;
    if (text.size() <= kShown) return QString::fromStdString(text);
    std::size_t from = text.size() - kShown;
    while (from < text.size() && (static_cast<unsigned char>(text[from]) & 0xC0) == 0x80)
        ++from;  // start on a whole UTF-8 character
    return QString::fromUtf8(text.data() + from, static_cast<qsizetype>(text.size() - from));
}

QString Designer(const char* kind, int number) {
    return QString::fromLatin1(kind) + QString::number(number);
}

// The tooltip of a control that a function key works (keys/window_keys.h).
QString KeyTip(int functionKey) {
    return QStringLiteral("Клавиша F%1").arg(functionKey);
}

}  // namespace

// Runs one engine event at the window's event boundary. A CalcFault abandons the event: the window
// shows what the engine left and reports the fault's message; any other exception is a bug and
// stops the program, since none may cross Qt's event loop. Returns whether the event completed.
template <typename Event>
bool TForm1::RunEvent(Event&& event) {
    std::optional<QString> fault;
    try {
        event();
    } catch (const CalcFault& error) {
        fault = QString::fromUtf8(error.what());
    } catch (const std::exception& error) {
        qFatal("Tambrit: unexpected error in an event: %s", error.what());
    }
    Mirror();
    if (fault) desktop_.ShowFault(this, ApplicationTitle(), *fault);
    return !fault;
}

TForm1::TForm1(Desktop& desktop, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      desktop_(desktop),
      calc_(clipboard_, aboutBox_) {
    InstallAccessibility();
    MarkAsFrame(*this);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(ApplicationTitle());
    setWindowIcon(ProgramIcon());
    setFont(UiFont(11));
    setFixedSize(312, 243);
    CreateControls();
    CreateContextMenu();
    DescribeMainWindow(*this);
    FormCreate();
    CentreOnScreen(*this);
}

TForm1::~TForm1() = default;

// The engine has set its initial state while it was constructed; the window takes the regional
// settings' separator and shows the design picture.
void TForm1::FormCreate() {
    ReadDecimalSeparator();
    Mirror();
}

void TForm1::CreateControls() {
    // Label4..Label6 come first so that the display panel covers them where a long name reaches it.
    for (int n = 4; n <= 6; ++n) {
        auto* label = new QLabel(this);
        label->setGeometry(kLabels[n - 1].place.Rect());
        labels_[static_cast<std::size_t>(n - 1)] = label;
    }

    Panel1 = new BevelPanel(this, BevelPanel::Border::Single, BevelPanel::Bevel::Raised);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(96, 0, 209, 63);
    for (int n = 1; n <= 3; ++n) {
        auto* label = new QLabel(Panel1);
        Panel1->Place(label, kLabels[n - 1].place.Rect());
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The display lines stand on the light background of text fields.
        QPalette light = label->palette();
        light.setColor(QPalette::Window, light.color(QPalette::Base));
        light.setColor(QPalette::WindowText, light.color(QPalette::Text));
        label->setPalette(light);
        label->setAutoFillBackground(true);
        labels_[static_cast<std::size_t>(n - 1)] = label;
    }
    for (int n = 1; n <= 6; ++n) {
        QLabel* label = labels_[static_cast<std::size_t>(n - 1)];
        label->setObjectName(Designer("Label", n));
        label->setTextFormat(Qt::PlainText);
        label->setFont(UiFont(13, Weight::Bold));
    }

    StatusBar1 = new OneLineStatusBar(QString::fromUtf8(kStatusLine), this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setGeometry(0, 224, 312, 19);

    Panel2 = new BevelPanel(this, BevelPanel::Border::Single, BevelPanel::Bevel::Raised);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(8, 72, 297, 153);

    Label7 = new QLabel(Panel2);
    Label7->setObjectName(QStringLiteral("Label7"));
    Panel2->Place(Label7, {122, 126, 58, 13});
    SetTextToFit(*Label7, QStringLiteral("округление"), UiFont(11), Label7->width());
    FitHeightToFont(*Label7);

    // Created in tab order, which is Qt's focus chain.
    for (const ControlDesign& design : kPanel2Controls) {
        const QString caption = QString::fromUtf8(design.caption);
        const int n = design.number;
        switch (design.kind) {
            case Kind::Button: {
                auto* button = IsRedButton(n) ? new ColouredButton(QString(), Qt::red, Panel2)
                                              : new QPushButton(Panel2);
                button->setObjectName(Designer("Button", n));
                // A clicked button keeps the focus, also where the platform would not give it.
                button->setFocusPolicy(Qt::StrongFocus);
                Panel2->Place(button, design.place.Rect());
                SetCaptionToFit(*button, caption, UiFont(IsSmallButton(n) ? 11 : 13, Weight::Bold));
                connect(button, &QPushButton::clicked, this,
                        [this, n] { RunEvent([this, n] { calc_.ButtonClick(n); }); });
                buttons_[static_cast<std::size_t>(n - 1)] = button;
                break;
            }
            case Kind::Radio: {
                auto* radio = new EngineRadioButton(Panel2);
                radio->setObjectName(Designer("RadioButton", n));
                Panel2->Place(radio, design.place.Rect());
                SetCaptionToFit(*radio,
                                QString::fromStdString(calc_.Controls().RadioButton(n).Caption),
                                UiFont(11));
                radio->setToolTip(KeyTip(FunctionKeyOfSelector(n)));
                connect(radio, &QAbstractButton::clicked, this,
                        [this, n] { RunEvent([this, n] { calc_.RadioClick(n); }); });
                radios_[static_cast<std::size_t>(n - 1)] = radio;
                break;
            }
            case Kind::CheckBox:
                CheckBox1 = new QCheckBox(Panel2);
                CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
                CheckBox1->setFocusPolicy(Qt::StrongFocus);
                Panel2->Place(CheckBox1, design.place.Rect());
                SetCaptionToFit(*CheckBox1, caption, UiFont(11));
                CheckBox1->setToolTip(KeyTip(kCheckBoxFunctionKey));
                connect(CheckBox1, &QCheckBox::toggled, this, [this](bool ticked) {
                    RunEvent([this, ticked] { calc_.SetCheckBox1(ticked); });
                });
                break;
        }
    }
    Label7->lower();  // "округление" stands under "пошаговое", partly behind the check box
    Button16 = buttons_[15];
    Button16->setDefault(true);

    // Every release reaches Edit1KeyUp, wherever the focus is; a right click on a disabled control
    // still opens the context menu.
    installEventFilter(this);
    for (QWidget* control : buttons_)
        control->installEventFilter(this);
    for (QWidget* control : radios_)
        control->installEventFilter(this);
    CheckBox1->installEventFilter(this);
}

void TForm1::CreateContextMenu() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N3 = PopupMenu1->addAction(QStringLiteral("Вставить значение из буфера"));
    N2 = PopupMenu1->addAction(QStringLiteral("&Скопировать в буфер"));
    copyResult_ = PopupMenu1->addAction(QStringLiteral("Скопировать результат"));
    clipboardSeparator_ = PopupMenu1->addSeparator();
    // The window's own items stand between the two separators: a tape's item first, then this.
    stayOnTop_ = PopupMenu1->addAction(QStringLiteral("Поверх всех окон"));
    N4 = PopupMenu1->addSeparator();
    N1 = PopupMenu1->addAction(QStringLiteral("О программе"));
    N3->setObjectName(QStringLiteral("N3"));
    N2->setObjectName(QStringLiteral("N2"));
    copyResult_->setObjectName(QStringLiteral("CopyResult"));
    clipboardSeparator_->setObjectName(QStringLiteral("ClipboardSeparator"));
    stayOnTop_->setObjectName(QStringLiteral("StayOnTop"));
    N4->setObjectName(QStringLiteral("N4"));
    N1->setObjectName(QStringLiteral("N1"));

    // The menu shows Ctrl+R beside its item; the window acts on the key's release itself
    // (ActOnWindowKey), so the shortcut works only inside the open menu.
    copyResult_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    copyResult_->setShortcutContext(Qt::WidgetShortcut);
    copyResult_->setShortcutVisibleInContextMenu(true);
    copyResult_->setEnabled(false);
    stayOnTop_->setCheckable(true);
    stayOnTop_->setVisible(CanKeepAboveOthers());

    connect(N3, &QAction::triggered, this, &TForm1::N3Click);
    connect(N2, &QAction::triggered, this, &TForm1::N2Click);
    connect(copyResult_, &QAction::triggered, this, &TForm1::CopyResultClick);
    connect(stayOnTop_, &QAction::toggled, this, &TForm1::StayOnTopClick);
    connect(N1, &QAction::triggered, this, &TForm1::N1Click);
}

void TForm1::ReadDecimalSeparator() {
    calc_.SetDecimalSeparator(desktop_.DecimalSeparator().toStdString());
}

bool TForm1::Edit1KeyUp(std::uint16_t key) {
    // A fault abandons the rest of the handler, the move of the focus included.
    if (!RunEvent([this, key] { calc_.Edit1KeyUp(key); })) return false;
    CheckBox1->setFocus(Qt::OtherFocusReason);
    return true;
}

void TForm1::N1Click() {
    RunEvent([this] { calc_.N1Click(); });
}

void TForm1::N2Click() {
    RunEvent([this] { calc_.N2Click(); });
}

void TForm1::N3Click() {
    RunEvent([this] { calc_.N3Click(); });
}

void TForm1::CopyResultClick() {
    RunEvent([this] { calc_.CopyResult(); });
}

// The window is kept above the others until the program ends or the item is cleared; nothing is
// saved for the next start.
void TForm1::StayOnTopClick(bool above) {
    KeepAboveOthers(*this, above);
}

void TForm1::PopupMenu1Popup(const QPoint& globalPos) {
    if (RunEvent([this] { calc_.PopupMenu1Popup(); })) PopupMenu1->popup(globalPos);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            heldKeys_.Press(static_cast<const QKeyEvent&>(*event));
            return KeyDown(*watched, static_cast<const QKeyEvent&>(*event));
        case QEvent::KeyRelease:
            return KeyUp(static_cast<const QKeyEvent&>(*event));
        case QEvent::ContextMenu:
            // The Menu key and Shift+F10 open the menu on their release (ActOnWindowKey); the
            // request that some platforms make of their own at the press is dropped.
            if (static_cast<const QContextMenuEvent&>(*event).reason() ==
                QContextMenuEvent::Keyboard)
                return true;
            // A disabled control passes no mouse event on to the window, so the right click on a
            // radio button the stage does not offer opens the menu here.
            if (watched != this && !static_cast<QWidget*>(watched)->isEnabled()) {
                PopupMenu1Popup(static_cast<const QContextMenuEvent&>(*event).globalPos());
                return true;
            }
            return false;
        default:
            return QWidget::eventFilter(watched, event);
    }
}

// Enter clicks the focused push button, or else the default button "=", as it goes down; Space
// presses and toggles nothing. Every other press keeps its usual meaning (Tab and the arrows move
// the focus).
bool TForm1::KeyDown(QObject& receiver, const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!(key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
                auto* focused = qobject_cast<QPushButton*>(&receiver);
                (focused ? focused : Button16)->click();
            }
            return true;
        case Qt::Key_Space:
            return true;
        default:
            return false;
    }
}

// Each release is handled here and nowhere else, so no control acts on it as well. A held key
// repeats its press but is released once. The key's code was decided at its press, and so was
// the window's own key it is, which acts once the release has reached the engine.
bool TForm1::KeyUp(const QKeyEvent& key) {
    if (key.isAutoRepeat()) return true;
    const HeldKey released = heldKeys_.Take(key);
    if (Edit1KeyUp(released.code)) ActOnWindowKey(released.windowKey);
    return true;
}

// A function key does what a click on its control does, and nothing while the control is
// disabled; the focus stays on the check box, where the release has put it. Ctrl+R is the menu's
// "Скопировать результат", the Menu key and Shift+F10 open the menu at the focus.
void TForm1::ActOnWindowKey(const WindowKey& key) {
    switch (key.action) {
        case WindowKey::Action::None:
            return;
        case WindowKey::Action::Selector:
            radios_[static_cast<std::size_t>(key.radioButton - 1)]->click();
            return;
        case WindowKey::Action::CheckBox:
            CheckBox1->click();
            return;
        case WindowKey::Action::CopyResult:
            CopyResultClick();
            return;
        case WindowKey::Action::ContextMenu:
            PopupMenu1Popup(KeyboardMenuPlace());
            return;
    }
}

// Where a menu opened from the keyboard stands: at the lower left corner of the control with the
// focus, as the desktop's own menus do.
QPoint TForm1::KeyboardMenuPlace() const {
    const QWidget* anchor = focusWidget() ? focusWidget() : this;
    return anchor->mapToGlobal(QPoint(0, anchor->height()));
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
    PopupMenu1Popup(event->globalPos());
    event->accept();
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) RunEvent([this] { ReadDecimalSeparator(); });
    QWidget::changeEvent(event);
}

// Copies the engine's control data into the widgets. Signals are blocked so that no change made
// here reaches the engine as a user's action.
void TForm1::Mirror() {
    const FormControls& controls = calc_.Controls();
    for (int n = 1; n <= 6; ++n) {
        QLabel* label = labels_[static_cast<std::size_t>(n - 1)];
        const std::string& text = controls.Label(n);
        const QString shown =
            kLabels[n - 1].onDisplay ? DisplayTail(text) : QString::fromStdString(text);
        if (shown == label->text()) continue;
        if (kLabels[n - 1].onDisplay) {
            label->setText(shown);
        } else {
            // A quantity-name line ends where the display panel begins.
            SetTextToFit(*label, shown, UiFont(13, Weight::Bold), Panel1->x() - label->x());
            label->adjustSize();
        }
    }
    for (int n = 1; n <= 7; ++n) {
        const RadioButtonData& data = controls.RadioButton(n);
        EngineRadioButton* radio = radios_[static_cast<std::size_t>(n - 1)];
        const QSignalBlocker blocker(radio);
        if (const QString caption = QString::fromStdString(data.Caption); caption != radio->text())
            SetCaptionToFit(*radio, caption, UiFont(11));
        radio->setEnabled(data.Enabled);
        radio->setChecked(data.Checked);
        // Tab enters the group at its selected button, as radio groups do.
        radio->setFocusPolicy(data.Checked ? Qt::StrongFocus : Qt::ClickFocus);
    }
    {
        const QSignalBlocker blocker(CheckBox1);
        CheckBox1->setChecked(controls.CheckBox1);
    }
    N3->setEnabled(controls.N3Enabled);
    N2->setEnabled(controls.N2Enabled);
    copyResult_->setEnabled(controls.CopyResultEnabled);
}

}  // namespace tambrit::window
