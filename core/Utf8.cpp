// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Utf8.h"

#include <cassert>

// Converts between UTF-8 bytes and code points one character at a time, the reader taking length
// and permitted second byte from the lead byte, the writer choosing its form by the size of the
// code.
TUtf8Char ReadUtf8(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    // The lead is read with no bounds check, so i must be below text.size().
    const unsigned char lead = byte(i);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    char32_t code = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        // After E0 a second byte below A0 would be an overlong form.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        // After ED a second byte above 9F would give a surrogate.
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {};
    }
    // The length test comes first, since it is what keeps byte(i + 1) within text.
    if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high)
        return {};
    for (std::size_t k = i + 1; k < i + length; ++k) {
        if (byte(k) < 0x80 || byte(k) > 0xBF)
            return {};
        // "∞" is E2 88 9E: 0x2 becomes 0x88, then 0x221E.
        code = code << 6 | (byte(k) & 0x3F);
    }
    return {code, length};
}

void AppendUtf8(std::string& text, char32_t code)
{
    assert(code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF));
    if (code < 0x80) {
        text += char(code);
    } else if (code < 0x800) {
        text += char(0xC0 | code >> 6);
        text += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += char(0xE0 | code >> 12);
        text += char(0x80 | (code >> 6 & 0x3F));
        text += char(0x80 | (code & 0x3F));
    } else {
        text += char(0xF0 | code >> 18);
        text += char(0x80 | (code >> 12 & 0x3F));
        text += char(0x80 | (code >> 6 & 0x3F));
        text += char(0x80 | (code & 0x3F));
    }
}
