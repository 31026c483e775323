// The engine's clipboard on the system clipboard, as plain text.
#pragma once

#include <memory>

#include "tambrit/ports.h"

namespace tambrit::window {

class X11SelectionReader;

class QtClipboard final : public ClipboardPort {
  public:
    QtClipboard();
    ~QtClipboard() override;
    QtClipboard(const QtClipboard&) = delete;
    QtClipboard& operator=(const QtClipboard&) = delete;

    // Empty when the clipboard holds no text; CalcFault when it cannot be read within the bounds
    // of a read (X11: its owner is silent or does not stop, or there is no room on the server).
    std::string Text() override;
    void SetText(const std::string& text) override;

  private:
    std::unique_ptr<X11SelectionReader> x11_;  // on X11 only, made at the first read
};

}  // namespace tambrit::window
