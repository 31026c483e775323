// The calculator's own symbols typed on the main keyboard. A laptop has no keypad, so its user
// types "*" as Shift+8, "+" as Shift with "=", and under other layouts "/" or "-" somewhere else
// again; the key's physical code would enter a digit or equals instead. A main-keyboard key whose
// press types one of the symbols stands for the symbol; every other key keeps its physical code
// (virtual_keys.h).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "keys/window_keys.h"

class QKeyEvent;

namespace tambrit::window {

// The key code that a key press stands for:
// - "*" 106, "+" 107, "-" 109, "/" 111, "=" 187, "." 190 and "," 188 where the press types that
//   character with the modifiers held at the press;
// - the physical code otherwise, and always with Ctrl held (it types no character), on the keypad,
//   for the digit row without Shift (so it enters digits under every layout) and for C and V
//   (copy and paste by their place).
std::uint16_t KeyCodeOfPress(const QKeyEvent& press);

// What a held key pressed as: the code for the engine, and the window's own key (window_keys.h).
struct HeldKey {
    std::uint16_t code = 0;
    WindowKey windowKey;
};

// What each held key pressed as, until its release. The calculator acts on the release, and by
// then the modifiers may have changed: a fast typist lets go of Shift before the 8.
class HeldKeys {
  public:
    void Press(const QKeyEvent& press);

    // The code decided at the key's press; the physical code for a key whose press was not seen
    // here (it went down in another window).
    std::uint16_t Release(const QKeyEvent& release) { return Take(release).code; }

    // The code and the window's key decided at the key's press; for a key whose press was not
    // seen here, its physical code and no window key.
    HeldKey Take(const QKeyEvent& release);

  private:
    // A key by its native scan code, or by its Qt key on platforms that give no native code.
    static std::uint64_t KeyOf(const QKeyEvent& event);

    std::vector<std::pair<std::uint64_t, HeldKey>> held_;  // a handful at most
};

}  // namespace tambrit::window
