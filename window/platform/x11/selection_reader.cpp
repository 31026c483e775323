// How the clipboard is read on X11, and why not through Qt.
//
// The X11 clipboard is a conversation with the program that owns it. The reader asks the X server
// to convert the CLIPBOARD selection to a target (ConvertSelection); the server passes the request
// on to the owner, which writes the text into a property of the reader's window and then sends
// SelectionNotify. A long text comes in chunks (INCR): the reader deletes the property, the owner
// writes the next chunk, and an empty chunk ends the text. Qt's clipboard holds this conversation
// on the GUI thread and waits up to 5 s for each of its steps, with no setting to shorten it, so an
// owner that never answers freezes the window for seconds and then reads as "no text".
//
// This reader has its own connection to the X server and a small unmapped window that receives the
// answer, and it waits with poll() on that connection's socket alone. Qt's event queue is not
// touched: key presses that arrive meanwhile stay in Qt's queue and are handled afterwards, in
// order, and no nested event loop runs them early. Two bounds keep the wait short. One is on
// silence: every answer and every chunk from the owner starts it again, and an owner that sends
// nothing for it is given up. The other is on the whole read, in time from the request and in
// size: an owner that keeps sending chunks without end, or a byte at a time, is given up there,
// and what it had sent is freed at once. A paste of megabytes comes in well within both. After
// either the connection is closed, so that a late answer cannot pass for the next one. Where the
// server has no room for this connection, the clipboard is not read at all: Qt's own reading would
// wait on a silent owner for seconds.
//
// Targets asked for, in turn: UTF8_STRING, then STRING (Latin-1). A refusal is an answer, so an
// owner that holds no text (an image) reads as no text at once, and so does an answer in a
// property that is not of a text type or a notification that names another target. TARGETS is not
// asked first: it would cost one more round trip to the owner on every paste and tells nothing a
// refusal does not.
#include "platform/x11/selection_reader.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <QString>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/x11/xcb_reply.h"

namespace tambrit::window {
namespace {

using Clock = std::chrono::steady_clock;

// A property is read in pieces of this many 32-bit units (4 MB).
constexpr std::uint32_t kPieceUnits = 1u << 20;

// Waits for the next event of the connection until `deadline`; null when none came in time or
// the connection broke.
Reply<xcb_generic_event_t> WaitForEvent(xcb_connection_t* xcb, Clock::time_point deadline) {
    for (;;) {
        if (xcb_generic_event_t* event = xcb_poll_for_event(xcb))
            return Reply<xcb_generic_event_t>(event);
        if (xcb_connection_has_error(xcb)) return nullptr;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return nullptr;
        pollfd socket{xcb_get_file_descriptor(xcb), POLLIN, 0};
        if (poll(&socket, 1, static_cast<int>(left.count())) < 0 && errno != EINTR) return nullptr;
    }
}

enum class Answer { Text, NoText, Silent, GivenUp };

// How a property was taken.
enum class Taken { Whole, TooLong, Failed };

}  // namespace

struct X11SelectionReader::Connection {
    xcb_connection_t* xcb = nullptr;
    xcb_window_t window = XCB_NONE;
    xcb_atom_t clipboard = XCB_ATOM_NONE;
    xcb_atom_t utf8String = XCB_ATOM_NONE;
    xcb_atom_t incr = XCB_ATOM_NONE;
    xcb_atom_t text = XCB_ATOM_NONE;       // TEXT
    xcb_atom_t textPlain = XCB_ATOM_NONE;  // text/plain
    xcb_atom_t property = XCB_ATOM_NONE;   // where the owner puts its answer

    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        if (xcb) xcb_disconnect(xcb);  // also destroys the window
    }

    // Connects to the display of that name (DISPLAY when empty); false when that fails.
    bool Open(const std::string& display) {
        int screenNumber = 0;
        xcb = xcb_connect(display.empty() ? nullptr : display.c_str(), &screenNumber);
        if (xcb_connection_has_error(xcb)) return false;
        xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(xcb));
        for (int n = 0; n < screenNumber && screen.rem > 0; ++n)
            xcb_screen_next(&screen);
        if (screen.rem <= 0) return false;

        window = xcb_generate_id(xcb);
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;  // the chunks of INCR
        xcb_create_window(xcb, XCB_COPY_FROM_PARENT, window, screen.data->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &events);

