// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/StartupWarmup.h"

#include <fontconfig/fontconfig.h>

// Qt's font database later finds the configuration loaded; fontconfig guards
// its current configuration, so the two threads may meet there safely.
TStartupWarmup::TStartupWarmup()
    : worker([] { FcInit(); })
{
}

void TStartupWarmup::Wait()
{
    if (worker.joinable())
        worker.join();
}

TStartupWarmup::~TStartupWarmup() { Wait(); }
