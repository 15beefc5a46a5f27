// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers a test takes from the environment, to replay a failure or run longer.
#pragma once

#include <QString>
#include <QtGlobal>

// The whole number the variable name holds, else fallback.
inline unsigned EnvironmentNumber(const char* name, unsigned fallback)
{
    bool ok = false;
    const unsigned value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}
