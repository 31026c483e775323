/*
 * Builds a small fixed-size modal dialog with the program's icon, name, version line, a tagline
 * and a clickable contact address, and creates it only when first asked for. The constructor makes
 * and places every child widget and connects the link and the OK button; showing the dialog
 * afterwards only centres it, sets the focus and runs it. A click on the address goes out through
 * the Desktop reference given at construction, which must therefore outlive the dialog.
 */
#include "about.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include "accessibility.h"
#include "platform/desktop.h"
#include "widgets/bevel_panel.h"
#include "widgets/centre.h"
#include "widgets/link_label.h"
#include "widgets/program_icon.h"
#include "widgets/ui_font.h"

namespace tambrit::window {
namespace {

// The parent owns the new widget and deletes it with itself, so callers keep plain pointers. The
// object name is what findChild looks widgets up by.
template <typename Widget>
Widget* Make(QWidget* parent, const char* name) {
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = Make<QLabel>(parent, name);
    // Without this QLabel guesses the format, and text that looks like HTML would be rendered as
    // markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);  // text from the top, so an underline fits
    label->setText(text);
    return label;
}

}  // namespace

// CustomizeWindowHint drops the default window decorations, so only the title, system menu and
// close button listed here are asked for.
TAboutBox::TAboutBox(Desktop& desktop, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      desktop_(desktop) {
    InstallAccessibility();
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("О программе"));
    // Qualified because the member ProgramIcon, a label, hides the function of the same name
    // inside this class.
    setWindowIcon(window::ProgramIcon());
    setFont(UiFont(11));
    setFixedSize(298, 213);

    Panel1 = new BevelPanel(this, BevelPanel::Border::None, BevelPanel::Bevel::Lowered,
                            BevelPanel::Bevel::Raised);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 8, 281, 161);

    ProgramIcon = Make<QLabel>(Panel1, "ProgramIcon");
    ProgramIcon->setPixmap(ProgramPixmap());
    ProgramIcon->setScaledContents(true);
    Panel1->Place(ProgramIcon, {8, 8, 41, 41});

    ProductName = MakeLabel(Panel1, "ProductName", QStringLiteral("Тамбрит"));
    ProductName->setFont(UiFont(16, Weight::Bold));
    Panel1->Place(ProductName, {56, 8, 188, 20});

    // Sizes itself to its text, as the design's label does. The text is the design's own, its
    // version and date included: it does not follow the release (CMakeLists.txt), as the status
    // line and --version do.
    Version = MakeLabel(Panel1, "Version", QStringLiteral("Version V 0.5   09.11.2004"));
    Panel1->Place(Version, {72, 40, 126, 13});
    Version->adjustSize();

    Copyright =
        MakeLabel(Panel1, "Copyright", QStringLiteral("Считает часы, деньги, топливо и путь"));
    // Replaces the left alignment from MakeLabel. The label spans the panel's full width of 281
    // from x = 0, so the text is centred in the panel.
    Copyright->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel1->Place(Copyright, {0, 56, 281, 13});
    FitHeightToFont(*Copyright);

    Label2 = Make<LinkLabel>(Panel1, "Label2");
    QFont link = UiFont(11);
    link.setUnderline(true);
    Label2->setFont(link);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setText(ContactAddress());
    Panel1->Place(Label2, {80, 72, 153, 13});
    FitHeightToFont(*Label2);
    connect(Label2, &LinkLabel::clicked, this, &TAboutBox::Label2Click);

    OKButton = Make<QPushButton>(this, "OKButton");
    OKButton->setText(QStringLiteral("OK"));
    OKButton->setGeometry(111, 180, 75, 25);
    OKButton->setDefault(true);
    OKButton->setFocus(Qt::OtherFocusReason);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

QString TAboutBox::ContactAddress() {
    return QStringLiteral(TAMBRIT_CONTACT_ADDRESS);
}

// Blocks in exec() until the dialog is closed. The focus is set on each call because a reused
// dialog may have been left with it on the link.
void TAboutBox::ShowModal() {
    CentreOnScreen(*this);
    OKButton->setFocus(Qt::OtherFocusReason);  // Enter and Space press OK; Tab reaches the link
    exec();
}

void TAboutBox::Label2Click() {
    desktop_.OpenUrl(QUrl(QStringLiteral("mailto:") + ContactAddress()));
}

// There is no cancel button, so Escape closes nothing; Enter still presses OK.
void TAboutBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        // Returning here keeps the key from QDialog's own handler, which would reject the dialog.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// With no box ever shown the pointer is null and delete does nothing. Deleting a child also takes
// it off its parent's list, so a living parent won't delete it again.
AboutBoxOnDemand::~AboutBoxOnDemand() {
    delete box_.data();
}

// Later calls reuse the same box, so its widgets are built once while it exists.
void AboutBoxOnDemand::ShowModal() {
    if (!box_) box_ = new TAboutBox(desktop_, parent_);
    box_->ShowModal();
}

}  // namespace tambrit::window
