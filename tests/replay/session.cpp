#include "session.h"

#include "json_writer.h"
#include "tambrit/fault.h"

namespace tambrit::replay {
namespace {

void Key(std::string& out, std::string_view key) {
    AppendJsonString(out, key);
    out += ": ";
}

void AppendState(std::string& out, const CalcState& s) {
    const auto text = [&](std::string_view key, const std::string& value) {
        Key(out, key);
        AppendJsonString(out, value);
        out += ", ";
    };
    const auto integer = [&](std::string_view key, std::uint64_t value) {
        Key(out, key);
        AppendJsonInteger(out, value);
        out += ", ";
    };
    const auto real = [&](std::string_view key, double value) {
        Key(out, key);
        AppendJsonNumber(out, value);
        out += ", ";
    };
    out += '{';
    Key(out, "PointEntered");
    AppendJsonBool(out, s.PointEntered);
    out += ", ";
    Key(out, "OpLatch");
    AppendJsonBool(out, s.OpLatch);
    out += ", ";
    integer("Stage", s.Stage);
    integer("PendingOp", s.PendingOp);
    integer("FracDigits", s.FracDigits);
    integer("LastKey", s.LastKey);
    text("EntryText", s.EntryText);
    text("ShownEntry", s.ShownEntry);
    text("Quantity", s.Quantity);
    text("Quantity1", s.Quantity1);
    text("Quantity2", s.Quantity2);
    text("QuantityR", s.QuantityR);
    text("Unit1", s.Unit1);
    text("Unit2", s.Unit2);
    text("UnitR", s.UnitR);
    real("LastDigit", s.LastDigit);
    real("Operand1", s.Operand1);
    real("Operand2", s.Operand2);
    Key(out, "ResultValue");
    AppendJsonNumber(out, s.ResultValue);
    out += '}';
}

}  // namespace

Session::Session() : calculator_(clipboard_, aboutBox_) {}

std::optional<std::string> Session::Run(std::string_view rawLine) {
    const std::string_view line = WithoutCarriageReturn(rawLine);
    const ParsedLine parsed = ParseLine(line);
    switch (parsed.kind) {
        case ParsedLine::Kind::Silent:
            return std::nullopt;
        case ParsedLine::Kind::Error:
            return ErrorLine(line, parsed.error);
        case ParsedLine::Kind::Command:
            break;
    }
    std::optional<std::string> fault;
    try {
        Execute(parsed.command);
    } catch (const CalcFault& f) {
        fault = f.what();
    }
    return Snapshot(line, fault);
}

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
