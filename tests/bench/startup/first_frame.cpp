// first_frame PROGRAM [ARGS...]: starts PROGRAM on the X display of $DISPLAY and prints, on one
// line, the milliseconds from its start to the first drawing on one of its windows, its resident
// memory in KiB at that moment and the processor time its threads had taken by then (in
// milliseconds, which a busy machine disturbs less than the elapsed time), then ends it.
//
// Every top-level window gets a damage watch as soon as the server reports its creation, long
// before it can be mapped and painted. There is no window manager under the virtual server and
// toolkits create their windows with no background, so mapping draws nothing: the first damage is
// the program's own first frame. Damage on a window that another process owns (its _NET_WM_PID),
// as on a display that something else uses too, is passed over.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "first_frame: %s\n", what);
    std::exit(1);
}

long ResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// The time on a processor of all the program's threads, from the scheduler's statistics.
double ProcessorMs(pid_t pid) {
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    double ns = 0;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double onCpu = 0;
        if (schedstat >> onCpu) ns += onCpu;
    }
    return ns / 1e6;
}

// The process that owns `window` by its _NET_WM_PID property, or 0.
std::uint32_t OwnerPid(xcb_connection_t* x, xcb_atom_t netWmPid, xcb_window_t window) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        x, xcb_get_property(x, 0, window, netWmPid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    std::uint32_t pid = 0;
    if (reply && xcb_get_property_value_length(reply) == 4)
        pid = *static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
    std::free(reply);
    return pid;
}

struct EventFree {
    void operator()(xcb_generic_event_t* e) const { std::free(e); }
};
using Event = std::unique_ptr<xcb_generic_event_t, EventFree>;

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) Fail("usage: first_frame PROGRAM [ARGS...]");

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) Fail("cannot open the display");
    fcntl(xcb_get_file_descriptor(x), F_SETFD, FD_CLOEXEC);  // not handed to the program
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (!damage || !damage->present) Fail("the X server has no DAMAGE extension");
    std::free(xcb_damage_query_version_reply(
        x, xcb_damage_query_version(x, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, 11, "_NET_WM_PID"), nullptr);
    if (!atom) Fail("cannot look up _NET_WM_PID");
    const xcb_atom_t netWmPid = atom->atom;
    std::free(atom);
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_request_check(x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &mask));

    pid_t pid = 0;
    const Clock::time_point start = Clock::now();
    if (posix_spawnp(&pid, argv[1], nullptr, nullptr, argv + 1, environ) != 0)
        Fail("cannot start the program");

    const Clock::time_point deadline = start + std::chrono::seconds(20);
    double firstFrameMs = -1;
    while (firstFrameMs < 0) {
        Event event(xcb_poll_for_event(x));
        if (!event) {
            if (xcb_connection_has_error(x)) Fail("lost the display");
            if (waitpid(pid, nullptr, WNOHANG) == pid) Fail("the program ended before it drew");
            if (Clock::now() > deadline) {
                kill(pid, SIGTERM);
                Fail("the program drew no window in 20 s");
            }
            pollfd readable{xcb_get_file_descriptor(x), POLLIN, 0};
            poll(&readable, 1, 100);
            continue;
        }
        const std::uint8_t type = event->response_type & 0x7F;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event.get());
            xcb_damage_create(x, xcb_generate_id(x), created->window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(x);
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
            const Clock::time_point drawn = Clock::now();
            const auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event.get());
            if (OwnerPid(x, netWmPid, notify->drawable) == static_cast<std::uint32_t>(pid))
                firstFrameMs = std::chrono::duration<double, std::milli>(drawn - start).count();
        }
    }
    const long rss = ResidentKiB(pid);
    const double processorMs = ProcessorMs(pid);
    std::printf("%.3f %ld %.3f\n", firstFrameMs, rss, processorMs);

    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(x);
    return 0;
}
