// User input as table data: mouse clicks on named controls and keys pressed and released where the
// focus is, the way the platform delivers them.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QTest>
#include <QWidget>

#include <cstdint>

struct Step {
    enum class Kind { Click, Key, NativeKey };
    Kind kind = Kind::Click;
    QString control;  // Click: the control's name
    int key = 0;      // Key, NativeKey: the Qt key
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QString text;                // NativeKey: the character the layout gives
    std::uint32_t scanCode = 0;  // NativeKey: the platform's native scan code
};
using Steps = QList<Step>;
Q_DECLARE_METATYPE(Steps)

inline Step Click(const char* control) {
    Step step;
    step.control = QString::fromLatin1(control);
    return step;
}
inline Step Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Step step;
    step.kind = Step::Kind::Key;
    step.key = key;
    step.modifiers = modifiers;
    return step;
}
inline Step Keypad(Qt::Key key) {
    return Key(key, Qt::KeypadModifier);
}
// A key whose character the Qt test keyboard does not know (a Cyrillic letter), with no native
// code.
inline Step CharacterKey(int key, const QString& text) {
    Step step;
    step.kind = Step::Kind::NativeKey;
    step.key = key;
    step.text = text;
    return step;
}
// A key as X11 and Wayland deliver it: the Qt key and character of the active layout, and the
// xkb keycode of the physical key.
inline Step XkbKey(int key, const QString& text, std::uint32_t keycode,
                   Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Step step;
    step.kind = Step::Kind::NativeKey;
    step.key = key;
    step.modifiers = modifiers;
    step.text = text;
    step.scanCode = keycode;
    return step;
}

// The widget that receives the keyboard, as the platform would choose it.
inline QWidget* KeyboardTarget(QWidget& window) {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus : &window;
}

inline void SendNativeKey(QWidget& window, const Step& step, QEvent::Type type) {
    QKeyEvent event(type, step.key, step.modifiers, step.scanCode, 0, 0, step.text);
    QApplication::sendEvent(KeyboardTarget(window), &event);
}

// Plays the steps on `window`; false when a named control does not exist.
inline bool Play(QWidget& window, const Steps& steps) {
    for (const Step& step : steps) {
        switch (step.kind) {
            case Step::Kind::Click: {
                auto* control = window.findChild<QWidget*>(step.control);
                if (!control) return false;
                QTest::mouseClick(control, Qt::LeftButton);
                break;
            }
            case Step::Kind::Key:
                QTest::keyClick(KeyboardTarget(window), static_cast<Qt::Key>(step.key),
                                step.modifiers);
                break;
            case Step::Kind::NativeKey:
                SendNativeKey(window, step, QEvent::KeyPress);
                SendNativeKey(window, step, QEvent::KeyRelease);
                break;
        }
    }
    return true;
}

// Typing a whole number on the main rows of the keyboard.
inline Steps Typed(const char* digits) {
    Steps steps;
    for (const char* c = digits; *c; ++c)
        steps << (*c == '.' ? Key(Qt::Key_Comma)
                            : Key(static_cast<Qt::Key>(Qt::Key_0 + (*c - '0'))));
    return steps;
}
