/*
 * Prefers the code of the typed symbol over that of the physical key for a few operators and
 * punctuation marks. HeldKeys stores the code at the press and returns it at the release, when the
 * modifiers may differ: Shift+8 typing "*" is stored as 106, and its release gives 106 even if
 * Shift went up first.
 */
#include "typed_symbols.h"

#include <QKeyEvent>

#include <algorithm>

#include "virtual_keys.h"

namespace tambrit::window {
namespace {

// The main row's "-" becomes 109, the keypad's code, instead of its physical 189.
constexpr std::pair<char16_t, std::uint16_t> kSymbols[] = {
    {u'*', 106}, {u'+', 107}, {u'-', 109}, {u'/', 111}, {u'=', 187}, {u'.', 190}, {u',', 188},
};

constexpr std::uint16_t kKeyC = 67;
constexpr std::uint16_t kKeyV = 86;

bool IsDigitRow(std::uint16_t code) {
    return code >= 48 && code <= 57;
}
// The keypad's digits and operators; with Num Lock off its keys give the editing keys' codes,
// which type no symbol.
bool IsKeypad(std::uint16_t code) {
    return code >= 96 && code <= 111;
}

std::uint16_t SymbolCode(const QString& text) {
    if (text.size() != 1) return 0;
    for (const auto& [symbol, code] : kSymbols)
        if (text.front() == QChar(symbol)) return code;
    return 0;
}

}  // namespace

std::uint16_t KeyCodeOfPress(const QKeyEvent& press) {
    const std::uint16_t physical = VirtualKeyOf(press);
    const Qt::KeyboardModifiers modifiers = press.modifiers();
    if (modifiers & (Qt::ControlModifier | Qt::KeypadModifier)) return physical;
    if (IsKeypad(physical) || physical == kKeyC || physical == kKeyV) return physical;
    // An unshifted digit key stays a digit even where the layout types a symbol with it.
    if (IsDigitRow(physical) && !(modifiers & Qt::ShiftModifier)) return physical;
    const std::uint16_t symbol = SymbolCode(press.text());
    return symbol ? symbol : physical;
}

std::uint64_t HeldKeys::KeyOf(const QKeyEvent& event) {
    if (event.nativeScanCode() != 0) return event.nativeScanCode();
    // Bit 32 lies above every 32-bit scan code, so a Qt key can never match an entry stored by
    // scan code.
    return (std::uint64_t{1} << 32) | static_cast<std::uint32_t>(event.key());
}

void HeldKeys::Press(const QKeyEvent& press) {
    const std::uint64_t key = KeyOf(press);
    const std::uint16_t code = KeyCodeOfPress(press);
    const auto held = std::find_if(held_.begin(), held_.end(),
                                   [key](const auto& entry) { return entry.first == key; });
    if (held != held_.end())
        held->second = code;  // a repeated press, or one whose release went to another window
    else
        held_.emplace_back(key, code);
}

std::uint16_t HeldKeys::Release(const QKeyEvent& release) {
    const std::uint64_t key = KeyOf(release);
    const auto held = std::find_if(held_.begin(), held_.end(),
                                   [key](const auto& entry) { return entry.first == key; });
    // No press is on record for this key, so its physical code is returned.
    if (held == held_.end()) return VirtualKeyOf(release);
    const std::uint16_t code = held->second;
    held_.erase(held);
    return code;
}

}  // namespace tambrit::window
