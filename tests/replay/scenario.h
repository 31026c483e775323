// Scenario files: replay commands, each followed by the expectations on its output line.
//
//   key 13
//   expect lines.3 "=2,15`"        a field of the command's output, compared exactly
//   expect state.Stage 3
//   expect unchanged except state.LastKey
//
// A line "keys 1 KP. 3 0 KP+" (the tests' key notation, key_notation.h) stands for one "key N"
// command per name; the driver gets those. The expectations after it belong to its last key, so
// "unchanged" compares that key's picture with the one of the key before it.
//
// A path names a field of the output: "lines", "state.Stage", "radios.2"; a number counts array
// elements from 1 (lines.1 is Label1, radios.2 is RadioButton2). Strings, booleans and arrays
// compare exactly; a number must be the same 64-bit real as the one written (2.15 matches the
// driver's 2.1499999999999999). "unchanged" compares the picture (every field but "cmd" and
// "fault") with that of the previous command that gave one (not an error line), except the
// listed paths.
//
// Besides the expectations, every output line must have the protocol's shape, echo its command,
// and carry no fault and no error that the scenario does not expect.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

#include "json_reader.h"

namespace tambrit::replay {

struct Expectation {
    int line = 0;
    std::string source;  // the line as written, for the report
    bool unchanged = false;
    std::string path;                 // unless unchanged
    JsonValue value;                  // unless unchanged
    std::vector<std::string> except;  // for unchanged
};

struct Step {
    int line = 0;
    std::string command;
    bool printsOutput = false;  // false for blank lines and comments
    std::vector<Expectation> expectations;
    // For a key of a "keys" line: that line as written and the key's place in it, from 1.
    std::string keysLine;
    std::size_t keyOfLine = 0;
};

struct Scenario {
    std::string file;
    std::vector<Step> steps;
};

// Reads a scenario; a malformed expectation or "keys" line is reported as "file:line: message" in
// `errors`.
Scenario ReadScenario(std::istream& in, const std::string& file, std::vector<std::string>& errors);

// The driver's input: every line of the scenario but the expectations, with each "keys" line
// written out as its "key N" commands.
std::string DriverInput(const Scenario& scenario);

// Checks the driver's output lines against the scenario; returns one report per failure.
std::vector<std::string> CheckScenario(const Scenario& scenario,
                                       const std::vector<std::string>& output);

}  // namespace tambrit::replay