        const std::array<const char*, 6> names = {
            "CLIPBOARD", "UTF8_STRING", "INCR", "TEXT", "text/plain", "TAMBRIT_CLIPBOARD_TEXT"};
        std::array<xcb_intern_atom_cookie_t, names.size()> cookies{};
        for (std::size_t n = 0; n < names.size(); ++n)
            cookies[n] = xcb_intern_atom(xcb, 0, static_cast<std::uint16_t>(std::strlen(names[n])),
                                         names[n]);
        const std::array<xcb_atom_t*, names.size()> atoms = {&clipboard, &utf8String, &incr,
                                                             &text,      &textPlain,  &property};
        for (std::size_t n = 0; n < names.size(); ++n) {
            Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(xcb, cookies[n], nullptr));
            if (!reply) return false;
            *atoms[n] = reply->atom;
        }
        return true;
    }

    bool SomeoneOwnsClipboard() {
        Reply<xcb_get_selection_owner_reply_t> reply(
            xcb_get_selection_owner_reply(xcb, xcb_get_selection_owner(xcb, clipboard), nullptr));
        return reply && reply->owner != XCB_NONE;
    }

    bool IsText(xcb_atom_t type) const {
        return type == utf8String || type == XCB_ATOM_STRING || type == text || type == textPlain;
    }

    // Appends the whole value of the answer property to `bytes` and deletes the property, which
    // asks the owner of an INCR transfer for its next chunk. TooLong, before it is read, when the
    // value would make `bytes` longer than `limit`; Failed when the server did not reply.
    Taken TakeProperty(xcb_atom_t& type, std::string& bytes, std::size_t limit) {
        for (std::uint32_t offset = 0;;) {
            Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
                xcb,
                xcb_get_property(xcb, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, offset,
                                 kPieceUnits),
                nullptr));
            if (!reply) return Taken::Failed;
            type = reply->type;
            const auto length =
                static_cast<std::size_t>(std::max(0, xcb_get_property_value_length(reply.get())));
            if (length + reply->bytes_after > limit - std::min(limit, bytes.size()))
                return Taken::TooLong;
            bytes.append(static_cast<const char*>(xcb_get_property_value(reply.get())), length);
            if (reply->bytes_after == 0 || length == 0) break;
            offset += static_cast<std::uint32_t>(length / 4);
        }
        xcb_delete_property(xcb, window, property);
        xcb_flush(xcb);
        return Taken::Whole;
    }

    // Asks the owner for the clipboard as `target` and waits while it keeps sending: its text and
    // the text's type, no text (a refusal, or an answer that is not text), silence for
    // `bounds.silence`, or a transfer still going at `end` or past `bounds.bytes`.
    Answer Convert(xcb_atom_t target, const SelectionBounds& bounds, Clock::time_point end,
                   xcb_atom_t& type, std::string& bytes) {
        xcb_delete_property(xcb, window, property);
        xcb_convert_selection(xcb, window, clipboard, target, property, XCB_CURRENT_TIME);
        xcb_flush(xcb);
        const auto nextDeadline = [&] { return std::min(Clock::now() + bounds.silence, end); };
        const auto take = [&](std::string& into) -> std::optional<Answer> {
            switch (TakeProperty(type, into, bounds.bytes)) {
                case Taken::Whole:
                    return std::nullopt;
                case Taken::TooLong:
                    return Answer::GivenUp;
                case Taken::Failed:
                    return Answer::Silent;
            }
            return Answer::Silent;
        };
        bool chunked = false;
        auto deadline = nextDeadline();
        while (Reply<xcb_generic_event_t> event = WaitForEvent(xcb, deadline)) {
            switch (event->response_type & 0x7f) {
                case XCB_SELECTION_NOTIFY: {
                    const auto& notify =
                        reinterpret_cast<const xcb_selection_notify_event_t&>(*event);
                    if (chunked || notify.requestor != window || notify.selection != clipboard)
                        break;
                    if (notify.property == XCB_ATOM_NONE || notify.target != target)
                        return Answer::NoText;
                    if (const auto failed = take(bytes)) return *failed;
                    if (type != incr) return IsText(type) ? Answer::Text : Answer::NoText;
                    chunked = true;  // the deletion in TakeProperty has asked for the first chunk
                    // Storage for all that the bound lets come, at once: its pages are taken only
                    // as the chunks fill them, the text is never copied as it grows, and a block
                    // this large comes from the system and goes back to it when freed, where the
                    // blocks of a growing text would stay with the C library for later.
                    bytes.clear();
                    bytes.reserve(bounds.bytes);
                    deadline = nextDeadline();
                    break;
                }
                case XCB_PROPERTY_NOTIFY: {
                    const auto& change =
                        reinterpret_cast<const xcb_property_notify_event_t&>(*event);
                    if (!chunked || change.window != window || change.atom != property ||
                        change.state != XCB_PROPERTY_NEW_VALUE)
                        break;
                    const std::size_t before = bytes.size();
                    if (const auto failed = take(bytes)) return *failed;
                    if (bytes.size() == before) return Answer::Text;  // the empty chunk: the end
                    if (!IsText(type)) return Answer::NoText;
                    deadline = nextDeadline();
                    break;
                }
                default:
                    break;  // errors and other events say nothing about this answer
            }
        }
        // Nothing came before the deadline, or the connection broke.
        return Clock::now() >= end ? Answer::GivenUp : Answer::Silent;
    }
};

X11SelectionReader::X11SelectionReader(std::string display, SelectionBounds bounds)
    : display_(std::move(display)), bounds_(bounds) {}

X11SelectionReader::~X11SelectionReader() = default;

SelectionText X11SelectionReader::ReadClipboard() {
    const auto end = Clock::now() + bounds_.total;
    if (!connection_) {
        connection_ = std::make_unique<Connection>();
        if (!connection_->Open(display_)) {
            connection_.reset();
            return {SelectionText::Status::NoConnection, {}};
        }
    }
    Connection& c = *connection_;
    if (!c.SomeoneOwnsClipboard()) return {SelectionText::Status::NoText, {}};

    for (const xcb_atom_t target : {c.utf8String, xcb_atom_t{XCB_ATOM_STRING}}) {
        xcb_atom_t type = XCB_ATOM_NONE;
        std::string bytes;
        const Answer answer = c.Convert(target, bounds_, end, type, bytes);
        if (answer == Answer::NoText) continue;
        if (answer == Answer::Text) {
            if (type == XCB_ATOM_STRING)
                return {SelectionText::Status::Text,
                        QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()))
                            .toStdString()};
            return {SelectionText::Status::Text, std::move(bytes)};
        }
        // What came is freed on the way out, before the fault is shown.
        connection_.reset();
        return {answer == Answer::Silent ? SelectionText::Status::OwnerSilent
                                         : SelectionText::Status::GivenUp,
                {}};
    }
    return {SelectionText::Status::NoText, {}};
}

}  // namespace tambrit::window
