// SPDX-License-Identifier: GPL-3.0-or-later
// How long a test waits for a state before calling it missing.
#pragma once

// Only the awaited state ends a wait, so the deadline can be generous: long
// enough for a sanitized build on a machine whose cores are all busy.
inline constexpr int PatienceMs = 30000;
