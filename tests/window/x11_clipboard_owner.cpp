// Another program on the X11 clipboard, for the window's clipboard tests. It takes the CLIPBOARD
// selection, prints "ready" once it owns it, answers as its mode says, and exits when another
// program takes the clipboard over.
//
//   x11_clipboard_owner silent                    never answers (a hung program)
//   x11_clipboard_owner image                     offers only image/png, refuses every text
//   x11_clipboard_owner text TEXT [DELAY_MS]      offers TEXT as UTF8_STRING, each answer late
//   x11_clipboard_owner typed TYPE TEXT           answers UTF8_STRING with TEXT in a property of
//                                                 the type TYPE (text/plain, image/png ...)
//   x11_clipboard_owner retarget TEXT             answers UTF8_STRING with TEXT, but its notify
//                                                 names the target TARGETS
//   x11_clipboard_owner chunks COUNT SIZE GAP_MS  offers COUNT chunks of SIZE digits "7" in an
//                                                 INCR transfer, each answer and chunk GAP_MS late
//   x11_clipboard_owner endless SIZE              an INCR transfer of chunks of SIZE digits that
//                                                 never ends, each chunk as soon as it is asked
//                                                 for (after 1 GiB it falls silent, so that a
//                                                 reader without a bound fails a test rather than
//                                                 the machine)
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Options {
    std::string mode;
    std::string text;
    unsigned delayMs = 0;
    std::string type;  // typed: the property type of the answer
    unsigned count = 0;
    unsigned size = 0;
    bool endless = false;
};

// What the endless transfer sends before it falls silent.
constexpr std::uint64_t kEndlessLimit = std::uint64_t{1} << 30;

