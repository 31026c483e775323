// The one list of CalcState's fields, by name and member, in declared order. The replay driver's
// writer, the scenario checker, the invariant checker and the window tests iterate it, so adding or
// renaming a field is one edit here (and the struct's), and a field missing from the list stops the
// build.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>

#include "tambrit/calc_state.h"

namespace tambrit {

template <class T>
struct StateField {
    std::string_view name;
    T CalcState::*member;
};

template <class T>
constexpr StateField<T> Field(std::string_view name, T CalcState::*member) {
    return {name, member};
}

// clang-format off
inline constexpr std::tuple kStateFields{
    Field("PointEntered", &CalcState::PointEntered),
    Field("OpLatch",      &CalcState::OpLatch),
    Field("Stage",        &CalcState::Stage),
    Field("PendingOp",    &CalcState::PendingOp),
    Field("FracDigits",   &CalcState::FracDigits),
    Field("LastKey",      &CalcState::LastKey),
    Field("EntryText",    &CalcState::EntryText),
    Field("ShownEntry",   &CalcState::ShownEntry),
    Field("Quantity",     &CalcState::Quantity),
    Field("Quantity1",    &CalcState::Quantity1),
    Field("Quantity2",    &CalcState::Quantity2),
    Field("QuantityR",    &CalcState::QuantityR),
    Field("Unit1",        &CalcState::Unit1),
    Field("Unit2",        &CalcState::Unit2),
    Field("UnitR",        &CalcState::UnitR),
    Field("LastDigit",    &CalcState::LastDigit),
    Field("Operand1",     &CalcState::Operand1),
    Field("Operand2",     &CalcState::Operand2),
    Field("ResultValue",  &CalcState::ResultValue),
};
// clang-format on

inline constexpr std::size_t kStateFieldCount = std::tuple_size_v<decltype(kStateFields)>;

// Calls visit(field) for every field in order; field.name and s.*field.member give name and value.
template <class Visit>
constexpr void ForEachStateField(Visit&& visit) {
    std::apply([&](const auto&... field) { (visit(field), ...); }, kStateFields);
}

inline constexpr std::array<std::string_view, kStateFieldCount> kStateFieldNames =
    std::apply([](const auto&... field) { return std::array{field.name...}; }, kStateFields);

// The position of a field in the list; a name that is not a field does not compile where it is
// used in a constant expression.
consteval std::size_t StateFieldIndex(std::string_view name) {
    for (std::size_t i = 0; i < kStateFieldNames.size(); ++i)
        if (kStateFieldNames[i] == name) return i;
    throw "not a field of CalcState";
}

namespace detail {

// Converts to anything: counts the members of an aggregate by how many it can be built from.
struct AnyMember {
    template <class T>
    operator T() const;
};

template <class T, class... Members>
consteval std::size_t AggregateMemberCount() {
    if constexpr (requires { T{Members{}..., AnyMember{}}; })
        return AggregateMemberCount<T, Members..., AnyMember>();
    else
        return sizeof...(Members);
}

}  // namespace detail

static_assert(detail::AggregateMemberCount<CalcState>() == kStateFieldCount,
              "every field of CalcState must be in kStateFields");

}  // namespace tambrit
