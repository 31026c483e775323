// The about box: product name, version, a notice line and the contact address, which opens the
// user's mail program. Created hidden at start-up and shown modally from F1 and the context menu.
#pragma once

#include <QDialog>

#include "tambrit/ports.h"

class QLabel;
class QPushButton;

namespace tambrit::window {

class BevelPanel;
class Desktop;
class LinkLabel;

class TAboutBox final : public QDialog, public AboutBoxPort {
    Q_OBJECT
  public:
    TAboutBox(Desktop& desktop, QWidget* parent = nullptr);

    // The contact address, fixed when the program is built.
    static QString ContactAddress();

    // Centred on the screen, modal; returns when the user closes it. The result is not needed.
    void ShowModal() override;

    // Opens "mailto:" and the contact address through the system; the dialog stays open.
    void Label2Click();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    Desktop& desktop_;
    BevelPanel* Panel1;
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Copyright;
    LinkLabel* Label2;
    QPushButton* OKButton;
};

}  // namespace tambrit::window
