// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up work that needs no display, done on a second core while the
// application object connects to the display.
#pragma once

#include <thread>

class TStartupWarmup {
public:
    // Loads the font configuration: parsing it is the largest single cost
    // before the first window can show text, and connecting to the display is
    // mostly waiting.
    TStartupWarmup();
    // Waits for the work to end, so that nothing else starts the same work
    // over; the destructor waits too.
    void Wait();
    ~TStartupWarmup();

    TStartupWarmup(const TStartupWarmup&) = delete;
    TStartupWarmup& operator=(const TStartupWarmup&) = delete;

private:
    std::thread worker;
};
