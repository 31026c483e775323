/*
 * Turns key presses into the engine's key codes and remembers each decision until the key's
 * release. Press() stores what KeyCodeOfPress() decided, and Take() hands it back and forgets it.
 */
#include "keys/typed_symbols.h"

#include <QKeyEvent>

#include <algorithm>

#include "keys/virtual_keys.h"
#include "tambrit/key_codes.h"

namespace tambrit::window {
namespace {

constexpr std::pair<char16_t, std::uint16_t> kSymbols[] = {
    {u'*', key::Multiply}, {u'+', key::Add},    {u'-', key::Subtract}, {u'/', key::Divide},
    {u'=', key::Equals},   {u'.', key::Period}, {u',', key::Comma},
};

bool IsDigitRow(std::uint16_t code) {
    return code >= key::Digit0 && code <= key::Digit9;
}
// The keypad's digits and operators; with Num Lock off its keys give the editing keys' codes,
// which type no symbol.
bool IsKeypad(std::uint16_t code) {
    // Relies on the codes from Keypad0 to Divide being one unbroken range.
    return code >= key::Keypad0 && code <= key::Divide;
}

// Zero means no symbol; text of no or several characters gives it too.
std::uint16_t SymbolCode(const QString& text) {
    if (text.size() != 1) return 0;
    for (const auto& [symbol, code] : kSymbols)
        if (text.front() == QChar(symbol)) return code;
    return 0;
}

}  // namespace

// The order of tests matters. Shift+8 typing "*" passes the digit test because Shift is held, and
// its text then gives 106; a plain 8 returns earlier with its digit code.
std::uint16_t KeyCodeOfPress(const QKeyEvent& press) {
    const std::uint16_t physical = VirtualKeyOf(press);
    const Qt::KeyboardModifiers modifiers = press.modifiers();
    if (modifiers & (Qt::ControlModifier | Qt::KeypadModifier)) return physical;
    if (IsKeypad(physical) || physical == key::C || physical == key::V) return physical;
    if (IsDigitRow(physical) && !(modifiers & Qt::ShiftModifier)) return physical;
    const std::uint16_t symbol = SymbolCode(press.text());
    return symbol ? symbol : physical;
}

// Scan codes fit in 32 bits, so setting bit 32 keeps a Qt key from matching one.
std::uint64_t HeldKeys::KeyOf(const QKeyEvent& event) {
    if (event.nativeScanCode() != 0) return event.nativeScanCode();
    return (std::uint64_t{1} << 32) | static_cast<std::uint32_t>(event.key());
}

void HeldKeys::Press(const QKeyEvent& press) {
    const std::uint64_t key = KeyOf(press);
    const HeldKey pressed{KeyCodeOfPress(press), WindowKeyOfPress(press)};
    const auto held = std::find_if(held_.begin(), held_.end(),
                                   [key](const auto& entry) { return entry.first == key; });
    // Replacing the entry keeps one per key, so a single release clears it.
    if (held != held_.end())
        held->second = pressed;  // a repeated press, or one whose release went to another window
    else
        held_.emplace_back(key, pressed);
}

HeldKey HeldKeys::Take(const QKeyEvent& release) {
    const std::uint64_t key = KeyOf(release);
    const auto held = std::find_if(held_.begin(), held_.end(),
                                   [key](const auto& entry) { return entry.first == key; });
    if (held == held_.end()) return {VirtualKeyOf(release), {}};
    const HeldKey pressed = held->second;
    held_.erase(held);
    return pressed;
}

}  // namespace tambrit::window
