// What the engine needs from the platform: the clipboard and the modal about box.
#pragma once

#include <string>

namespace tambrit {

// Plain text, UTF-8.
//
// The failure contract: a clipboard that cannot be opened (another program holds it, or its owner
// does not answer) raises CalcFault(FaultKind::ClipboardUnavailable), "Cannot open clipboard", from
// Text() or SetText() and changes nothing. The engine lets it abandon the event like any fault: a
// paste has already emptied the entry, a copy leaves the clipboard as it was, and the context menu
// does not open, its paste item left disabled. A clipboard that opens but holds no text is not a
// failure: Text() returns an empty text.
class ClipboardPort {
  public:
    virtual ~ClipboardPort() = default;
    virtual std::string Text() = 0;
    virtual void SetText(const std::string& text) = 0;
};

// Shows the about box and returns when the user has closed it.
class AboutBoxPort {
  public:
    virtual ~AboutBoxPort() = default;
    virtual void ShowModal() = 0;
};

// A clipboard that lives in memory: the replay driver's and the tests'.
class MemoryClipboard final : public ClipboardPort {
  public:
    std::string Text() override { return text_; }
    void SetText(const std::string& text) override { text_ = text; }

  private:
    std::string text_;
};

class NoAboutBox final : public AboutBoxPort {
  public:
    void ShowModal() override {}
};

}  // namespace tambrit
