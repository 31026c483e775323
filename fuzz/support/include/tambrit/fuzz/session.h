// A calculator wired to an in-memory clipboard and about box, that runs events the way the window
// delivers them and checks every promise of the rules after each one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tambrit/calculator.h"
#include "tambrit/fuzz/events.h"
#include "tambrit/fuzz/invariants.h"

namespace tambrit::fuzz {

// A clipboard that can be held by another program: then every access fails as the window's
// clipboard fails, with CalcFault(FaultKind::ClipboardUnavailable).
class TestClipboard final : public ClipboardPort {
  public:
    std::string Text() override;
    void SetText(const std::string& text) override;
    std::string text;
    bool busy = false;
};

class CountingAboutBox final : public AboutBoxPort {
  public:
    void ShowModal() override { ++shown; }
    int shown = 0;
};

class Session {
  public:
    Session() = default;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Runs one event, then checks the state and the event's own rules. Returns the first broken
    // promise, or nullopt. A fault of the calculator is not itself broken: Last() tells it.
    std::optional<std::string> Run(const Event& event);

    // Runs the events of a byte stream until one breaks a promise; the report names the event.
    std::optional<std::string> RunBytes(std::string_view bytes);

    const Outcome& Last() const { return last_; }
    std::size_t EventsRun() const { return events_; }
    Snapshot Capture() const;

    Calculator& Calc() { return calc_; }
    const CalcState& State() const { return calc_.State(); }
    const FormControls& Controls() const { return calc_.Controls(); }
    TestClipboard& Clipboard() { return clipboard_; }
    CountingAboutBox& AboutBox() { return about_; }

  private:
    void Apply(const Event& event);

    TestClipboard clipboard_;
    CountingAboutBox about_;
    Calculator calc_{clipboard_, about_};
    Outcome last_;
    std::size_t events_ = 0;
};

}  // namespace tambrit::fuzz
