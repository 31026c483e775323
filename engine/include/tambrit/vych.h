// The arithmetic: the pending operator applied to the two operands by their quantities.
#pragma once

#include "tambrit/calc_state.h"

namespace tambrit {

// Sets ResultValue, UnitR and QuantityR from Operand1, Operand2, PendingOp, Quantity1, Quantity2,
// Unit2 and LastKey, except in the cases that change nothing. A sum or tariff multiplied by a
// time first becomes a tariff (Quantity1 and Unit1). Throws CalcFault at the failing step; what
// was stored before it stays stored.
void Vych(CalcState& state, bool stepwiseRounding);

}  // namespace tambrit
