// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/XmlText.h"

#include "core/Utf8.h"

#include <array>
#include <cstdio>

namespace {

using TEncoding = TXmlEncoding;

// Windows-1252 at 0x80..0x9F; the five bytes it leaves undefined stand for
// the control characters of the same number, as browsers read them.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// ISO-8859-15 differs from ISO-8859-1 in eight places.
char32_t Latin9(unsigned char byte)
{
    switch (byte) {
    case 0xA4: return 0x20AC;
    case 0xA6: return 0x0160;
    case 0xA8: return 0x0161;
    case 0xB4: return 0x017D;
    case 0xB8: return 0x017E;
    case 0xBC: return 0x0152;
    case 0xBD: return 0x0153;
    case 0xBE: return 0x0178;
    default: return byte;
    }
}

// The next character of bytes at i; Length 0 when the bytes there are not
// the encoding's.
TUtf8Char NextChar(std::string_view bytes, std::size_t i, TEncoding encoding)
{
    // The cast comes first because char may be signed: 0xE9 would otherwise widen to a huge code.
    // i must lie inside bytes, or the subtraction below wraps.
    const auto byte = [&](std::size_t k) -> char32_t { return static_cast<unsigned char>(bytes[i + k]); };
    const std::size_t left = bytes.size() - i;
    switch (encoding) {
    case TEncoding::Utf8:
        return ReadUtf8(bytes, i);
    case TEncoding::Utf16LE:
    case TEncoding::Utf16BE: {
        const bool little = encoding == TEncoding::Utf16LE;
        const auto unit = [&](std::size_t k) { return little ? byte(k) | byte(k + 1) << 8 : byte(k) << 8 | byte(k + 1); };
        if (left < 2)
            return {};
        const char32_t first = unit(0);
        if (first < 0xD800 || first > 0xDFFF)
            return {first, 2};
        // A pair must open with a high surrogate and have two more bytes for its low one; a lone
        // half is not a character.
        if (first > 0xDBFF || left < 4)
            return {};
        const char32_t second = unit(2);
        if (second < 0xDC00 || second > 0xDFFF)
            return {};
        // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        return {0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00), 4};
    }
    case TEncoding::Utf32LE:
    case TEncoding::Utf32BE: {
        if (left < 4)
            return {};
        const char32_t code = encoding == TEncoding::Utf32LE ? byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24
                                                             : byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
        // Surrogates belong to UTF-16 alone, so as UTF-32 values they are as wrong as those past
        // U+10FFFF.
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return {};
        return {code, 4};
    }
    case TEncoding::Latin1:
        return {byte(0), 1};
    case TEncoding::Latin9:
        return {Latin9(static_cast<unsigned char>(bytes[i])), 1};
    case TEncoding::Windows1252:
        // Only 0x80..0x9F goes through the table: 0x80 is entry 0, U+20AC, while 0xE9 is its own
        // code, as in Latin1.
        return {byte(0) >= 0x80 && byte(0) <= 0x9F ? Windows1252High[byte(0) - 0x80] : byte(0), 1};
    case TEncoding::Ascii:
        return byte(0) < 0x80 ? TUtf8Char{byte(0), 1} : TUtf8Char{};
    }
    return {};
}

// How the encoding is called in a reason.
std::string_view Called(TEncoding encoding)
{
    switch (encoding) {
    case TEncoding::Utf8: return "UTF-8";
    case TEncoding::Utf16LE:
    case TEncoding::Utf16BE: return "UTF-16";
    case TEncoding::Utf32LE:
    case TEncoding::Utf32BE: return "UTF-32";
    case TEncoding::Ascii: return "US-ASCII";
    default: return "";  // every byte is a character: never in a reason
    }
}

std::string NotAllowed(char32_t c)
{
    // Room for "U+", the eight hex digits a 32-bit value can need, and the terminator.
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", unsigned(c));
    return std::string("hay un carácter que XML no admite (") + code + ")";
}

// A declared name without case, "-" and "_".
std::string Folded(std::string_view name)
{
    // "ISO-8859-1" becomes "iso88591", the form XmlDeclaredEncoding compares with. Only ASCII
    // letters change case, whatever the locale.
    std::string folded;
    for (const char c : name) {
        if (c != '-' && c != '_')
            folded += c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    }
    return folded;
}

}  // namespace

// DecodeXml applies this to characters in the document and ReadReference to those written as
// numbers, so "&#1;" is refused just as a raw 0x01 is. Surrogates, U+FFFE and U+FFFF are left out.
bool IsXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

// The four-byte starts must be tried first: FF FE 00 00 also begins with the UTF-16 mark FF FE,
// and "<" in little-endian UTF-32 begins like "<" in UTF-16.
TXmlStart XmlStartOf(std::string_view bytes)
{
    const auto starts = [bytes](std::string_view prefix) { return bytes.substr(0, prefix.size()) == prefix; };
    using namespace std::string_view_literals;
    if (bytes.size() >= 4) {
        // The sv suffix keeps the zero bytes, at which a plain C string would end.
        if (starts("\x00\x00\xFE\xFF"sv))
            return {TEncoding::Utf32BE, 4};
        if (starts("\xFF\xFE\x00\x00"sv))
            return {TEncoding::Utf32LE, 4};
        if (starts("<\x00\x00\x00"sv))
            return {TEncoding::Utf32LE, 0};
        if (starts("\x00\x00\x00<"sv))
            return {TEncoding::Utf32BE, 0};
    }
    if (starts("\xEF\xBB\xBF"sv))
        return {TEncoding::Utf8, 3};
    if (starts("\xFE\xFF"sv))
        return {TEncoding::Utf16BE, 2};
    if (starts("\xFF\xFE"sv))
        return {TEncoding::Utf16LE, 2};
    if (starts("<\x00"sv))
        return {TEncoding::Utf16LE, 0};
    if (starts("\x00<"sv))
        return {TEncoding::Utf16BE, 0};
    // No sign of anything else, which includes empty input: UTF-8 without a mark.
    return {};
}

