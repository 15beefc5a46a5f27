// SPDX-License-Identifier: GPL-3.0-or-later
// Whether bytes from outside are plain text: UTF-8 with no control characters but the tab.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

enum class TTextFault : std::uint8_t {
    NotText,  // a control character other than the tab
    NotUtf8,  // overlong forms, surrogates and values past U+10FFFF included
};

// What keeps line, one line without its end, from being text; nullopt when it is.
std::optional<TTextFault> TextFault(std::string_view line);
