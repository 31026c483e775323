// The keys typed for a window while a modal box blocks it, handed to the window once the box has
// gone.
#pragma once

#include <memory>

class QWidget;

namespace tambrit::window {

// While it lives, on X11, the key presses and releases that the X server sends to the top-level
// `window` are held back; when it ends they are sent to the window again, in the order they came.
// Does nothing on other platforms.
class KeysDeferredWhileModal {
  public:
    explicit KeysDeferredWhileModal(QWidget* window);
    ~KeysDeferredWhileModal();
    KeysDeferredWhileModal(const KeysDeferredWhileModal&) = delete;
    KeysDeferredWhileModal& operator=(const KeysDeferredWhileModal&) = delete;

  private:
    class Filter;
    std::unique_ptr<Filter> filter_;
};

}  // namespace tambrit::window
