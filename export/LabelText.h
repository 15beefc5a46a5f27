// SPDX-License-Identifier: GPL-3.0-or-later
// A node's label as the windows write it in their tables.
#pragma once

#include "core/StepTrace.h"

#include <QString>

// "∞" while unreached, else "d (p)", p "–" for the start, " *" once settled.
QString LabelText(const TNodeLabel& label);
