// Key events as the calculator's key dispatch expects them: Windows virtual-key codes of the
// physical key, whatever the keyboard layout and whatever Shift does to the character.
//
// Windows delivers that code itself. X11 and Wayland deliver the xkb keycode of the physical key
// (the Linux evdev code plus 8), which a table turns into the code of the key at the same place.
// Where the platform gives neither, the Qt key and the keypad modifier stand in for it.
#pragma once

#include <QtCore/qnamespace.h>

#include <cstdint>

class QKeyEvent;

namespace tambrit::window {

// The virtual-key code of an xkb keycode (evdev + 8), or 0 for a keycode not in the table. The
// keypad's digit and decimal keys have one keycode whatever Num Lock does, so `qtKey` tells
// whether the key gave its digit or decimal point (Num Lock on) or a navigation key (off).
std::uint16_t VirtualKeyFromXkbKeycode(std::uint32_t keycode, int qtKey);

// The virtual-key code from the Qt key alone, or 0 for a key it does not know: the fallback for
// platforms that give no native code. Shifted characters of the main rows map back to their key
// ("*" to the 8 key, "+" to the "=" key); the letters of the Russian layout to the Latin letter on
// the same key.
std::uint16_t VirtualKeyFromQtKey(int qtKey, Qt::KeyboardModifiers modifiers);

// The virtual-key code of a key event as this platform delivers it; 0 when nothing is known.
std::uint16_t VirtualKeyOf(const QKeyEvent& event);

}  // namespace tambrit::window
