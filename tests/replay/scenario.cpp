/*
 * Reads scenario files and checks a driver's output against them. ReadScenario turns the lines
 * into steps and hangs each expectation on the last step that prints; DriverInput gives the
 * commands to feed the driver; CheckScenario then pairs the output lines with the printing steps
 * by position. Each output line must pass ShapeError before its fields are used. Paths such as
 * state.Stage or lines.1 name fields throughout, with array positions counted from 1.
 */
#include "scenario.h"

#include <algorithm>
#include <array>
#include <istream>
#include <optional>
#include <string_view>

#include "command.h"
#include "key_notation.h"
#include "tambrit/calc_state_fields.h"

namespace tambrit::replay {
namespace {

// The order matters: HasKeys compares position by position.
constexpr std::array<std::string_view, 8> kPictureKeys{"cmd",  "fault",     "lines", "radios",
                                                       "menu", "clipboard", "check", "state"};
using Type = JsonValue::Type;

// The JSON type the driver writes a state field of this type as.
constexpr Type JsonTypeOf(bool) {
    return Type::Bool;
}
constexpr Type JsonTypeOf(const std::string&) {
    return Type::String;
}
// Takes the fields that are neither bool nor std::string. For those two the plain overloads win,
// as a non-template is preferred when both match equally well.
template <class Number>
constexpr Type JsonTypeOf(Number) {
    return Type::Number;
}

std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = text.find_first_not_of(' ', pos);
        if (start == std::string_view::npos) break;
        // The last word has no blank after it; find then gives npos, which min turns into the end
        // of the text.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        words.push_back(text.substr(start, end - start));
        pos = end;
    }
    return words;
}

// Refuses an empty path, an empty segment ("a..b", "lines.") and the segment "0", since positions
// start at 1. Whether the path leads anywhere is seen only when Resolve follows it in an actual
// output line.
bool IsValidPath(std::string_view path) {
    if (path.empty()) return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = path.find('.', start);
        // Without a further dot the count is huge, and substr cuts it to the rest of the path.
        const std::string_view segment = path.substr(start, dot - start);
        if (segment.empty() || segment == "0") return false;
        if (dot == std::string_view::npos) return true;
        start = dot + 1;
    }
}

// Turns a position counted from 1 into an index: "6" in an array of six gives 5. Empty text, 0, a
// non-digit or a position past the end gives nothing.
std::optional<std::size_t> ArrayIndex(std::string_view segment, std::size_t size) {
    std::size_t n = 0;
    for (const char c : segment) {
        // Testing n before it grows keeps a long run of digits from overflowing. With size 6,
        // "123" goes 1, 12 and stops at the 3.
        if (c < '0' || c > '9' || n > size) return std::nullopt;
        n = n * 10 + static_cast<std::size_t>(c - '0');
    }
    if (n < 1 || n > size) return std::nullopt;
    return n - 1;
}

