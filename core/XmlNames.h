// SPDX-License-Identifier: GPL-3.0-or-later
// Names in XML: which characters make one, and its prefix and local part.
#pragma once

#include <string_view>

// The namespace the prefix "xml" is bound to from the start.
inline constexpr std::string_view XmlNamespaceUri = "http://www.w3.org/XML/1998/namespace";

// XML 1.0's name characters; ":" too, which namespaces then restrict.
bool IsXmlNameStart(char32_t c);
bool IsXmlNameChar(char32_t c);

// A name with at most one ":", neither first nor last, whose parts are both names.
bool IsQualifiedXmlName(std::string_view name);
// "p" of "p:name", and "name"; no prefix: "".
std::string_view XmlPrefixOf(std::string_view name);
std::string_view XmlLocalPartOf(std::string_view name);

// "xmlns" and "xmlns:p" declare namespaces rather than name attributes.
bool IsNamespaceDeclaration(std::string_view name);
