// SPDX-License-Identifier: GPL-3.0-or-later
// Blanks, words and quotations in UTF-8 text, for reading values and naming them in messages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Whether c is a blank: the ASCII blanks and line ends, the no-break spaces
// and the other spaces and separators of Unicode.
bool IsBlank(char32_t c);

// text without the blanks around it.
std::string_view TrimBlanks(std::string_view text);

// The words of text, as runs of blanks separate them.
std::vector<std::string_view> BlankSeparatedWords(std::string_view text);

// text without the blanks around it, in «», cut after MaxQuotedUnits UTF-16
// units with "…" when longer: how a message quotes a piece of a file.
inline constexpr std::size_t MaxQuotedUnits = 40;
std::string Quoted(std::string_view text);
