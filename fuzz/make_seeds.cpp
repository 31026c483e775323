// Writes the fuzzer's seed corpus: realistic calculations of every rule block, chains, recalls and
// pastes, each as an event stream (fuzz/README.md). Every seed is first run through a checked
// session, so a seed that breaks a promise of the rules is reported instead of written.
//
//   tambrit_fuzz_seeds fuzz/corpus
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "key_notation.h"
#include "radio_buttons.h"
#include "tambrit/fuzz/events.h"
#include "tambrit/fuzz/session.h"

namespace {

using tambrit::fuzz::EventWriter;
// The tests' key notation, KeyCodes("1 Del 3 0"), and the radio buttons by quantity, kTime ...
using namespace tambrit::test_support;

// The seeds type the point with Del, which enters a point as the keypad's point does, and a press
// of Enter with the focus on the check box as "= Enter": the default button "=" as the key goes
// down, 13 as it comes up.

struct Seed {
    // Also the name of the file written into the corpus directory, so it must be unique: a second
    // seed of the same name would overwrite the first.
    std::string name;
    // Appends the seed's events to the writer it is given. Main calls it after Seeds has returned,
    // so a lambda that needs a local of Seeds captures it by value.
    std::function<void(EventWriter&)> write;
};

// The calculations of one seed share one session, so a setting such as the check box carries over
// to the next calculation unless an event changes it.
std::vector<Seed> Seeds() {
    // Just under 1e309, while the largest double is about 1.8e308: the shortest run of nines that
    // overflows.
    const std::string nines309 = Typed(std::string(309, '9'));
    // 300 decimals, far more than the 17 significant digits that identify a double, so the closing
    // 7 matters to the text but not to the value.
    const std::string decimals300 = Typed("1." + std::string(299, '3') + "7");
    return {
        {"time_add", [](EventWriter& w) { w.Keys(KeyCodes("1 Del 4 5 KP+ 0 Del 3 0 = Enter")); }},
        {"time_subtract",
         [](EventWriter& w) {
             // As times, 2.10 less 0.45 is 130 - 45 = 85 minutes, or 1.25. The second, 90 - 120
             // minutes, goes below zero and is held at 0 by TimeDifference.
             w.Keys(KeyCodes("2 Del 1 0 KP- 0 Del 4 5 = Enter Esc 1 Del 3 0 KP- 2 = Enter"));
         }},
        {"time_times_number",
         [](EventWriter& w) {
             w.Keys(KeyCodes("1 Del 3 0 KP*"))
                 .Radio(kNumber)
                 .Keys(KeyCodes("1 Del 5 = Enter"))
                 .CheckBox(true);
             // 59 * 1.01 = 59.59 minutes, just short of a full hour.
             w.Keys(KeyCodes("Esc 0 Del 5 9 KP*"))
                 .Radio(kNumber)
                 .Keys(KeyCodes("1 Del 0 1 = Enter"));
         }},
        {"time_times_tariff",
         [](EventWriter& w) {
             w.Keys(KeyCodes("1 Del 3 0 KP* 1 0 0 = Enter KP+ 5 0 = Enter"));
             // 0.20 is a third of an hour, so the rounding order shows: stepwise it is 0.33 * 100
             // = 33, otherwise 33.33.
             w.CheckBox(true).Keys(KeyCodes("Esc 0 Del 2 0 KP* 1 0 0 = Enter"));
         }},
        {"time_times_speed_consumption",
         [](EventWriter& w) {
             w.Keys(KeyCodes("1 Del 4 5 KP*")).Radio(kSpeed).Keys(KeyCodes("6 0 = Enter"));
             w.Keys(KeyCodes("Esc 1 Del 3 0 KP*"))
                 .Radio(kConsumption)
                 .Keys(KeyCodes("2 0 = Enter"));
         }},
        {"time_divide",
         [](EventWriter& w) {
             w.Keys(KeyCodes("2 KP/ 3 = Enter Esc 1 KP/ 0 = Enter"));
             // Typed without Esc after the division by zero, so these keys meet the state that the
             // fault leaves.
             w.Keys(KeyCodes("5 = Enter"));
         }},
        {"speed",
         [](EventWriter& w) {
             w.Radio(kSpeed).Keys(KeyCodes("6 0 KP* 1 Del 4 5 = Enter KP+")).Radio(kDistance);
             w.Keys(KeyCodes("2 0 = Enter Esc 8 0 KP+ 2 0 KP/ 2 = Enter"));
         }},
        {"distance",
         [](EventWriter& w) {
             w.Radio(kDistance)
                 .Keys(KeyCodes("1 0 0 KP/"))
                 .Radio(kTime)
                 .Keys(KeyCodes("1 Del 3 0 = Enter"));
             // Stepwise, 0.20 becomes the divisor 0.33 and gives 303.03; unrounded it gives 300.
             // The box is cleared again for the divisions below.
             w.CheckBox(true).Keys(KeyCodes("Esc 1 0 0 KP/ 0 Del 2 0 = Enter")).CheckBox(false);
             // 100 / 50.1 is about 1.996 hours, that is 1 hour and 59.76 minutes, close to the
             // carry into the next hour.
             w.Keys(KeyCodes("Esc 1 0 0 KP/")).Radio(kSpeed).Keys(KeyCodes("5 0 Del 1 = Enter"));
             w.Keys(KeyCodes("Esc 1 2 Del 5 KP/")).Radio(kNumber).Keys(KeyCodes("2 = Enter"));
         }},
        {"number",
         [](EventWriter& w) {
             w.Radio(kNumber).Keys(KeyCodes("5 KP+ 3 = Enter = Enter KP* 2 = Enter"));
             w.Keys(KeyCodes("Esc 5 KP/ 0 = Enter 2 = Enter"));
             // 0 / 0 is an invalid operation in floating point, a different case from the 5 / 0
             // above.
             w.Keys(KeyCodes("Esc 0 KP/ 0 = Enter"));
         }},
        {"number_times_time",
         [](EventWriter& w) {
             w.Radio(kNumber)
                 .Keys(KeyCodes("3 KP*"))
                 .Radio(kTime)
                 .Keys(KeyCodes("1 Del 3 0 = Enter"));
             w.CheckBox(true)
                 .Keys(KeyCodes("Esc"))
                 .Radio(kNumber)
                 .Keys(KeyCodes("3 KP*"))
                 .Radio(kTime);
             // Stepwise, 0.20 counts as 33 hundredths of an hour and 3 * 33 = 99, so the product
             // is 0.99 hours; unrounded it is one full hour.
             w.Keys(KeyCodes("0 Del 2 0 = Enter"));
         }},
        {"sum_divide_tariff",
         [](EventWriter& w) {
             // While a sum is being divided, the sum button stands for the tariff, so 150 / 100 is
             // 1.5 hours, shown as 1.30.
             w.Radio(kSum).Keys(KeyCodes("1 5 0 KP/")).Radio(kSum).Keys(KeyCodes("1 0 0 = Enter"));
             // The speed button is offered for this division too, but the stage-2 refresh moves
             // any unit other than time to button 2, the tariff. 299.9 / 100 is then 2.999 hours,
             // close to the carry to 3.
             w.Keys(KeyCodes("Esc")).Radio(kSum).Keys(KeyCodes("2 9 9 Del 9 KP/")).Radio(kSpeed);
             w.Keys(KeyCodes("1 0 0 = Enter"));
         }},
        {"sum_divide_time",
         [](EventWriter& w) {
             w.Radio(kSum).Keys(KeyCodes("1 5 0 KP/ 1 Del 3 0 = Enter"));
             // The same division ended by an operator instead of "=": MoneyFirst then labels the
             // 100 a sum, not a tariff, and the 10 is added to it.
             w.Keys(KeyCodes("Esc"))
                 .Radio(kSum)
                 .Keys(KeyCodes("1 5 0 KP/ 1 Del 3 0 KP+ 1 0 = Enter"));
             w.Keys(KeyCodes("Esc")).Radio(kSum).Keys(KeyCodes("1 5 0 KP/ 0 = Enter"));
         }},
        {"sum_times",
         [](EventWriter& w) {
             w.Radio(kSum).Keys(KeyCodes("1 5 0 KP* 1 Del 3 0 = Enter"));
             w.Keys(KeyCodes("Esc")).Radio(kSum).Keys(KeyCodes("2 Del 5 KP*")).Radio(kNumber);
             w.Keys(KeyCodes("1 Del 2 5 = Enter"));
             // 2.5 * 1.25 = 3.125 lies halfway between two hundredths, and only stepwise rounding
             // takes it to hundredths.
             w.CheckBox(true)
                 .Keys(KeyCodes("Esc"))
                 .Radio(kSum)
                 .Keys(KeyCodes("2 Del 5 KP*"))
                 .Radio(kNumber);
             w.Keys(KeyCodes("1 Del 2 5 = Enter"));
         }},
        {"fuel",
         [](EventWriter& w) {
             w.Radio(kFuel)
                 .Keys(KeyCodes("3 0 KP/"))
                 .Radio(kConsumption)
                 .Keys(KeyCodes("2 0 = Enter"));
             w.Keys(KeyCodes("Esc 3 0 KP/ 1 Del 3 0 = Enter Esc 3 0 KP+ 5 = Enter"));
         }},
        {"consumption",
         [](EventWriter& w) {
             w.Radio(kConsumption).Keys(KeyCodes("2 0 KP* 1 Del 3 0 = Enter"));
             w.Keys(KeyCodes("Esc")).Radio(kConsumption).Keys(KeyCodes("2 0 KP- 5 = Enter"));
         }},
        {"chains",
         [](EventWriter& w) {
             w.Keys(
                 KeyCodes("1 Del 3 0 KP+ 0 Del 4 5 KP+ 0 Del 1 5 KP- 0 Del 0 5 = Enter = Enter"));
             // Each operator first completes the pending one, with no precedence: 5 + 3 = 8, 8 * 2
             // = 16, then 16 / 4 = 4.
             w.Keys(KeyCodes("Esc")).Radio(kNumber).Keys(KeyCodes("5 KP+ 3 KP* 2 KP/"));
             w.Keys(KeyCodes("4 = Enter KP* 3 = Enter"));
         }},
        {"recalls",
         [](EventWriter& w) {
             w.Keys(KeyCodes("1 Del 3 0 KP+ BS 5 KP+ 0 Del 3 0 = Enter"));
             w.Keys(KeyCodes("Esc 1 Del 3 0 KP* BS BS 2 KP+"));
             w.Keys(KeyCodes("Esc")).Radio(kNumber).Keys(KeyCodes("2 Del 5 KP- 5 = Enter = Enter"));
             w.Keys(KeyCodes("KP+ BS BS"));
         }},
        {"pastes",
         [](EventWriter& w) {
             w.Clipboard("12.5").Keys(KeyCodes("V")).Popup().Clipboard("1,234.56").Paste();
             w.Keys(KeyCodes("KP+"))
                 .Clipboard("abc1")
                 .Popup()
                 .Clipboard("7\r\n8")
                 .Keys(KeyCodes("V = Enter"));
             w.Keys(KeyCodes("C")).Copy().Radio(kNumber).Clipboard("0.123456").Paste();
             // Tries each clipboard route while the clipboard is held by another, then releases
             // it.
             w.ClipboardBusy(true).Keys(KeyCodes("V")).Paste().Popup().Copy().ClipboardBusy(false);
         }},
        {"time_selector",
         [](EventWriter& w) {
             // .75 exceeds .59, so selecting time reads 1.75 as decimal hours and turns it into
             // 1.45.
             w.Radio(kNumber)
                 .Keys(KeyCodes("1 Del 7 5"))
                 .Radio(kTime)
                 .Keys(KeyCodes("Esc"))
                 .Radio(kNumber);
             // The fraction of 1.6 is .60, the first hundredth past .59: 1.6 hours become 1.36.
             w.Keys(KeyCodes("1 Del 6"))
                 .Radio(kTime)
                 .Keys(KeyCodes("KP+"))
                 .Keys(KeyCodes("2"))
                 .Radio(kTime);
         }},
        {"key_codes",
         [](EventWriter& w) {
             // The keypad's digits, the main row's separators, codes without an action of their
             // own and codes beyond 255.
             w.Keys(KeyCodes("KP0 KP1 Del KP2 , KP3 #363 . KP4 F1")).About();
             // 323 is 256 + 67 and 342 is 256 + 86, so a code cut to one byte would pass for the
             // letter C or V.
             w.Separator(1).Keys(KeyCodes("=")).Separator(2).Keys(KeyCodes("= Enter #323 #342"));
             w.Keys(KeyCodes("#44 #58 #9 #16 #17 #189 #191"));
         }},
        {"buttons",
         [](EventWriter& w) {
             for (int n : {1, 11, 4, 5, 15, 10, 11, 3, 10, 16, 17, 18, 7, 13, 2, 16, 14, 12})
                 w.Button(n);
         }},
        {"huge_entry",
         [nines309](EventWriter& w) {
             w.Radio(kNumber).Keys(KeyCodes(nines309 + " KP+ BS BS 1 KP+"));
             // The overflowing value comes second here, after a small first operand; the line
             // below takes it through the time selector's conversion instead.
             w.Keys(KeyCodes("2 = Enter")).Keys(KeyCodes("Esc 1 KP+ " + nines309 + " = Enter"));
             w.Keys(KeyCodes("Esc")).Keys(KeyCodes(nines309)).Radio(kTime);
         }},
        {"many_decimals",
         [decimals300](EventWriter& w) {
             w.Radio(kNumber).Keys(KeyCodes(decimals300 + " BS BS KP+ 1 = Enter"));
         }},
    };
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    int failures = 0;
    for (const Seed& seed : Seeds()) {
        EventWriter w;
        seed.write(w);
        tambrit::fuzz::Session session;
        // Runs the encoded bytes rather than the calls that made them, so the check covers the
        // very stream the fuzzer will read.
        if (auto broken = session.RunBytes(w.Bytes())) {
            std::fprintf(stderr, "%s: %s\n", seed.name.c_str(), broken->c_str());
            ++failures;
            // The remaining seeds still run, so one pass reports every broken seed.
            continue;
        }
        // Binary mode keeps a byte equal to a line feed from being expanded on Windows, which
        // would shift the events after it.
        std::ofstream(dir / seed.name, std::ios::binary) << w.Bytes();
        std::printf("%-30s %4zu bytes, %3zu events\n", seed.name.c_str(), w.Bytes().size(),
                    session.EventsRun());
    }
    return failures == 0 ? 0 : 1;
}
