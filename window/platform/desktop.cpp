#include "platform/desktop.h"

#include <QDesktopServices>
#include <QLocale>
#include <QMessageBox>
#include <QUrl>

#include "platform/x11/keys_deferred_while_modal.h"

namespace tambrit::window {

void Desktop::ShowFault(QWidget* owner, const QString& title, const QString& message) {
    // Keys typed for the owner just before the box blocked it run once the box has closed.
    const KeysDeferredWhileModal deferred(owner);
    QMessageBox::critical(owner, title, message, QMessageBox::Ok);
}

QString Desktop::DecimalSeparator() {
    const QString separator = QLocale::system().decimalPoint();
    return separator.isEmpty() ? QStringLiteral(".") : separator;
}

void Desktop::OpenUrl(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

}  // namespace tambrit::window
