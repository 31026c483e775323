// Qt drops every key event meant for a window that a modal window blocks, before any event filter
// of the application sees it. The fault box is modal, and when it follows a wait (the clipboard's
// owner is waited for up to the bounds of a read) the keys the user typed meanwhile are already
// queued for the main window: the box's own event loop would drop them all. On X11 each event on
// Qt's connection passes the native event filters first, so the presses and releases for the main
// window are copied there and taken out of Qt's way. When the box has closed, every copy goes back
// to the window through the X server (SendEvent with no event mask reaches the window's creator,
// this program), behind whatever Qt has already queued, and Qt handles it as a typed key: it masks
// off the bit that marks a sent event and translates the key by the keymap with the modifiers the
// event carries, those held when the key was typed. Keys typed into the box itself (Enter closes
// it) reach the box's own window and are left alone.
//
// On other platforms nothing is held back. On Wayland a silent clipboard owner makes Qt give up
// and return no text rather than fail, so no fault box follows a wait there; keys typed in the
// moment before a fault box opens would be dropped there too, since the check is in Qt's
// platform-independent part (not tried on Wayland).
#include "platform/x11/keys_deferred_while_modal.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace tambrit::window {

class KeysDeferredWhileModal::Filter final : public QAbstractNativeEventFilter {
  public:
    Filter(QWidget& window, xcb_connection_t* xcb)
        : window_(&window), id_(static_cast<xcb_window_t>(window.internalWinId())), xcb_(xcb) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    ~Filter() override {
        QCoreApplication::instance()->removeNativeEventFilter(this);
        if (held_.empty() || !window_) return;
        for (const xcb_key_press_event_t& key : held_)
            xcb_send_event(xcb_, 0, id_, XCB_EVENT_MASK_NO_EVENT,
                           reinterpret_cast<const char*>(&key));
        xcb_flush(xcb_);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const int type = event->response_type & ~0x80;
        if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) return false;
        // A key release has the same layout as a press.
        const auto* key = static_cast<const xcb_key_press_event_t*>(message);
        if (key->event != id_) return false;
        held_.push_back(*key);
        return true;
    }

  private:
    QPointer<QWidget> window_;
    xcb_window_t id_;
    xcb_connection_t* xcb_;
    std::vector<xcb_key_press_event_t> held_;
};

KeysDeferredWhileModal::KeysDeferredWhileModal(QWidget* window) {
    if (!window || QGuiApplication::platformName() != QLatin1String("xcb")) return;
    window = window->window();
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !window->internalWinId()) return;
    filter_ = std::make_unique<Filter>(*window, x11->connection());
}

KeysDeferredWhileModal::~KeysDeferredWhileModal() = default;

}  // namespace tambrit::window
