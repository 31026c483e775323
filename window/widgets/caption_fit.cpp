#include "widgets/caption_fit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "widgets/ui_font.h"

namespace tambrit::window {
namespace {

// Below this a caption is no longer readable; a caption cut at it is a fault of the design.
constexpr int kSmallestPixelSize = 7;

// The style's own element for a control's caption area.
QStyle::SubElement ContentsElement(const QAbstractButton& control) {
    if (qobject_cast<const QRadioButton*>(&control)) return QStyle::SE_RadioButtonContents;
    if (qobject_cast<const QCheckBox*>(&control)) return QStyle::SE_CheckBoxContents;
    return QStyle::SE_PushButtonContents;
}

// The fixed widths were measured in the design's typeface, the Fusion style's frames and
// indicators, and unscaled pixels: there every caption and name fits whole at its designed size
// (the caption tests check it in every state of the window), so measuring them again would only
// slow the start and each change of a name. A scaled screen hints the glyphs at other sizes, whose
// widths need not scale alike.
bool FitsByDesign(const QFont& design) {
    return design.family() == UiFontFamily() && IsDesignTypeface(design.family()) &&
           QApplication::style()->name() == u"fusion" && qApp->devicePixelRatio() == 1.0;
}

}  // namespace

int CaptionRoom(const QAbstractButton& control) {
    QStyleOptionButton option;
    option.initFrom(&control);
    option.text = control.text();
    option.icon = control.icon();
    option.iconSize = control.iconSize();
    const QRect contents =
        control.style()->subElementRect(ContentsElement(control), &option, &control);
    // A push button centres its caption in its contents; the other two start it at the left of
    // theirs and the widget's edge cuts it off.
    const int right =
        qobject_cast<const QPushButton*>(&control) ? contents.right() : control.rect().right();
    return right - contents.left() + 1;
}

QFont FontToFit(const QFont& design, const QString& text, int room) {
    // The design font itself first: measuring it resolves the font the control will draw with.
    if (QFontMetrics(design).size(0, text).width() <= room) return design;
    QFont font = design;
    for (int size = design.pixelSize() - 1; size > kSmallestPixelSize; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).size(0, text).width() <= room) return font;
    }
    font.setPixelSize(kSmallestPixelSize);
    return font;
}

void SetTextToFit(QLabel& label, const QString& text, const QFont& design, int room) {
    label.setText(text);
    label.setFont(FitsByDesign(design) ? design : FontToFit(design, text, room));
}

void SetCaptionToFit(QAbstractButton& control, const QString& text, const QFont& design) {
    control.setText(text);
    // The room does not depend on the font: the styles' frames and indicators have fixed sizes.
    control.setFont(FitsByDesign(design) ? design : FontToFit(design, text, CaptionRoom(control)));
}

}  // namespace tambrit::window
