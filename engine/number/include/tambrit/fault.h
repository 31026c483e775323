// The calculator's faults: the three floating-point errors and a clipboard that cannot be opened,
// each with its exact message. They live with the number type, whose store and division raise the
// first three; the clipboard port raises the last.
#pragma once

#include <stdexcept>
#include <string_view>

namespace tambrit {

enum class FaultKind { DivisionByZero, InvalidOperation, Overflow, ClipboardUnavailable };

constexpr std::string_view FaultMessage(FaultKind kind) {
    switch (kind) {
        case FaultKind::DivisionByZero:
            return "Floating point division by zero";
        case FaultKind::InvalidOperation:
            return "Invalid floating point operation";
        case FaultKind::Overflow:
            return "Floating point overflow";
        case FaultKind::ClipboardUnavailable:
            return "Cannot open clipboard";
    }
    return "";
}

// Raised at the failing step; it abandons the rest of the event in progress. The window catches it
// at its event boundary and shows what() in a message box.
class CalcFault : public std::runtime_error {
  public:
    explicit CalcFault(FaultKind kind)
        : std::runtime_error(std::string(FaultMessage(kind))), kind_(kind) {}
    FaultKind kind() const noexcept { return kind_; }

  private:
    FaultKind kind_;
};

}  // namespace tambrit
