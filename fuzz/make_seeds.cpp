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

#include "tambrit/fuzz/events.h"
#include "tambrit/fuzz/session.h"

namespace {

using tambrit::fuzz::EventWriter;

// Key codes as characters of a key string: digits and "." (Delete, a point) stand for themselves.
const std::string kTimes = "j", kPlus = "k", kMinus = "m", kDivide = "o", kErase = "\b",
                  kEscape = "\x1b", kF1 = "p";
// One press of Enter with the focus on the check box: "=" as the key goes down, 13 as it comes up.
const std::string kEq = "\xbb\r";

enum Radio { kTime = 1, kSum, kFuel, kConsumption, kSpeed, kDistance, kNumber };

struct Seed {
    std::string name;
    std::function<void(EventWriter&)> write;
};

std::vector<Seed> Seeds() {
    const std::string nines309(309, '9');
    const std::string decimals300 = "1." + std::string(299, '3') + "7";
    return {
        {"time_add", [](EventWriter& w) { w.Keys("1.45" + kPlus + "0.30" + kEq); }},
        {"time_subtract",
         [](EventWriter& w) {
             w.Keys("2.10" + kMinus + "0.45" + kEq + kEscape + "1.30" + kMinus + "2" + kEq);
         }},
        {"time_times_number",
         [](EventWriter& w) {
             w.Keys("1.30" + kTimes).Radio(kNumber).Keys("1.5" + kEq).CheckBox(true);
             w.Keys(kEscape + "0.59" + kTimes).Radio(kNumber).Keys("1.01" + kEq);
         }},
        {"time_times_tariff",
         [](EventWriter& w) {
             w.Keys("1.30" + kTimes + "100" + kEq + kPlus + "50" + kEq);
             w.CheckBox(true).Keys(kEscape + "0.20" + kTimes + "100" + kEq);
         }},
        {"time_times_speed_consumption",
         [](EventWriter& w) {
             w.Keys("1.45" + kTimes).Radio(kSpeed).Keys("60" + kEq);
             w.Keys(kEscape + "1.30" + kTimes).Radio(kConsumption).Keys("20" + kEq);
         }},
        {"time_divide",
         [](EventWriter& w) {
             w.Keys("2" + kDivide + "3" + kEq + kEscape + "1" + kDivide + "0" + kEq);
             w.Keys("5" + kEq);
         }},
        {"speed",
         [](EventWriter& w) {
             w.Radio(kSpeed).Keys("60" + kTimes + "1.45" + kEq + kPlus).Radio(kDistance);
             w.Keys("20" + kEq + kEscape + "80" + kPlus + "20" + kDivide + "2" + kEq);
         }},
        {"distance",
         [](EventWriter& w) {
             w.Radio(kDistance).Keys("100" + kDivide).Radio(kTime).Keys("1.30" + kEq);
             w.CheckBox(true).Keys(kEscape + "100" + kDivide + "0.20" + kEq).CheckBox(false);
             w.Keys(kEscape + "100" + kDivide).Radio(kSpeed).Keys("50.1" + kEq);
             w.Keys(kEscape + "12.5" + kDivide).Radio(kNumber).Keys("2" + kEq);
         }},
        {"number",
         [](EventWriter& w) {
             w.Radio(kNumber).Keys("5" + kPlus + "3" + kEq + kEq + kTimes + "2" + kEq);
             w.Keys(kEscape + "5" + kDivide + "0" + kEq + "2" + kEq);
             w.Keys(kEscape + "0" + kDivide + "0" + kEq);
         }},
        {"number_times_time",
         [](EventWriter& w) {
             w.Radio(kNumber).Keys("3" + kTimes).Radio(kTime).Keys("1.30" + kEq);
             w.CheckBox(true).Keys(kEscape).Radio(kNumber).Keys("3" + kTimes).Radio(kTime);
             w.Keys("0.20" + kEq);
         }},
        {"sum_divide_tariff",
         [](EventWriter& w) {
             w.Radio(kSum).Keys("150" + kDivide).Radio(kSum).Keys("100" + kEq);
             w.Keys(kEscape).Radio(kSum).Keys("299.9" + kDivide).Radio(kSpeed).Keys("100" + kEq);
         }},
        {"sum_divide_time",
         [](EventWriter& w) {
             w.Radio(kSum).Keys("150" + kDivide + "1.30" + kEq);
             w.Keys(kEscape).Radio(kSum).Keys("150" + kDivide + "1.30" + kPlus + "10" + kEq);
             w.Keys(kEscape).Radio(kSum).Keys("150" + kDivide + "0" + kEq);
         }},
        {"sum_times",
         [](EventWriter& w) {
             w.Radio(kSum).Keys("150" + kTimes + "1.30" + kEq);
             w.Keys(kEscape).Radio(kSum).Keys("2.5" + kTimes).Radio(kNumber).Keys("1.25" + kEq);
             w.CheckBox(true).Keys(kEscape).Radio(kSum).Keys("2.5" + kTimes).Radio(kNumber);
             w.Keys("1.25" + kEq);
         }},
        {"fuel",
         [](EventWriter& w) {
             w.Radio(kFuel).Keys("30" + kDivide).Radio(kConsumption).Keys("20" + kEq);
             w.Keys(kEscape + "30" + kDivide + "1.30" + kEq + kEscape + "30" + kPlus + "5" + kEq);
         }},
        {"consumption",
         [](EventWriter& w) {
             w.Radio(kConsumption).Keys("20" + kTimes + "1.30" + kEq);
             w.Keys(kEscape).Radio(kConsumption).Keys("20" + kMinus + "5" + kEq);
         }},
        {"chains",
         [](EventWriter& w) {
             w.Keys("1.30" + kPlus + "0.45" + kPlus + "0.15" + kMinus + "0.05" + kEq + kEq);
             w.Keys(kEscape).Radio(kNumber).Keys("5" + kPlus + "3" + kTimes + "2" + kDivide);
             w.Keys("4" + kEq + kTimes + "3" + kEq);
         }},
        {"recalls",
         [](EventWriter& w) {
             w.Keys("1.30" + kPlus + kErase + "5" + kPlus + "0.30" + kEq);
             w.Keys(kEscape + "1.30" + kTimes + kErase + kErase + "2" + kPlus);
             w.Keys(kEscape).Radio(kNumber).Keys("2.5" + kMinus + "5" + kEq + kEq);
             w.Keys(kPlus + kErase + kErase);
         }},
        {"pastes",
         [](EventWriter& w) {
             w.Clipboard("12.5").Keys("V").Popup().Clipboard("1,234.56").Paste();
             w.Keys(kPlus).Clipboard("abc1").Popup().Clipboard("7\r\n8").Keys("V" + kEq);
             w.Keys("C").Copy().Radio(kNumber).Clipboard("0.123456").Paste();
             w.ClipboardBusy(true).Keys("V").Paste().Popup().Copy().ClipboardBusy(false);
         }},
        {"time_selector",
         [](EventWriter& w) {
             w.Radio(kNumber).Keys("1.75").Radio(kTime).Keys(kEscape).Radio(kNumber);
             w.Keys("1.6").Radio(kTime).Keys(kPlus).Keys("2").Radio(kTime);
         }},
        {"key_codes",
         [](EventWriter& w) {
             w.Keys(
                  "`a.b\xbc"
                  "c")
                 .Key(0x016B)
                 .Keys(
                     "\xbe"
                     "d" +
                     kF1)
                 .About();
             w.Separator(1).Keys("\xbb").Separator(2).Keys(kEq).Key(0x0143).Key(0x0156);
             w.Keys(",:\t\x10\x11\xbd\xbf");
         }},
        {"buttons",
         [](EventWriter& w) {
             for (int n : {1, 11, 4, 5, 15, 10, 11, 3, 10, 16, 17, 18, 7, 13, 2, 16, 14, 12})
                 w.Button(n);
         }},
        {"huge_entry",
         [nines309](EventWriter& w) {
             w.Radio(kNumber).Keys(nines309 + kPlus + kErase + kErase + "1" + kPlus);
             w.Keys("2" + kEq).Keys(kEscape + "1" + kPlus + nines309 + kEq);
             w.Keys(kEscape).Keys(nines309).Radio(kTime);
         }},
        {"many_decimals",
         [decimals300](EventWriter& w) {
             w.Radio(kNumber).Keys(decimals300 + kErase + kErase + kPlus + "1" + kEq);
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
        if (auto broken = session.RunBytes(w.Bytes())) {
            std::fprintf(stderr, "%s: %s\n", seed.name.c_str(), broken->c_str());
            ++failures;
            continue;
        }
        std::ofstream(dir / seed.name, std::ios::binary) << w.Bytes();
        std::printf("%-30s %4zu bytes, %3zu events\n", seed.name.c_str(), w.Bytes().size(),
                    session.EventsRun());
    }
    return failures == 0 ? 0 : 1;
}
