/*
 * Passes requests on to the system: a modal error box, the locale's decimal separator and the
 * opening of a URL.
 */
#include "desktop.h"

#include <QDesktopServices>
#include <QLocale>
#include <QMessageBox>
#include <QUrl>

namespace tambrit::window {

void Desktop::ShowFault(QWidget* owner, const QString& title, const QString& message) {
    QMessageBox::critical(owner, title, message, QMessageBox::Ok);
}

// Falls back to a point, so the result is never empty.
QString Desktop::DecimalSeparator() {
    const QString separator = QLocale::system().decimalPoint();
    return separator.isEmpty() ? QStringLiteral(".") : separator;
}

void Desktop::OpenUrl(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

}  // namespace tambrit::window
