/*
 * Converts between UTF-8 strings and Qt's UTF-16 text on each call, caching nothing.
 */
#include "qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tambrit::window {

std::string QtClipboard::Text() {
    return QGuiApplication::clipboard()->text().toStdString();
}

// Replaces the clipboard's whole content, other formats included.
void QtClipboard::SetText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

}  // namespace tambrit::window
