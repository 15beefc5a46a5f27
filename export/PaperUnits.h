// SPDX-License-Identifier: GPL-3.0-or-later
// The units paper is measured in, for the documents drawn on pages.
#pragma once

inline constexpr int PointsPerInch = 72;
inline constexpr double MmPerInch = 25.4;
inline constexpr double PointsPerMm = PointsPerInch / MmPerInch;
