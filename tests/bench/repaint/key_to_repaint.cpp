// The time from a key's release to the window drawn again: the engine's handling, the mirroring
// into the widgets and the repaint, for a digit, an operator, Enter, a paste of a million digits
// and a digit typed on those. Run on the offscreen platform, so the drawing is the toolkit's
// raster drawing into the window's backing store, with no display server in the way:
//
//   QT_QPA_PLATFORM=offscreen build/bin/key_to_repaint [ROUNDS]    (300 rounds by default)
//
// Prints the median of each, in milliseconds. A timing, not a test.
#include <QApplication>
#include <QClipboard>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/desktop.h"
#include "tambrit.h"

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times.empty() ? 0 : times[times.size() / 2];
}

// Runs the posted events, the repaint among them.
void Settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;

    tambrit::window::Desktop desktop;
    tambrit::window::TForm1 form(desktop);
    form.show();
    Settle();

    // One event and the repaint that shows it, timed together.
    auto timed = [&form](auto&& event) {
        const Clock::time_point start = Clock::now();
        event();
        form.repaint();
        Settle();
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    auto key = [&](std::uint16_t code) { return timed([&] { form.Edit1KeyUp(code); }); };

    std::vector<double> digit, operation, enter, paste, digitOnPaste;
    for (int i = 0; i < rounds; ++i) {
        digit.push_back(key(49));       // 1
        operation.push_back(key(107));  // +
        key(50);                        // 2
        enter.push_back(key(13));
        key(27);  // clear
    }
    QGuiApplication::clipboard()->setText(QString(1000000, QChar(u'7')));
    for (int i = 0; i < std::max(1, rounds / 20); ++i) {
        key(27);
        paste.push_back(timed([&form] { form.N3Click(); }));
        digitOnPaste.push_back(key(49));
    }
    std::printf(
        "median ms over %d rounds: digit %.3f, operator %.3f, Enter %.3f; "
        "paste of a million digits %.2f, a digit on them %.3f\n",
        rounds, Median(digit), Median(operation), Median(enter), Median(paste),
        Median(digitOnPaste));
}
