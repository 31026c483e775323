/*
 * Turns one input line into at most one line of JSON. Run parses the line, Execute applies the
 * command to the calculator, and Snapshot then reads back the whole form, the clipboard and the
 * state. The calculator and clipboard live as long as the session, so a picture reflects the
 * commands run before it. Members appear in the order of the append calls, and the tests compare
 * that order and the spacing exactly.
 */
#include "session.h"

#include "json_writer.h"
#include "tambrit/calc_state_fields.h"
#include "tambrit/fault.h"

namespace tambrit::replay {
namespace {

void Key(std::string& out, std::string_view key) {
    AppendJsonString(out, key);
    out += ": ";
}

// A state field's value by its type: flags as booleans, counts and codes as integers, texts as
// strings, reals as numbers.
void AppendValue(std::string& out, bool value) {
    AppendJsonBool(out, value);
}
// Without this overload a std::uint8_t would convert equally well to bool, std::size_t or double,
// and the call would be ambiguous.
void AppendValue(std::string& out, std::uint8_t value) {
    AppendJsonInteger(out, value);
}
void AppendValue(std::string& out, std::size_t value) {
    AppendJsonInteger(out, value);
}
void AppendValue(std::string& out, const std::string& value) {
    AppendJsonString(out, value);
}
void AppendValue(std::string& out, double value) {
    AppendJsonNumber(out, value);
}

void AppendState(std::string& out, const CalcState& s) {
    out += '{';
    const char* separator = "";
    // The lambda is generic because the fields differ in type: each instantiation picks the
    // matching AppendValue through the member pointer. The separator is empty for the first field
    // and ", " from then on.
    ForEachStateField([&](const auto& field) {
        out += separator;
        separator = ", ";
        Key(out, field.name);
        AppendValue(out, s.*field.member);
    });
    out += '}';
}

}  // namespace

// Members are initialised in the order session.h declares them, so clipboard_ and aboutBox_ must
// stay above calculator_, whose constructor receives them.
Session::Session() : calculator_(clipboard_, aboutBox_) {}

std::optional<std::string> Session::Run(std::string_view rawLine) {
    // Stripped before parsing so that the echoed command carries no carriage return: "about\r" is
    // echoed as "about".
    const std::string_view line = WithoutCarriageReturn(rawLine);
    const ParsedLine parsed = ParseLine(line);
    switch (parsed.kind) {
        case ParsedLine::Kind::Silent:
            return std::nullopt;
        case ParsedLine::Kind::Error:
            // Returns before Execute, so a bad line leaves the calculator as it was.
            return ErrorLine(line, parsed.error);
        case ParsedLine::Kind::Command:
            break;
    }
    std::optional<std::string> fault;
    // A fault does not end the session: the snapshot below shows whatever state the calculator had
    // reached when it was thrown, and the next line runs on from there.
    try {
        Execute(parsed.command);
    } catch (const CalcFault& f) {
        fault = f.what();
    }
    return Snapshot(line, fault);
}

// The numbers are narrowed without a check here, so ParseLine has to reject bad ones first, as it
// does for buttons outside 1 to 18. There is no default case: a verb without its own case would do
// nothing and still print a picture.
void Session::Execute(const Command& command) {
    Calculator& c = calculator_;
    switch (command.verb) {
        case Verb::Key:
            c.Edit1KeyUp(static_cast<std::uint16_t>(command.number));
            break;
        case Verb::Button:
            c.ButtonClick(static_cast<int>(command.number));
            break;
        case Verb::Radio:
            c.RadioClick(static_cast<int>(command.number));
            break;
        case Verb::Check:
            c.SetCheckBox1(command.number == 1);
            break;
        case Verb::Clipboard:
            // Sets the clipboard directly, without going through the calculator.
            clipboard_.SetText(command.text);
            break;
        case Verb::Paste:
            c.N3Click();
            break;
        case Verb::Copy:
            c.N2Click();
            break;
        case Verb::Menu:
            c.PopupMenu1Popup();
            break;
        case Verb::About:
            c.N1Click();
            break;
        case Verb::Separator:
            c.SetDecimalSeparator(command.text);
            break;
        case Verb::CopyResult:
            c.CopyResult();
            break;
    }
}

std::string Session::Snapshot(std::string_view cmd, const std::optional<std::string>& fault) {
    const FormControls& controls = calculator_.Controls();
    std::string out;
    out.reserve(1024);
    out += '{';
    Key(out, "cmd");
    AppendJsonString(out, cmd);
    out += ", ";
    Key(out, "fault");
    if (fault) {
        AppendJsonString(out, *fault);
    } else {
        out += "null";
    }
    out += ", ";
    Key(out, "lines");
    out += '[';
    // Labels and radio buttons are numbered from 1, which matches paths such as lines.1.
    for (int n = 1; n <= 6; ++n) {
        if (n > 1) out += ", ";
        AppendJsonString(out, controls.Label(n));
    }
    out += "], ";
    Key(out, "radios");
    out += '[';
    for (int n = 1; n <= 7; ++n) {
        const RadioButtonData& radio = controls.RadioButton(n);
        if (n > 1) out += ", ";
        out += '[';
        AppendJsonString(out, radio.Caption);
        out += ", ";
        AppendJsonBool(out, radio.Enabled);
        out += ", ";
        AppendJsonBool(out, radio.Checked);
        out += ']';
    }
    out += "], ";
    Key(out, "menu");
    out += '[';
    // The paste item N3 comes before the copy item N2, so menu.1 is paste.
    AppendJsonBool(out, controls.N3Enabled);
    out += ", ";
    AppendJsonBool(out, controls.N2Enabled);
    out += "], ";
    Key(out, "clipboard");
    AppendJsonString(out, clipboard_.Text());
    out += ", ";
    Key(out, "check");
    AppendJsonBool(out, controls.CheckBox1);
    out += ", ";
    Key(out, "state");
    AppendState(out, calculator_.State());
    out += '}';
    return out;
}

// Has neither a fault nor a picture. Both texts are escaped, since the error may quote the bad
// command.
std::string ErrorLine(std::string_view cmd, std::string_view error) {
    std::string out = "{";
    Key(out, "cmd");
    AppendJsonString(out, cmd);
    out += ", ";
    Key(out, "error");
    AppendJsonString(out, error);
    out += '}';
    return out;
}

}  // namespace tambrit::replay
