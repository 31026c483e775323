// One calculator window run headless: commands in, one JSON line out per command.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "command.h"
#include "tambrit/calculator.h"
#include "tambrit/ports.h"

namespace tambrit::replay {

class Session {
  public:
    Session();

    // Runs one input line (its newline already removed) and returns its output line, without a
    // newline; nothing for a silent line. A fault of the engine is part of the output; any other
    // exception leaves this function.
    std::optional<std::string> Run(std::string_view line);

    const Calculator& calculator() const { return calculator_; }

  private:
    void Execute(const Command& command);
    std::string Snapshot(std::string_view cmd, const std::optional<std::string>& fault);

    MemoryClipboard clipboard_;
    NoAboutBox aboutBox_;
    Calculator calculator_;
};

// The output line of a line that could not be read: {"cmd": ..., "error": ...}.
std::string ErrorLine(std::string_view cmd, std::string_view error);

}  // namespace tambrit::replay
