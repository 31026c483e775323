// libFuzzer target: the input bytes are a stream of window events (fuzz/README.md), run through a
// fresh calculator one by one; the first broken promise of the rules aborts with its description.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "tambrit/fuzz/events.h"
#include "tambrit/fuzz/session.h"

namespace {

std::size_t totalEvents = 0;
std::size_t totalInputs = 0;

// Under -fork=N the inputs run in job processes and the parent runs none, so each job also
// appends its figures to the file named by TAMBRIT_FUZZ_TOTALS, where fuzz/run.sh adds them up.
void ReportTotals() {
    if (totalInputs == 0) return;  // the parent of the jobs
    std::fprintf(stderr, "tambrit: %zu events in %zu inputs\n", totalEvents, totalInputs);
    if (const char* path = std::getenv("TAMBRIT_FUZZ_TOTALS")) {
        if (std::FILE* totals = std::fopen(path, "a")) {
            std::fprintf(totals, "%zu %zu\n", totalEvents, totalInputs);  // one line, one write
            std::fclose(totals);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::atexit(ReportTotals);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tambrit::fuzz;
    ++totalInputs;
    Session session;
    EventReader reader(std::span(data, size));
    Event event;
    for (std::size_t n = 1; reader.Next(event); ++n) {
        const auto broken = session.Run(event);
        ++totalEvents;
        if (broken) {
            std::fprintf(stderr, "tambrit: broken after event %zu (%s): %s\n", n,
                         Describe(event).c_str(), broken->c_str());
            std::abort();
        }
    }
    return 0;
}