// Follows a path one segment at a time and returns a pointer into root, valid as long as root is
// neither changed nor destroyed. For radios.2.3 it takes the member radios, its second element,
// then the third item of that. A missing key, a bad position or a segment below a plain value
// gives nullptr.
const JsonValue* Resolve(const JsonValue& root, std::string_view path) {
    const JsonValue* node = &root;
    std::size_t start = 0;
    while (node) {
        const std::size_t dot = path.find('.', start);
        const std::string_view segment = path.substr(start, dot - start);
        if (node->type == Type::Object) {
            node = node->Member(segment);
        } else if (node->type == Type::Array) {
            const auto index = ArrayIndex(segment, node->items.size());
            node = index ? &node->items[*index] : nullptr;
        } else {
            node = nullptr;
        }
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return node;
}

// Accepts nullptr, so the result of Member can be passed straight in.
bool IsType(const JsonValue* v, Type type) {
    return v && v->type == type;
}

bool HasKeys(const JsonValue& object, const auto& keys) {
    if (object.type != Type::Object || object.keys.size() != keys.size()) return false;
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (object.keys[i] != keys[i]) return false;
    return true;
}

// Looks one level deep: for an array of arrays the caller checks the inner ones itself.
bool IsArrayOf(const JsonValue* v, std::size_t size, Type type) {
    if (!IsType(v, Type::Array) || v->items.size() != size) return false;
    for (const JsonValue& item : v->items)
        if (item.type != type) return false;
    return true;
}

// What is wrong with the shape of an output line, or nothing.
std::optional<std::string> ShapeError(const JsonValue& out) {
    // The presence of "error" alone decides which of the two line shapes applies, so a picture
    // with an extra "error" key is refused as a bad error line.
    if (out.Member("error")) {
        const bool ok = out.keys.size() == 2 && out.keys[0] == "cmd" && out.keys[1] == "error" &&
                        IsType(out.Member("cmd"), Type::String) &&
                        IsType(out.Member("error"), Type::String);
        if (!ok) return "an error line must be {\"cmd\": text, \"error\": text}";
        return std::nullopt;
    }
    // Once this passes, every Member lookup below finds its key, which is why "state" can be
    // dereferenced further down.
    if (!HasKeys(out, kPictureKeys)) return "the keys are not cmd, fault, ..., state in order";
    const JsonValue* fault = out.Member("fault");
    if (!IsType(out.Member("cmd"), Type::String) ||
        !(IsType(fault, Type::Null) || IsType(fault, Type::String)))
        return "cmd must be a text and fault null or a text";
    if (!IsArrayOf(out.Member("lines"), 6, Type::String)) return "lines must be six texts";
    const JsonValue* radios = out.Member("radios");
    if (!IsArrayOf(radios, 7, Type::Array)) return "radios must be seven triples";
    for (const JsonValue& radio : radios->items) {
        if (radio.items.size() != 3 || radio.items[0].type != Type::String ||
            radio.items[1].type != Type::Bool || radio.items[2].type != Type::Bool)
            return "each radio must be [caption, enabled, checked]";
    }
    if (!IsArrayOf(out.Member("menu"), 2, Type::Bool)) return "menu must be two booleans";
    if (!IsType(out.Member("clipboard"), Type::String)) return "clipboard must be a text";
    if (!IsType(out.Member("check"), Type::Bool)) return "check must be a boolean";
    const JsonValue& state = *out.Member("state");
    // The loop below indexes state.items by position, so it needs this check first, and it needs
    // kStateFieldNames and ForEachStateField to go through the fields in the same order.
    if (!HasKeys(state, kStateFieldNames)) return "the state's keys are not the fields in order";
    std::optional<std::string> wrong;
    std::size_t i = 0;
    // The callback cannot end the walk, so after the first wrong field it just keeps counting and
    // that first one is reported.
    ForEachStateField([&](const auto& field) {
        // The fresh CalcState serves only to pick the JsonTypeOf overload; its value plays no
        // part.
        if (!wrong && state.items[i].type != JsonTypeOf(CalcState{}.*field.member))
            wrong = "state." + state.keys[i] + " has the wrong type";
        ++i;
    });
    return wrong;
}

// The added dot keeps the match to whole segments: excepting state.Stage also covers
// state.Stage.x, but not state.Stage2.
bool IsExcepted(const std::string& path, const std::vector<std::string>& except) {
    for (const std::string& e : except)
        if (path == e || path.starts_with(e + ".")) return true;
    return false;
}

// The paths at which `before` and `after` differ, outside the excepted ones.
void Differences(const JsonValue& before, const JsonValue& after, const std::string& path,
                 const std::vector<std::string>& except, std::vector<std::string>& out) {
    // Stops before descending, so an excepted container hides everything inside it.
    if (IsExcepted(path, except)) return;
    const bool container = before.type == Type::Array || before.type == Type::Object;
    // Descends only where both sides have the same type, keys and length. Otherwise the container
    // is reported as one path: a list that grew from two items to three gives its own path, not
    // that of the third item.
    if (container && before.type == after.type && before.keys == after.keys &&
        before.items.size() == after.items.size()) {
        for (std::size_t i = 0; i < before.items.size(); ++i) {
            // Arrays count from 1 here as in ArrayIndex, so a path reported as lines.2 can be
            // written in a scenario or passed to Resolve.
            const std::string segment =
                before.type == Type::Object ? before.keys[i] : std::to_string(i + 1);
            Differences(before.items[i], after.items[i],
                        path.empty() ? segment : path + "." + segment, except, out);
        }
        return;
    }
    if (!SameJson(before, after)) out.push_back(path);
}

// The command as a report shows it: a key of a "keys" line with that line.
std::string Shown(const Step& step) {
    if (step.keysLine.empty()) return step.command;
    return step.command + " (key " + std::to_string(step.keyOfLine) + " of: " + step.keysLine + ")";
}

// Tells whether the step has an expectation on exactly this path. It only silences the general
// complaint about a fault or an error; the expected value is still compared with the rest.
bool Expects(const Step& step, std::string_view path) {
    for (const Expectation& e : step.expectations)
        if (!e.unchanged && e.path == path) return true;
    return false;
}

}  // namespace

