// What keeps the window from being read, said in one line each at start, after the application
// object exists: the toolkit draws nothing readable at a scale below 1, and without a font that
// writes Russian every caption is a row of boxes. The window opens all the same.
#pragma once

#include <string>
#include <vector>

namespace tambrit::startup {

std::vector<std::string> ReadabilityMessages();

}  // namespace tambrit::startup
