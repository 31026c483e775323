// The font configuration read on a thread of its own while the toolkit connects to the display.
//
// Reading the system's font configuration (its XML files and font caches) is the largest single
// piece of the window's start-up, and the toolkit does it only once the window asks for its first
// font, after it has opened the display. Started first thing in main(), the same reading runs
// beside the toolkit's own start-up; the toolkit then finds the configuration loaded. Where the
// toolkit does not use the system's font configuration, this does nothing.
#pragma once

#include <thread>

namespace tambrit::startup {

class FontConfigWarmUp {
  public:
    FontConfigWarmUp();   // starts the reading
    ~FontConfigWarmUp();  // waits for it, if Wait() has not
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    // Waits until the configuration is loaded. Call it before the first font is asked for, so
    // that the toolkit does not start a second reading of its own beside this one.
    void Wait();

  private:
    std::thread reader_;
};

}  // namespace tambrit::startup
