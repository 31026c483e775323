// Keys per second through the whole engine: each key is a release in the main window, which runs
// its action and the display refresh, with the selector cascades that come with it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "key_notation.h"
#include "radio_buttons.h"
#include "tambrit/calculator.h"
#include "tambrit/ports.h"

namespace {

using tambrit::test_support::KeyCodes;

struct Input {
    enum class Kind { Key, Radio, Check };
    Kind kind;
    int code;  // key code, radio button number, or 0/1 for the check box
};

// What a user does, written down: keys in the tests' key notation (key_notation.h), clicks on
// the radio buttons and the check box.
class Inputs {
  public:
    Inputs& Keys(std::string_view notation) {
        for (const std::uint16_t code : KeyCodes(notation))
            inputs_.push_back({Input::Kind::Key, code});
        return *this;
    }
    Inputs& Radio(tambrit::test_support::Radio radio) {
        inputs_.push_back({Input::Kind::Radio, radio});
        return *this;
    }
    Inputs& SteppedRounding(bool on) {
        inputs_.push_back({Input::Kind::Check, on ? 1 : 0});
        return *this;
    }
    std::vector<Input> All() const { return inputs_; }

  private:
    std::vector<Input> inputs_;
};

// An afternoon at the calculator: times added, a time billed at a tariff and the bill chained on,
// a sum divided with a selector cascade, distances and speeds, a result recalled with "=" and a
// first operand recalled with erase, fuel, plain numbers, both rounding settings. The point is the
// keypad's, and "= Enter" is one press of Enter: the default button "=" as the key goes down, 13
// as it comes up.
const std::vector<Input>& Session() {
    static const std::vector<Input> inputs = [] {
        using namespace tambrit::test_support;
        Inputs s;
        s.Keys("1 KP. 4 5 KP+ 0 KP. 3 0 = Enter = Enter Esc");
        s.Keys("1 KP. 3 0 KP* 1 0 0 KP+ 5 0 = Enter Esc");
        s.Radio(kSum).Keys("1 5 0 KP/").Radio(kSpeed).Keys("1 0 0 = Enter Esc");
        s.Radio(kTime).Keys("0 KP. 2 0 KP* 1 0 0 = Enter").SteppedRounding(true).Keys("Esc");
        s.Radio(kTime).Keys("0 KP. 2 0 KP* 1 0 0 = Enter").SteppedRounding(false).Keys("Esc");
        s.Radio(kSpeed).Keys("6 0 KP* 1 KP. 4 5 = Enter KP+ 2 0 = Enter Esc");
        s.Radio(kDistance).Keys("1 0 0 KP/").Radio(kTime).Keys("0 KP. 2 0 = Enter Esc");
        s.Radio(kDistance).Keys("1 0 0 KP/ 5 0 KP. 1 = Enter Esc");
        s.Radio(kTime).Keys("1 KP. 3 0 KP+ BS 5 KP+ 0 KP. 4 5 = Enter Esc");
        s.Radio(kFuel).Keys("3 0 KP/ 1 KP. 3 0 KP+ 5 = Enter Esc");
        s.Radio(kFuel).Keys("3 0 KP/").Radio(kConsumption).Keys("2 0 = Enter Esc");
        s.Radio(kConsumption).Keys("2 0 KP* 1 KP. 3 0 = Enter Esc");
        s.Radio(kNumber).Keys("5 KP+ 3 KP* 2 = Enter = Enter BS BS 7 KP/ 3 = Enter Esc");
        s.Radio(kSum).Keys("2 KP. 5 KP*").Radio(kNumber).Keys("1 KP. 2 5 = Enter Esc");
        s.Radio(kNumber).Keys("1 KP/ 3 = Enter");
        return s.All();
    }();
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
