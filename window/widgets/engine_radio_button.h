// A radio button whose checked state belongs to the engine: a click only reports itself, and the
// window then shows the state that the engine's quantity selection chose. Not auto-exclusive, so
// that the engine's "select" (which deselects the other six) is the only exclusivity. A screen
// reader still meets it as a radio button of one group (accessibility.h).
#pragma once

#include <QRadioButton>

namespace tambrit::window {

class EngineRadioButton final : public QRadioButton {
    Q_OBJECT
  public:
    explicit EngineRadioButton(QWidget* parent) : QRadioButton(parent) { setAutoExclusive(false); }

  protected:
    void nextCheckState() override {}
};

}  // namespace tambrit::window
