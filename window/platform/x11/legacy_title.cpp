// Qt writes a window's title twice on X11: _NET_WM_NAME in UTF-8, and the legacy WM_NAME through
// Xlib in the encoding of the C library's locale. It hands Xlib UTF-8 bytes in either case, so
// under a locale that is not UTF-8 (LANG=C, an unknown locale) Xlib takes "Тамбрит" for Latin-1
// and stores mojibake as STRING; window managers and tools that read WM_NAME show garbage and
// cannot find the window by its name. Whenever Qt has written a title (the window is about to be
// shown, or its title changed), this copies _NET_WM_NAME into WM_NAME with the type UTF8_STRING,
// which Xlib's readers decode under every locale. The copy goes through Qt's own connection, so
// the X server receives it after Qt's own write.
#include "platform/x11/legacy_title.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <cstdint>
#include <cstring>

#include "platform/x11/xcb_reply.h"

namespace tambrit::window {
namespace {

xcb_atom_t InternAtom(xcb_connection_t* xcb, const char* name) {
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        xcb, xcb_intern_atom(xcb, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

class LegacyTitleWriter final : public QObject {
  public:
    LegacyTitleWriter(QApplication& application, xcb_connection_t* xcb)
        : QObject(&application),
          xcb_(xcb),
          netWmName_(InternAtom(xcb, "_NET_WM_NAME")),
          utf8String_(InternAtom(xcb, "UTF8_STRING")) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if ((event->type() == QEvent::Show || event->type() == QEvent::WindowTitleChange) &&
            watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && widget->testAttribute(Qt::WA_WState_Created))
                CopyTitle(static_cast<xcb_window_t>(widget->winId()));
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    void CopyTitle(xcb_window_t window) {
        Reply<xcb_get_property_reply_t> title(xcb_get_property_reply(
            xcb_, xcb_get_property(xcb_, 0, window, netWmName_, utf8String_, 0, 1u << 16),
            nullptr));
        if (!title || title->type != utf8String_) return;
        xcb_change_property(xcb_, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, utf8String_, 8,
                            static_cast<std::uint32_t>(xcb_get_property_value_length(title.get())),
                            xcb_get_property_value(title.get()));
        xcb_flush(xcb_);
    }

    xcb_connection_t* xcb_;
    xcb_atom_t netWmName_;
    xcb_atom_t utf8String_;
};

}  // namespace

void KeepLegacyTitlesInUtf8(QApplication& application) {
    auto* x11 = application.nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;
    application.installEventFilter(new LegacyTitleWriter(application, x11->connection()));
}

}  // namespace tambrit::window
