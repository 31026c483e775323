// A panel drawn as the designs ask: an optional two-pixel sunken border, then an outer and an inner
// one-pixel bevel. The positions of its controls are given in its client area, inside the border,
// as in the designs; Place() turns them into widget coordinates.
#pragma once

#include <QRect>
#include <QWidget>

namespace tambrit::window {

class BevelPanel final : public QWidget {
    Q_OBJECT
  public:
    enum class Border { None, Single };
    enum class Bevel { None, Raised, Lowered };

    BevelPanel(QWidget* parent, Border border, Bevel outer, Bevel inner = Bevel::None);

    // The top left of the client area in widget coordinates.
    QPoint ClientOrigin() const;
    // Puts `child` at `designRect`, given in client coordinates.
    void Place(QWidget* child, const QRect& designRect) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Border border_;
    Bevel outer_;
    Bevel inner_;
};

}  // namespace tambrit::window
