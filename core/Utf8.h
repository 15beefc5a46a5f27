// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing one character of UTF-8 text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A character and the bytes it takes.
struct TUtf8Char {
    char32_t Code = 0;
    std::size_t Length = 0;  // 0: no UTF-8 sequence starts there
};

// The character at text[i]. Overlong forms, surrogates, values past U+10FFFF
// and sequences cut short are not UTF-8.
TUtf8Char ReadUtf8(std::string_view text, std::size_t i);

// Appends code, which is neither a surrogate nor past U+10FFFF, as UTF-8.
void AppendUtf8(std::string& text, char32_t code);
