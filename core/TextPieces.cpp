// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TextPieces.h"

#include "core/Utf8.h"

namespace {

// The length of the blank text starts with at i, or 0.
std::size_t BlankAt(std::string_view text, std::size_t i)
{
    // Malformed bytes have length 0 and so never count as blank.
    const TUtf8Char c = ReadUtf8(text, i);
    return c.Length > 0 && IsBlank(c.Code) ? c.Length : 0;
}

// The length of the blank text ends with at end, or 0.
std::size_t BlankBefore(std::string_view text, std::size_t end)
{
    std::size_t start = end;
    // Back over at most three continuation bytes to the character's lead byte.
    while (start > 0 && end - start < 4) {
        --start;
        if ((static_cast<unsigned char>(text[start]) & 0xC0) != 0x80)
            break;
    }
    const TUtf8Char c = ReadUtf8(text, start);
    // The character must reach exactly to end. For an "a" followed by a stray byte A0, the walk
    // stops at "a", whose length 1 falls short of 2, so nothing is trimmed.
    return start + c.Length == end && IsBlank(c.Code) ? c.Length : 0;
}

}  // namespace

bool IsBlank(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A)
        || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t blank = BlankAt(text, 0);
        if (blank == 0)
            break;
        text.remove_prefix(blank);
    }
    while (!text.empty()) {
        const std::size_t blank = BlankBefore(text, text.size());
        if (blank == 0)
            break;
        text.remove_suffix(blank);
    }
    return text;
}

std::vector<std::string_view> BlankSeparatedWords(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t blank = BlankAt(text, i);
        if (blank == 0) {
            // One byte on is enough: inside a longer character the next byte does not decode by
            // itself, so it cannot pass for a blank.
            ++i;
            continue;
        }
        // Between two blanks in a row i equals start, so no empty word is added.
        if (i > start)
            words.push_back(text.substr(start, i - start));
        i += blank;
        start = i;
    }
    if (start < text.size())
        words.push_back(text.substr(start));
    return words;
}

std::string Quoted(std::string_view text)
{
    text = TrimBlanks(text);
    std::size_t units = 0;
    std::size_t end = 0;
    while (end < text.size()) {
        const TUtf8Char c = ReadUtf8(text, end);
        // A malformed byte counts as a character of one byte, so the loop always moves on.
        const std::size_t length = c.Length > 0 ? c.Length : 1;
        // Counts UTF-16 units, where a code from 0x10000 up takes a surrogate pair.
        units += c.Code >= 0x10000 ? 2 : 1;
        // Leaves before end moves, so the cut falls between characters and a pair that would pass
        // the limit is left out whole.
        if (units > MaxQuotedUnits)
            break;
        end += length;
    }
    if (end == text.size())
        return "«" + std::string(text) + "»";
    return "«" + std::string(text.substr(0, end)) + "…»";
}
