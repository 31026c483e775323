#include "widgets/ui_font.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
#include <QWidget>

#include <iterator>

namespace tambrit::window {
namespace {

// The typefaces in order of preference: the first is installed with the program and has the
// proportions the fixed caption widths were measured in; the others share them.
constexpr const char16_t* kPreferredFamilies[] = {
    u"Liberation Sans", u"Arial", u"Nimbus Sans", u"Helvetica", u"FreeSans",
};

// "Nimbus Sans [urw]" names the family "Nimbus Sans" of the foundry urw.
QStringView WithoutFoundry(QStringView family) {
    const qsizetype bracket = family.indexOf(u" [");
    return bracket < 0 || !family.endsWith(u']') ? family : family.first(bracket);
}

QString ChooseFamily() {
    // One pass over the font database's list: asking for each family in turn costs a lookup each.
    const QStringList installed = QFontDatabase::families();
    const QString* best = nullptr;
    auto bestRank = std::size(kPreferredFamilies);
    for (const QString& family : installed) {
        const QStringView name = WithoutFoundry(family);
        for (std::size_t rank = 0; rank < bestRank; ++rank) {
            if (name.compare(QStringView(kPreferredFamilies[rank]), Qt::CaseInsensitive) == 0) {
                best = &family;
                bestRank = rank;
                break;
            }
        }
        if (bestRank == 0) break;
    }
    if (best) return *best;
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

}  // namespace

QString UiFontFamily() {
    static const QString family = ChooseFamily();
    return family;
}

bool IsDesignTypeface(const QString& family) {
    return WithoutFoundry(family).compare(QStringView(kPreferredFamilies[0]),
                                          Qt::CaseInsensitive) == 0;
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
    if (control.height() < lineHeight) control.resize(control.width(), lineHeight);
}

}  // namespace tambrit::window