std::optional<TXmlEncoding> XmlDeclaredEncoding(std::string_view name, TXmlStart start, std::string& fault)
{
    const std::string folded = Folded(name);
    // Tells a known name that does not suit the document from an unknown one: "UTF-16" in a
    // document that starts as UTF-8 leaves declared empty, yet is reported as a mismatch.
    const bool unicode = folded == "utf8" || folded == "utf16" || folded == "utf16le" || folded == "utf16be"
                      || folded == "utf32" || folded == "utf32le" || folded == "utf32be";
    std::optional<TEncoding> declared;
    // Plain "UTF-16" names no byte order, so the start supplies it; the same goes for "UTF-32"
    // below.
    if (folded == "utf16" && (start.Encoding == TEncoding::Utf16LE || start.Encoding == TEncoding::Utf16BE))
        declared = start.Encoding;
    else if (folded == "utf32" && (start.Encoding == TEncoding::Utf32LE || start.Encoding == TEncoding::Utf32BE))
        declared = start.Encoding;
    else if (folded == "utf8")
        declared = TEncoding::Utf8;
    else if (folded == "utf16le")
        declared = TEncoding::Utf16LE;
    else if (folded == "utf16be")
        declared = TEncoding::Utf16BE;
    else if (folded == "utf32le")
        declared = TEncoding::Utf32LE;
    else if (folded == "utf32be")
        declared = TEncoding::Utf32BE;
    else if (folded == "usascii" || folded == "ascii")
        declared = TEncoding::Ascii;
    else if (folded == "iso88591" || folded == "latin1" || folded == "l1")
        declared = TEncoding::Latin1;
    else if (folded == "iso885915" || folded == "latin9" || folded == "l9")
        declared = TEncoding::Latin9;
    else if (folded == "windows1252" || folded == "cp1252")
        declared = TEncoding::Windows1252;

    if (!declared && !unicode) {
        fault = "la codificación «" + std::string(name) + "» no se admite";
        return std::nullopt;
    }
    // A byte order mark or a "<" in UTF-16 or UTF-32 settles the encoding;
    // a document in neither is UTF-8 or declares one byte per character.
    const bool fits = declared == start.Encoding
                   || (start.Encoding == TEncoding::Utf8 && declared == TEncoding::Ascii)
                   || (start.Encoding == TEncoding::Utf8 && start.MarkLength == 0 && declared
                       && (*declared == TEncoding::Latin1 || *declared == TEncoding::Latin9
                           || *declared == TEncoding::Windows1252));
    // After a UTF-8 mark only UTF-8 and US-ASCII still fit. An empty declared equals no encoding,
    // so it ends here too.
    if (!fits) {
        fault = "la declaración dice «" + std::string(name) + "» pero el archivo está en "
              + std::string(Called(start.Encoding));
        return std::nullopt;
    }
    // This can be narrower than the start: with US-ASCII declared, DecodeXml refuses every byte
    // from 0x80 up.
    return declared;
}

// A byte order mark is not skipped here: U+FEFF is a character XML allows and would land in Text,
// so bytes should begin after MarkLength.
TXmlText DecodeXml(std::string_view bytes, TXmlEncoding encoding)
{
    TXmlText decoded;
    std::string& text = decoded.Text;
    // A first guess, not a limit: a Latin1 byte from 0x80 up takes two bytes in UTF-8.
    text.reserve(bytes.size());
    bool afterReturn = false;
    for (std::size_t i = 0; i < bytes.size();) {
        const unsigned char byte = static_cast<unsigned char>(bytes[i]);
        // Most of a graph file is printable ASCII, taken here a run at a time.
        if (encoding == TEncoding::Utf8 && byte >= 0x20 && byte < 0x80) {
            std::size_t end = i + 1;
            while (end < bytes.size() && static_cast<unsigned char>(bytes[end]) >= 0x20
                   && static_cast<unsigned char>(bytes[end]) < 0x80)
                ++end;
            text.append(bytes, i, end - i);
            // Without this, the "\n" in "\ra\n" would be taken for the second half of "\r\n" and
            // lost.
            afterReturn = false;
            i = end;
            continue;
        }
        const TUtf8Char next = NextChar(bytes, i, encoding);
        // Must come before i advances: a Length of 0 would repeat the same position for ever.
        if (next.Length == 0) {
            decoded.Fault = "hay bytes que no son " + std::string(Called(encoding));
            break;
        }
        if (!IsXmlChar(next.Code)) {
            decoded.Fault = NotAllowed(next.Code);
            break;
        }
        i += next.Length;
        // In "\r\n" the "\r" writes "\n" and the "\n" after it is dropped, whereas "\n\n" keeps
        // both and "\r\r\n" gives two.
        if (next.Code == '\r') {
            text += '\n';
        } else if (next.Code != '\n' || !afterReturn) {
            AppendUtf8(text, next.Code);
        }
        afterReturn = next.Code == '\r';
    }
    return decoded;
}
