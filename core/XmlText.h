// SPDX-License-Identifier: GPL-3.0-or-later
// A document's bytes as UTF-8 text: its encoding found, its line ends made "\n".
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class TXmlEncoding : std::uint8_t { Utf8, Utf16LE, Utf16BE, Utf32LE, Utf32BE, Latin1, Latin9, Windows1252, Ascii };

// What a document's first bytes show: a byte order mark (then MarkLength is
// its length), or "<" written in UTF-16 or UTF-32; else UTF-8.
struct TXmlStart {
    TXmlEncoding Encoding = TXmlEncoding::Utf8;
    std::size_t MarkLength = 0;
};

TXmlStart XmlStartOf(std::string_view bytes);

// Whether XML allows the character c in a document.
bool IsXmlChar(char32_t c);

// The encoding to read a document in that starts as start and whose XML
// declaration names name. Names go by case and "-" and "_" aside, as other
// readers take them. nullopt when this reader does not know the name or the
// start shows another encoding; fault then says so, in Spanish.
std::optional<TXmlEncoding> XmlDeclaredEncoding(std::string_view name, TXmlStart start, std::string& fault);

// A document as UTF-8, with "\r\n" and "\r" made "\n". Text stops before the
// first bytes that are not of the encoding or the first character XML does
// not allow; Fault then says which, in Spanish, and is empty otherwise.
struct TXmlText {
    std::string Text;
    std::string Fault;
};

TXmlText DecodeXml(std::string_view bytes, TXmlEncoding encoding);
