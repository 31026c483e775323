// The keys that work the window's own controls, beyond the key codes that every release hands to
// the engine: a keyboard user reaches with them what is otherwise reached only by mouse.
//
//   F2 ... F8   the quantity selectors, in their order on screen from the top
//   F9          the check box "пошаговое"
//   Ctrl+R      "Скопировать результат"
//   Menu key, Shift+F10   the context menu
//
// All of them by the physical key, so they are the same under every layout (Ctrl+R is Ctrl with
// the key that types "к" under the Russian layout). They act on the key's release, after the
// release has reached the engine as every release does.
#pragma once

class QKeyEvent;

namespace tambrit::window {

struct WindowKey {
    enum class Action { None, Selector, CheckBox, CopyResult, ContextMenu };
    Action action = Action::None;
    int radioButton = 0;  // for Selector: the designer number of the radio button, 1 to 7
};

// The radio buttons from the top of the window down: F2 chooses the first, F8 the last.
inline constexpr int kSelectorsFromTheTop[] = {1, 5, 6, 7, 2, 3, 4};

// The key that this press is, decided at the press as the key code is (typed_symbols.h).
WindowKey WindowKeyOfPress(const QKeyEvent& press);

// The function keys of the controls, by their number: 2 (F2) for radio button 1, and so on.
int FunctionKeyOfSelector(int radioButton);
inline constexpr int kCheckBoxFunctionKey = 9;

}  // namespace tambrit::window
