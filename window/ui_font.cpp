/*
 * Chooses the interface's font family once and builds each font from it at a size in pixels.
 */
#include "ui_font.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
#include <QWidget>

namespace tambrit::window {

QString UiFontFamily() {
    // The search runs at the first call only, which must come after the application object exists,
    // since the font database needs it.
    static const QString family = [] {
        const QStringList preferred = {
            QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
            QStringLiteral("Arial"),         QStringLiteral("Liberation Sans"),
            QStringLiteral("Nimbus Sans"),   QStringLiteral("Helvetica"),
            QStringLiteral("FreeSans"),
        };
        for (const QString& name : preferred)
            if (QFontDatabase::hasFamily(name)) return name;
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

QFont UiFont(int pixelHeight, Weight weight) {
    QFont font(UiFontFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(weight == Weight::Bold);
    return font;
}

void FitHeightToFont(QWidget& control) {
    const int lineHeight = control.fontMetrics().height();
    // Resizing keeps the top left corner, so the control grows downwards; its font must be set
    // before this call.
    if (control.height() < lineHeight) control.resize(control.width(), lineHeight);
}

}  // namespace tambrit::window
