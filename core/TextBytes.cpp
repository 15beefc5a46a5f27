// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TextBytes.h"

#include "core/Utf8.h"

#include <cstddef>

// Walks the line one UTF-8 character at a time and returns the first fault it meets, testing for
// control characters before decoding; a length of 0 means malformed bytes.
std::optional<TTextFault> TextFault(std::string_view line)
{
    for (std::size_t i = 0; i < line.size();) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if ((c < 0x20 && c != '\t') || c == 0x7F)
            return TTextFault::NotText;
        const std::size_t length = ReadUtf8(line, i).Length;
        if (length == 0)
            return TTextFault::NotUtf8;
        i += length;
    }
    return std::nullopt;
}
