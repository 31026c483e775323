// The about box: product name, version, a notice line and the contact address, which opens the
// user's mail program. Shown modally from F1 and the context menu.
#pragma once

#include <QDialog>
#include <QPointer>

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

// The about box that the main window shows: made the first time it is shown and kept for the next
// time. Nothing that can be seen depends on when the hidden box was made, and making it at
// start-up would delay the main window's first frame.
class AboutBoxOnDemand final : public AboutBoxPort {
  public:
    AboutBoxOnDemand(Desktop& desktop, QWidget* parent) : desktop_(desktop), parent_(parent) {}
    ~AboutBoxOnDemand() override;
    AboutBoxOnDemand(const AboutBoxOnDemand&) = delete;
    AboutBoxOnDemand& operator=(const AboutBoxOnDemand&) = delete;

    void ShowModal() override;

    // The box once it has been shown, else nullptr.
    TAboutBox* Box() const { return box_; }

  private:
    Desktop& desktop_;
    QWidget* parent_;
    QPointer<TAboutBox> box_;  // owned by parent_, which may delete it first
};

}  // namespace tambrit::window
