// The engine's clipboard on the system clipboard, as plain text.
#pragma once

#include "tambrit/ports.h"

namespace tambrit::window {

class QtClipboard final : public ClipboardPort {
  public:
    std::string Text() override;  // empty when the clipboard holds no text
    void SetText(const std::string& text) override;
};

}  // namespace tambrit::window
