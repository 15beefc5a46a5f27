// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a decimal number from a file, the same on every system and in every locale.
#pragma once

#include <optional>
#include <string_view>

// The finite double nearest to text (ties to even), or nullopt. Blanks around
// it are allowed; then an optional sign ("+", "-" or "−"), digits with an
// optional point ("12", "12.", ".5", "12.50") and an optional exponent
// ("1e3", "2.5E-2"). Not numbers: infinities, NaN, hexadecimal, digit
// groups, and a value too large for a double or so small that it would be 0.
std::optional<double> ReadDecimal(std::string_view text);
