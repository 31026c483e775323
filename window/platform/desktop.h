// What the windows need from the desktop beyond their widgets: the message box that reports a
// fault, the regional settings' decimal separator and the shell that opens a link. Tests derive
// from it to watch these calls instead of blocking in a modal box or starting a mail program.
#pragma once

#include <QString>

class QUrl;
class QWidget;

namespace tambrit::window {

class Desktop {
  public:
    virtual ~Desktop() = default;

    // A modal message box over `owner` with an error icon and one OK button. Keys typed for the
    // owner that were still waiting when the box blocked it are handled after the box has closed
    // (on X11; platform/x11/keys_deferred_while_modal.cpp).
    virtual void ShowFault(QWidget* owner, const QString& title, const QString& message);

    // The decimal separator of the user's regional settings, "." when they give none.
    virtual QString DecimalSeparator();

    // Asks the system to open `url` with its default program; its answer is ignored.
    virtual void OpenUrl(const QUrl& url);
};

}  // namespace tambrit::window
