// The eight quantities: their name texts, selector captions and unit symbols.
//
// The state holds quantities and units as these exact texts, and every rule compares texts, so a
// quantity field and its unit field may disagree. This table is the only copy of the texts. The
// lookups below compare a text with the table's, whose lengths are known wherever they are built
// in, so that each compare is a length test and a load or two.
#pragma once

#include <array>
#include <string_view>

namespace tambrit {

enum class QuantityKind { Time, Sum, Tariff, Fuel, Consumption, Speed, Distance, Number };

struct QuantityInfo {
    QuantityKind kind;
    std::string_view name;     // held in the quantity fields: "время"
    std::string_view caption;  // the radio button's caption: "Время"
    std::string_view unit;     // held in the unit fields and shown after a value
    int radioButton;           // 1 to 7; sum and tariff share RadioButton2
};

inline constexpr std::array<QuantityInfo, 8> kQuantities{{
    {QuantityKind::Time, "время", "Время", "`", 1},
    {QuantityKind::Sum, "сумма", "Сумма", "р", 2},
    {QuantityKind::Tariff, "тариф", "Тариф", "р/ч", 2},
    {QuantityKind::Fuel, "топливо", "Топливо", "л", 3},
    {QuantityKind::Consumption, "расход", "Расход", "л/ч", 4},
    {QuantityKind::Speed, "скорость", "Скорость", "км/ч", 5},
    {QuantityKind::Distance, "расстояние", "Расстояние", "км", 6},
    {QuantityKind::Number, "число", "Число", " ", 7},
}};

constexpr const QuantityInfo& Info(QuantityKind kind) {
    return kQuantities[static_cast<std::size_t>(kind)];
}
constexpr std::string_view NameOf(QuantityKind kind) {
    return Info(kind).name;
}
constexpr std::string_view UnitOf(QuantityKind kind) {
    return Info(kind).unit;
}
constexpr std::string_view CaptionOf(QuantityKind kind) {
    return Info(kind).caption;
}

// The time symbol, the grave accent (character code 96).
inline constexpr std::string_view kTimeSymbol = UnitOf(QuantityKind::Time);

// The entry whose name text is `name`, or nullptr.
constexpr const QuantityInfo* FindByName(std::string_view name) {
    for (const auto& q : kQuantities)
        if (q.name == name) return &q;
    return nullptr;
}

// The entry whose unit symbol is `unit`, or nullptr.
constexpr const QuantityInfo* FindByUnit(std::string_view unit) {
    for (const auto& q : kQuantities)
        if (q.unit == unit) return &q;
    return nullptr;
}

// The unit symbol of the quantity named `name`; empty for a text that names none.
constexpr std::string_view UnitOfName(std::string_view name) {
    const QuantityInfo* q = FindByName(name);
    return q ? q->unit : std::string_view{};
}

constexpr bool Is(std::string_view text, QuantityKind kind) {
    return text == NameOf(kind);
}
constexpr bool IsUnit(std::string_view text, QuantityKind kind) {
    return text == UnitOf(kind);
}

}  // namespace tambrit