// A bad line adds a message to errors and reading goes on, so one pass reports them all. The
// scenario returned is then incomplete, so look at errors before using it; the list is added to,
// not cleared.
Scenario ReadScenario(std::istream& in, const std::string& file, std::vector<std::string>& errors) {
    Scenario scenario{file, {}};
    // An index, because a pointer into steps would dangle once the vector grows.
    std::optional<std::size_t> lastPrinting;  // index of the last step that prints a line
    std::string raw;
    int lineNumber = 0;
    while (std::getline(in, raw)) {
        ++lineNumber;
        const std::string line(WithoutCarriageReturn(raw));
        const auto report = [&](const std::string& message) {
            errors.push_back(file + ":" + std::to_string(lineNumber) + ": " + message);
        };
        // Only "expect" lines may be indented. Other lines are matched and stored with their
        // leading blanks, so the driver gets them as written.
        const std::size_t first = line.find_first_not_of(' ');
        const std::string_view trimmed =
            first == std::string::npos ? std::string_view{} : std::string_view(line).substr(first);
        if (line == "keys" || line.starts_with("keys ")) {
            std::string error;
            const auto codes = test_support::ParseKeys(std::string_view(line).substr(4), error);
            if (!codes) {
                report(error);
                continue;
            }
            // Each key becomes a step of its own with its own output line. Expectations below the
            // "keys" line go to the last key; the earlier ones still get the checks on shape, echo
            // and faults.
            for (std::size_t i = 0; i < codes->size(); ++i) {
                scenario.steps.push_back(
                    Step{lineNumber, "key " + std::to_string((*codes)[i]), true, {}, line, i + 1});
            }
            lastPrinting = scenario.steps.size() - 1;
            continue;
        }
        if (trimmed != "expect" && !trimmed.starts_with("expect ")) {
            // A silent line is sent to the driver too but leaves lastPrinting alone, so an
            // expectation after it still goes to the printing step before.
            scenario.steps.push_back(Step{lineNumber, line, !IsSilentLine(line), {}, {}, 0});
            if (scenario.steps.back().printsOutput) lastPrinting = scenario.steps.size() - 1;
            continue;
        }
        if (!lastPrinting) {
            report("an expectation before any command");
            continue;
        }
        Expectation e;
        e.line = lineNumber;
        e.source = std::string(trimmed);
        // "expect " has 7 characters and a bare "expect" 6; without the min, substr would throw on
        // the bare word.
        const std::string_view rest = trimmed.substr(std::min(trimmed.size(), std::size_t{7}));
        const std::size_t space = rest.find(' ');
        const std::string_view path = rest.substr(0, space);
        const std::string_view tail =
            space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
        if (path == "unchanged") {
            e.unchanged = true;
            const std::vector<std::string_view> words = SplitWords(tail);
            if (!words.empty()) {
                if (words[0] != "except" || words.size() < 2) {
                    report("write \"expect unchanged\" or \"expect unchanged except PATH ...\"");
                    continue;
                }
                // A bad path does not end the loop, so each one in the line is reported.
                for (std::size_t i = 1; i < words.size(); ++i) {
                    if (!IsValidPath(words[i]))
                        report("bad path \"" + std::string(words[i]) + "\"");
                    e.except.emplace_back(words[i]);
                }
            }
        } else {
            if (!IsValidPath(path)) {
                report("write \"expect PATH VALUE\" with a path such as state.Stage or lines.1");
                continue;
            }
            e.path = std::string(path);
            std::string error;
            // All the text after the path goes to the parser, so a value may hold blanks: lines.1
            // "a b". A missing value is an empty text and is refused as not JSON.
            std::optional<JsonValue> value = ParseJson(tail, &error);
            if (!value) {
                report("the expected value is not JSON: " + error);
                continue;
            }
            e.value = std::move(*value);
        }
        scenario.steps[*lastPrinting].expectations.push_back(std::move(e));
    }
    return scenario;
}