xcb_atom_t Atom(xcb_connection_t* xcb, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        xcb, xcb_intern_atom(xcb, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

void Sleep(unsigned ms) {
    if (ms > 0) usleep(ms * 1000);
}

class Owner {
  public:
    Owner(xcb_connection_t* xcb, xcb_window_t window, Options options)
        : xcb_(xcb), window_(window), options_(std::move(options)) {
        clipboard_ = Atom(xcb, "CLIPBOARD");
        targets_ = Atom(xcb, "TARGETS");
        utf8_ = Atom(xcb, "UTF8_STRING");
        incr_ = Atom(xcb, "INCR");
        png_ = Atom(xcb, "image/png");
        typed_ = options_.type.empty() ? utf8_ : Atom(xcb, options_.type.c_str());
    }

    bool TakeClipboard() {
        xcb_set_selection_owner(xcb_, window_, clipboard_, XCB_CURRENT_TIME);
        xcb_get_selection_owner_reply_t* reply =
            xcb_get_selection_owner_reply(xcb_, xcb_get_selection_owner(xcb_, clipboard_), nullptr);
        const bool owned = reply && reply->owner == window_;
        std::free(reply);
        return owned;
    }

    // Serves requests until the clipboard is taken over or the connection ends.
    void Run() {
        while (xcb_generic_event_t* event = xcb_wait_for_event(xcb_)) {
            const int type = event->response_type & 0x7f;
            bool done = false;
            if (type == XCB_SELECTION_CLEAR)
                done = true;
            else if (type == XCB_SELECTION_REQUEST)
                Answer(reinterpret_cast<const xcb_selection_request_event_t&>(*event));
            else if (type == XCB_PROPERTY_NOTIFY)
                NextChunk(reinterpret_cast<const xcb_property_notify_event_t&>(*event));
            std::free(event);
            if (done) return;
        }
    }

  private:
    void Answer(const xcb_selection_request_event_t& request) {
        if (options_.mode == "silent") return;
        Sleep(options_.delayMs);
        const bool text = options_.mode != "image";
        const bool whole =
            options_.mode == "text" || options_.mode == "typed" || options_.mode == "retarget";
        const xcb_atom_t offered = text ? utf8_ : png_;
        xcb_atom_t property = request.property;
        xcb_atom_t notified = request.target;
        if (request.target == targets_) {
            const xcb_atom_t list[] = {targets_, offered};
            Put(request.requestor, property, XCB_ATOM_ATOM, 32, 2, list);
        } else if (request.target == offered && whole) {
            Put(request.requestor, property, typed_, 8, options_.text.size(), options_.text.data());
            if (options_.mode == "retarget") notified = targets_;
        } else if (request.target == offered && !whole && text) {
            const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_change_window_attributes(xcb_, request.requestor, XCB_CW_EVENT_MASK, &events);
            // A lower bound of the size, as INCR announces it.
            const std::uint32_t total =
                options_.endless ? options_.size : options_.count * options_.size;
            Put(request.requestor, property, incr_, 32, 1, &total);
            transfer_ = {request.requestor, property, 0};
        } else if (request.target == offered) {
            const char png[] = "\x89PNG\r\n\x1a\n";
            Put(request.requestor, property, png_, 8, sizeof png - 1, png);
        } else {
            property = XCB_ATOM_NONE;  // refused
        }
        xcb_selection_notify_event_t notify{};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request.time;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = notified;
        notify.property = property;
        xcb_send_event(xcb_, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&notify));
        xcb_flush(xcb_);
    }

    // The reader deletes the property to ask for the next chunk; an empty chunk ends the text.
    void NextChunk(const xcb_property_notify_event_t& change) {
        if (change.window != transfer_.window || change.atom != transfer_.property ||
            change.state != XCB_PROPERTY_DELETE)
            return;
        if (options_.endless ? transfer_.sent * options_.size >= kEndlessLimit
                             : transfer_.sent > options_.count)
            return;
        Sleep(options_.delayMs);
        if (chunk_.size() != options_.size) chunk_.assign(options_.size, '7');
        const bool last = !options_.endless && transfer_.sent == options_.count;
        Put(transfer_.window, transfer_.property, utf8_, 8, last ? 0 : chunk_.size(),
            chunk_.data());
        ++transfer_.sent;
        xcb_flush(xcb_);
    }

    void Put(xcb_window_t window, xcb_atom_t property, xcb_atom_t type, std::uint8_t format,
             std::size_t units, const void* data) {
        xcb_change_property(xcb_, XCB_PROP_MODE_REPLACE, window, property, type, format,
                            static_cast<std::uint32_t>(units), data);
    }

    struct Transfer {
        xcb_window_t window = XCB_NONE;
        xcb_atom_t property = XCB_ATOM_NONE;
        std::uint64_t sent = 0;  // chunks written so far, the empty one included
    };

    xcb_connection_t* xcb_;
    xcb_window_t window_;
    Options options_;
    xcb_atom_t clipboard_, targets_, utf8_, incr_, png_, typed_;
    Transfer transfer_;
    std::string chunk_;
};

bool ParseOptions(int argc, char** argv, Options& options) {
    if (argc < 2) return false;
    options.mode = argv[1];
    if (options.mode == "silent" || options.mode == "image") return argc == 2;
    if (options.mode == "text" && (argc == 3 || argc == 4)) {
        options.text = argv[2];
        if (argc == 4) options.delayMs = static_cast<unsigned>(std::atoi(argv[3]));
        return true;
    }
    if (options.mode == "typed" && argc == 4) {
        options.type = argv[2];
        options.text = argv[3];
        return true;
    }
    if (options.mode == "retarget" && argc == 3) {
        options.text = argv[2];
        return true;
    }
    if (options.mode == "endless" && argc == 3) {
        options.size = static_cast<unsigned>(std::atoi(argv[2]));
        options.endless = options.size > 0;
        return options.endless;
    }
    if (options.mode == "chunks" && argc == 5) {
        options.count = static_cast<unsigned>(std::atoi(argv[2]));
        options.size = static_cast<unsigned>(std::atoi(argv[3]));
        options.delayMs = static_cast<unsigned>(std::atoi(argv[4]));
        return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(
            stderr,
            "usage: %s silent | image | text TEXT [DELAY_MS] | typed TYPE TEXT | retarget TEXT"
            " | chunks COUNT SIZE GAP_MS | endless SIZE\n",
            argv[0]);
        return 2;
    }
    int screenNumber = 0;
    xcb_connection_t* xcb = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(xcb)) {
        std::fprintf(stderr, "%s: cannot connect to the X server\n", argv[0]);
        return 1;
    }
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(xcb));
    for (int n = 0; n < screenNumber; ++n)
        xcb_screen_next(&screen);
    const xcb_window_t window = xcb_generate_id(xcb);
    xcb_create_window(xcb, XCB_COPY_FROM_PARENT, window, screen.data->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen.data->root_visual, 0, nullptr);

    Owner owner(xcb, window, options);
    if (!owner.TakeClipboard()) {
        std::fprintf(stderr, "%s: could not take the clipboard\n", argv[0]);
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    owner.Run();
    xcb_disconnect(xcb);
    return 0;
}
