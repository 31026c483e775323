// Keys per second through the whole engine: each key is a release in the main window, which runs
// its action and the display refresh, with the selector cascades that come with it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string_view>
#include <vector>

#include "tambrit/calculator.h"
#include "tambrit/ports.h"

namespace {

struct Input {
    enum class Kind { Key, Radio, Check };
    Kind kind;
    int code;  // key code, radio button number, or 0/1 for the check box
};

// A compact spelling of what a user types: digits, "." (keypad point), the four operators, "="
// (one press of Enter: 187 as it goes down, 13 as it comes up), "C" clear, "B" erase, "Rn" a
// click on radio button n, "S" / "s" step-wise rounding on / off. Blanks are for reading only.
std::vector<Input> Spell(std::string_view text) {
    std::vector<Input> inputs;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto key = [&](int code) { inputs.push_back({Input::Kind::Key, code}); };
        if (c >= '0' && c <= '9') {
            key(c);
        } else if (c == 'R') {
            inputs.push_back({Input::Kind::Radio, text[++i] - '0'});
        } else if (c == 'S' || c == 's') {
            inputs.push_back({Input::Kind::Check, c == 'S' ? 1 : 0});
        } else {
            switch (c) {
                case '.':
                    key(110);
                    break;
                case '+':
                    key(107);
                    break;
                case '-':
                    key(109);
                    break;
                case '*':
                    key(106);
                    break;
                case '/':
                    key(111);
                    break;
                case '=':
                    key(187);
                    key(13);
                    break;
                case 'C':
                    key(27);
                    break;
                case 'B':
                    key(8);
                    break;
                default:
                    break;
            }
        }
    }
    return inputs;
}

// An afternoon at the calculator: times added, a time billed at a tariff and the bill chained on,
// a sum divided with a selector cascade, distances and speeds, a result recalled with "=" and a
// first operand recalled with erase, fuel, plain numbers, both rounding settings.
const std::vector<Input>& Session() {
    static const std::vector<Input> inputs = Spell(
        "1.45+0.30= = C"
        " 1.30*100+50= C"
        " R2 150/ R5 100= C"
        " R1 0.20*100= S C R1 0.20*100= s C"
        " R5 60*1.45= +20= C"
        " R6 100/ R1 0.20= C R6 100/50.1= C"
        " R1 1.30+ B 5+0.45= C"
        " R3 30/1.30+5= C R3 30/ R4 20= C"
        " R4 20*1.30= C"
        " R7 5+3*2= = B B 7/3= C"
        " R2 2.5* R7 1.25= C"
        " R7 1/3=");
    return inputs;
}

void Run(tambrit::Calculator& calculator, const std::vector<Input>& inputs) {
    for (const Input& input : inputs) {
        switch (input.kind) {
            case Input::Kind::Key:
                calculator.Edit1KeyUp(static_cast<std::uint16_t>(input.code));
                break;
            case Input::Kind::Radio:
                calculator.RadioClick(input.code);
                break;
            case Input::Kind::Check:
                calculator.SetCheckBox1(input.code == 1);
                break;
        }
    }
}

void BM_Session(benchmark::State& state) {
    const std::vector<Input>& inputs = Session();
    {
        // The session must run as written: no fault, and the last line is 1 / 3.
        tambrit::MemoryClipboard clipboard;
        tambrit::NoAboutBox aboutBox;
        tambrit::Calculator calculator(clipboard, aboutBox);
        try {
            Run(calculator, inputs);
        } catch (const tambrit::CalcFault& fault) {
            state.SkipWithError(fault.what());
            return;
        }
        if (calculator.State().ResultValue != 1.0 / 3 || calculator.State().Stage != 3) {
            state.SkipWithError("the session did not end on 1 / 3");
            return;
        }
    }
    for (auto _ : state) {
        // A new window each time, so that every pass starts from the same state; its creation
        // is a few field assignments, small beside the keys.
        tambrit::MemoryClipboard clipboard;
        tambrit::NoAboutBox aboutBox;
        tambrit::Calculator calculator(clipboard, aboutBox);
        Run(calculator, inputs);
        // A copy that the benchmark may treat as written: the const-reference form lets the
        // compiler assume the value unchanged, and newer releases of the library deprecate it.
        auto result = calculator.State().ResultValue;
        benchmark::DoNotOptimize(result);
        benchmark::ClobberMemory();
    }
    const auto keys = static_cast<double>(inputs.size());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(inputs.size()));
    state.counters["keys"] = keys;
    // The inverted rate is the time of one key, in seconds (shown with an SI prefix: 150n).
    state.counters["time_per_key"] =
        benchmark::Counter(keys * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Session);

}  // namespace

BENCHMARK_MAIN();