// Includes the silent steps, though they bring no output line. Give the same scenario to
// CheckScenario, which relies on this order.
std::string DriverInput(const Scenario& scenario) {
    std::string input;
    for (const Step& step : scenario.steps) {
        input += step.command;
        input += '\n';
    }
    return input;
}

std::vector<std::string> CheckScenario(const Scenario& scenario,
                                       const std::vector<std::string>& output) {
    std::vector<std::string> failures;
    // The last output with a "state". It stays empty until the first picture, and error lines or
    // unusable output leave it as it was.
    std::optional<JsonValue> previousPicture;
    std::size_t next = 0;
    for (const Step& step : scenario.steps) {
        if (!step.printsOutput) continue;
        const std::string where = scenario.file + ":" + std::to_string(step.line) + ": ";
        // The line given is the one to blame, either the command's or the expectation's; the
        // command itself is added in both cases.
        const auto fail = [&](int line, const std::string& message) {
            failures.push_back(scenario.file + ":" + std::to_string(line) + ": " + message +
                               "\n    after line " + std::to_string(step.line) + ": " +
                               Shown(step));
        };
        if (next >= output.size()) {
            failures.push_back(where + "no output for \"" + Shown(step) +
                               "\": the driver stopped early");
            // The later steps have no output either, so one message stands for them all.
            return failures;
        }
        // next moves on before the line is judged, so an unusable line uses up its step and the
        // following ones stay paired.
        const std::string& text = output[next++];
        std::string error;
        const std::optional<JsonValue> out = ParseJson(text, &error);
        if (!out) {
            fail(step.line, "the output is not JSON (" + error + "): " + text);
            continue;
        }
        if (const auto shape = ShapeError(*out)) {
            fail(step.line, "the output breaks the protocol: " + *shape + ": " + text);
            continue;
        }
        // Output that has slipped by a line shows up here, as the echo then belongs to another
        // command.
        if (out->Member("cmd")->text != step.command)
            fail(step.line, "the output echoes " + ToJson(*out->Member("cmd")));
        const JsonValue* fault = out->Member("fault");
        if (IsType(fault, Type::String) && !Expects(step, "fault"))
            fail(step.line, "unexpected fault " + ToJson(*fault));
        if (const JsonValue* err = out->Member("error"); err && !Expects(step, "error"))
            fail(step.line, "unexpected error " + ToJson(*err));

        for (const Expectation& e : step.expectations) {
            if (e.unchanged) {
                // An error line has no "state", so it cannot be compared, and neither can the
                // first picture.
                if (!previousPicture || !out->Member("state")) {
                    fail(e.line,
                         "\"unchanged\" needs this and an earlier command to give pictures");
                    continue;
                }
                // The echo and the fault belong to the command, not to the picture it leaves.
                std::vector<std::string> except = e.except;
                except.emplace_back("cmd");
                except.emplace_back("fault");
                std::vector<std::string> changed;
                Differences(*previousPicture, *out, "", except, changed);
                for (const std::string& path : changed) {
                    // Both lookups succeed because Differences reports only places that both
                    // pictures have.
                    fail(e.line, "unchanged: " + path + " was " +
                                     ToJson(*Resolve(*previousPicture, path)) + ", now " +
                                     ToJson(*Resolve(*out, path)));
                }
                continue;
            }
            // nullptr means that the field is missing. A field holding null is still a value, so
            // "expect fault null" passes when there is no fault.
            const JsonValue* actual = Resolve(*out, e.path);
            if (!actual) {
                fail(e.line, e.path + ": no such field in " + text);
            } else if (!SameJson(*actual, e.value)) {
                fail(e.line,
                     e.path + ": expected " + ToJson(e.value) + ", actual " + ToJson(*actual));
            }
        }
        // Must follow the expectations: set earlier, it would make "unchanged" compare a picture
        // with itself.
        if (out->Member("state")) previousPicture = *out;
    }
    // next now equals the number of printing steps, so it is also the index of the first extra
    // line: with 5 lines for 3 commands, output[3].
    if (next < output.size()) {
        failures.push_back(scenario.file + ": the driver printed " + std::to_string(output.size()) +
                           " lines for " + std::to_string(next) +
                           " commands; first extra: " + output[next]);
    }
    return failures;
}

}  // namespace tambrit::replay
