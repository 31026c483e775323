// Whether an X server serves a new connection, asked with a bound before the toolkit connects:
// the toolkit's own connection would wait for ever on a server that accepts the connection and
// never answers (a frozen server, a hung tunnel).
#pragma once

#include <chrono>
#include <string>

namespace tambrit::startup {

enum class X11Probe {
    Answers,   // the server accepted the connection and sent its setup
    NoScreen,  // it answered, but has no screen of the number that the display's name gives
    Silent,    // it accepted the connection and sent nothing within the bound
    Refused,   // no server behind the name, or it refused the connection
};

// Connects to the display of that name (DISPLAY when empty) and disconnects again.
X11Probe ProbeX11Display(const std::string& name, std::chrono::milliseconds bound);

}  // namespace tambrit::startup
