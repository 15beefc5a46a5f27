// SPDX-License-Identifier: GPL-3.0-or-later
// A small, strict XML reader: a document token by token, or the line and reason of its first fault.
#pragma once

#include "core/XmlText.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Limits that keep a hostile document from taking the reader's time or memory.
inline constexpr std::size_t MaxXmlDepth = 64;
inline constexpr std::size_t MaxXmlAttributes = 100;  // in one tag
inline constexpr std::size_t MaxXmlNamespaces = 100;  // declarations in the whole document

// Reads well-formed XML 1.0 with namespaces: elements, attributes and
// character data (text and CDATA, with character references and the five
// predefined entities resolved). Comments and processing instructions are
// checked and passed over. Any DTD is refused, and with it every other
// entity. UTF-8, or UTF-16 and UTF-32 as their first bytes show them, or the
// one-byte encodings XmlDeclaredEncoding knows when declared. Lines count
// from 1; a fault gives the line where it was found and a reason in Spanish.
// Each part of the document is read once, so time and memory grow with its
// length only.
class TXmlReader {
public:
    enum class TToken : std::uint8_t { None, StartElement, EndElement, Characters, EndDocument };

    // bytes must outlive the reader.
    explicit TXmlReader(std::string_view bytes);

    // Moves to the next token: true, or false at the first fault and at
    // every call after it. An empty element gives a start and an end.
    bool Next();

    TToken Token() const { return Current; }
    // The line the current token ends on: for a start tag, the line of its ">".
    std::size_t Line() const { return TokenLine; }

    // The current start or end tag's local name and namespace (empty if none).
    std::string_view Name() const;
    std::string_view NamespaceUri() const;
    // The current start tag's attribute of that qualified name as written
    // ("id", "y:x"); empty when there is none.
    std::string_view Attribute(std::string_view qualifiedName) const;
    // The current character data.
    std::string_view Text() const { return CharacterData; }

    std::size_t FaultLine() const { return FaultAt; }
    const std::string& Fault() const { return Reason; }

private:
    static constexpr std::string_view NotXml = "el archivo no es XML válido: ";
    static constexpr std::string_view EndsEarly = "el archivo acaba antes de tiempo";

    enum class TPart : std::uint8_t { Prolog, Root, Epilog };

    struct TAttribute {
        std::string_view Name;  // qualified, as written
        std::size_t At = 0;  // where its name starts
        std::string Value;
    };

    // A prefix in force and its namespace ("" prefix: the default namespace).
    struct TBinding {
        std::string_view Prefix;
        std::string Uri;
    };

    struct TOpenElement {
        std::string_view Name;  // qualified, as written
        std::string_view LocalName;
        std::size_t Namespace = 0;  // binding index + 1, or 0 when none
        std::size_t Bindings = 0;  // how many bindings were in force before it
    };

    // Faults. Each returns false, for the caller to return.
    bool Fail(std::size_t at, std::string reason);
    bool FailXml(std::size_t at, std::string_view detail);
    // A fault found at the end of the text: the bytes that ended it, else detail.
    bool FailAtEnd(std::string_view detail);
    // A comment, CDATA section or processing instruction from at that has no end.
    bool FailUnclosed(std::size_t at, std::string_view detail);
    std::size_t LineAt(std::size_t at);

    // Scanning.
    bool AtEnd() const { return Pos >= Document.size(); }
    bool Sees(std::string_view literal) const { return std::string_view(Document).substr(Pos, literal.size()) == literal; }
    // Whether what is left of the text is the beginning of literal.
    bool EndsInside(std::string_view literal) const;
    bool SkipSpaces();
    std::string_view ReadName();
    bool ReadReference(std::string& out);
    bool ReadAttributeValue(TAttribute& attribute);

    // The parts of a document: here in XmlReader.cpp, the tags in
    // XmlTags.cpp, the XML declaration in XmlDeclaration.cpp.
    bool ReadDeclaration();
    bool ReadMarkup();
    bool ReadStartTag();
    bool ReadEndTag();
    bool ReadComment();
    bool ReadProcessingInstruction();
    bool ReadCData();
    bool ReadText();
    bool BindNamespaces();
    bool ResolveNames();
    std::size_t Resolve(std::string_view prefix) const;

    std::string_view Bytes;
    TXmlStart Start;
    std::string Document;  // UTF-8, "\n" line ends
    std::string DecodeFault;  // why Document ends before the bytes do, if it does
    std::size_t Pos = 0;
    std::size_t CountedTo = 0;  // lines are counted up to here
    std::size_t CountedLines = 1;

    TPart Part = TPart::Prolog;
    TToken Current = TToken::None;
    std::size_t TokenLine = 1;
    bool Failed = false;
    std::size_t FaultAt = 0;
    std::string Reason;

    std::vector<TOpenElement> Open;
    std::vector<TBinding> Bindings;
    std::size_t Declarations = 0;
    std::vector<TAttribute> Attributes;  // the first AttributeCount hold the current tag's
    std::size_t AttributeCount = 0;
    std::vector<std::string_view> SortedNames;  // the current tag's attribute names, for finding one twice
    bool EmptyElement = false;  // the current start tag ends in "/>"
    std::string CharacterData;
};
