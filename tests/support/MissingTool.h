// SPDX-License-Identifier: GPL-3.0-or-later
// A test that needs what this machine lacks: skipped on a developer's machine,
// failed in CI, whose test command installs every tool and runs as root.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

inline bool RunningInCi()
{
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::string_view(ci) == "true";
}

// Ends the test: a skip for what, or in CI a failure.
#define NODALIA_SKIP_WITHOUT(what)                                                                   \
    do {                                                                                             \
        if (RunningInCi())                                                                           \
            FAIL() << (what) << ", which the test command installs";                                 \
        GTEST_SKIP() << (what);                                                                      \
    } while (false)
