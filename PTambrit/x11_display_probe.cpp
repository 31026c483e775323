#include "x11_display_probe.h"

#include <xcb/xcb.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace tambrit::startup {
namespace {

struct Outcome {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    X11Probe probe = X11Probe::Silent;
};

X11Probe Connect(const std::string& name) {
    // Given somewhere to put the screen's number, xcb also checks that the server has that screen.
    int screen = 0;
    xcb_connection_t* xcb = xcb_connect(name.empty() ? nullptr : name.c_str(), &screen);
    const int error = xcb_connection_has_error(xcb);
    xcb_disconnect(xcb);
    if (error == 0) return X11Probe::Answers;
    return error == XCB_CONN_CLOSED_INVALID_SCREEN ? X11Probe::NoScreen : X11Probe::Refused;
}

}  // namespace

X11Probe ProbeX11Display(const std::string& name, std::chrono::milliseconds bound) {
    // The connection is made on a thread of its own, since xcb has no bound of its own on it;
    // a thread still waiting at the bound is left behind, and the program ends.
    auto outcome = std::make_shared<Outcome>();
    std::thread([outcome, name] {
        const X11Probe probe = Connect(name);
        const std::lock_guard lock(outcome->mutex);
        outcome->probe = probe;
        outcome->finished = true;
        outcome->done.notify_one();
    }).detach();
    std::unique_lock lock(outcome->mutex);
    outcome->done.wait_for(lock, bound, [&] { return outcome->finished; });
    return outcome->finished ? outcome->probe : X11Probe::Silent;
}

}  // namespace tambrit::startup
