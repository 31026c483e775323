/*
 * Translates a key press into a window action by physical key and modifiers, and a radio button's
 * number back into its function key. Both directions index the same selector table, so reordering
 * it changes both together.
 */
#include "keys/window_keys.h"

#include <QKeyEvent>

#include <cstddef>
#include <iterator>

#include "keys/virtual_keys.h"
#include "tambrit/key_codes.h"

namespace tambrit::window {
namespace {

constexpr int kFirstSelectorKey = 2;  // F2
constexpr int kMenuFunctionKey = 10;  // F10, with Shift

}  // namespace

WindowKey WindowKeyOfPress(const QKeyEvent& press) {
    const std::uint16_t physical = VirtualKeyOf(press);
    const Qt::KeyboardModifiers modifiers = press.modifiers();
    // Ctrl, Alt and the logo key make other chords, which the desktop or nobody takes.
    const bool chord = modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool shift = modifiers & Qt::ShiftModifier;

    if (!chord) {
        // Index 1 is F3 and yields radio button 5. An eighth table entry would claim F9 before the
        // check box test below.
        for (std::size_t i = 0; i < std::size(kSelectorsFromTheTop); ++i)
            if (physical == key::Function(kFirstSelectorKey + static_cast<int>(i)))
                return {WindowKey::Action::Selector, kSelectorsFromTheTop[i]};
        if (physical == key::Function(kCheckBoxFunctionKey)) return {WindowKey::Action::CheckBox};
        // Plain F10 falls through to None.
        if (physical == key::Menu || (shift && physical == key::Function(kMenuFunctionKey)))
            return {WindowKey::Action::ContextMenu};
    }
    // Shift is not tested, so Ctrl+Shift+R also copies; Ctrl+Alt+R does not.
    const bool controlOnly =
        (modifiers & Qt::ControlModifier) && !(modifiers & (Qt::AltModifier | Qt::MetaModifier));
    if (controlOnly && physical == key::Letter('R')) return {WindowKey::Action::CopyResult};
    return {};
}

int FunctionKeyOfSelector(int radioButton) {
    for (std::size_t i = 0; i < std::size(kSelectorsFromTheTop); ++i)
        if (kSelectorsFromTheTop[i] == radioButton) return kFirstSelectorKey + static_cast<int>(i);
    // Zero means the number is not in the table.
    return 0;
}

}  // namespace tambrit::window
