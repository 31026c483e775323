// The main window: a thin projection of the engine. Every click, key release, menu choice and
// change of regional settings becomes one engine event; after it the window copies the engine's
// control data (the six lines, the seven radio buttons, the menu items) into its widgets. The
// window keeps no calculator state of its own.
#pragma once

#include <QWidget>

#include <array>
#include <cstdint>

#include "keys/typed_symbols.h"
#include "platform/qt_clipboard.h"
#include "tambrit/calculator.h"

class QAction;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;
class QStatusBar;

namespace tambrit::window {

class BevelPanel;
class Desktop;
class EngineRadioButton;

// The application's title: the main window's caption and the fault box's title.
inline QString ApplicationTitle() {
    return QStringLiteral("Тамбрит");
}

class TForm1 final : public QWidget {
    Q_OBJECT
  public:
    explicit TForm1(Desktop& desktop, QWidget* parent = nullptr);
    ~TForm1() override;

    // Where F1 and "О программе" show the about box; until it is set they show nothing.
    void SetAboutBox(AboutBoxPort* aboutBox) { aboutBox_.target = aboutBox; }

    const Calculator& Engine() const { return calc_; }

    // The handlers of the key releases and the context menu, as the engine names them.
    // Edit1KeyUp returns whether the release's event ran to its end (no fault).
    bool Edit1KeyUp(std::uint16_t key);
    void N1Click();
    void N2Click();
    void N3Click();
    void CopyResultClick();  // "Скопировать результат", also Ctrl+R

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    // Forwards the engine's about box to the dialog, which is created after the engine.
    struct AboutBoxRelay final : AboutBoxPort {
        AboutBoxPort* target = nullptr;
        void ShowModal() override {
            if (target) target->ShowModal();
        }
    };

    void FormCreate();
    void CreateControls();
    void CreateContextMenu();
    void ReadDecimalSeparator();
    bool KeyDown(QObject& receiver, const QKeyEvent& key);
    bool KeyUp(const QKeyEvent& key);
    void ActOnWindowKey(const WindowKey& key);
    void PopupMenu1Popup(const QPoint& globalPos);
    QPoint KeyboardMenuPlace() const;
    void StayOnTopClick(bool above);
    template <typename Event>
    bool RunEvent(Event&& event);
    void Mirror();

    // Members that stand for a designed control carry its designer name (Panel1, CheckBox1, N3);
    // arrays of numbered controls and everything else end in an underscore.
    Desktop& desktop_;
    QtClipboard clipboard_;
    AboutBoxRelay aboutBox_;
    Calculator calc_;  // after the ports it holds references to
    HeldKeys heldKeys_;

    BevelPanel* Panel1 = nullptr;
    BevelPanel* Panel2 = nullptr;
    std::array<QLabel*, 6> labels_{};  // Label1..Label6
    QLabel* Label7 = nullptr;  // "округление", read with the check box: "пошаговое округление"
    std::array<QPushButton*, 18> buttons_{};      // Button1..Button18
    QPushButton* Button16 = nullptr;              // "=", the default button that Enter clicks
    std::array<EngineRadioButton*, 7> radios_{};  // RadioButton1..RadioButton7
    QCheckBox* CheckBox1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* N3 = nullptr;           // context menu: paste
    QAction* N2 = nullptr;           // context menu: copy
    QAction* copyResult_ = nullptr;  // context menu: "Скопировать результат"
    QAction* clipboardSeparator_ = nullptr;  // context menu: the line under the clipboard's items
    QAction* stayOnTop_ = nullptr;  // context menu: "Поверх всех окон", hidden where it can't work
    QAction* N4 = nullptr;  // context menu: the separator line above the about box
    QAction* N1 = nullptr;  // context menu: the about box
};

}  // namespace tambrit::window
