// The window's radio buttons by the quantity each selects, numbered as the window numbers them
// (RadioButton1 is "Время"): the tests' names for the clicks they make.
#pragma once

namespace tambrit::test_support {

enum Radio { kTime = 1, kSum, kFuel, kConsumption, kSpeed, kDistance, kNumber };

}  // namespace tambrit::test_support
