// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/XmlReader.h"

#include "core/TextPieces.h"
#include "core/Utf8.h"
#include "core/XmlNames.h"

#include <algorithm>

namespace {

// Decodes the document up front, then walks Pos through it, with Next sending each "<" to
// ReadMarkup and other characters to ReadText until a token or a fault results. Open and Bindings
// hold the elements and namespaces in force, and they shrink only on the call after an end tag,
// while its name can still be asked for. Their views point into Document, so its text must not be
// replaced once an element is open. Faults go through Fail, after which Next keeps returning
// false.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// "xml" in any case, which only the XML declaration may use.
bool IsXmlTarget(std::string_view name)
{
    // Setting bit 0x20 turns an ASCII capital into its small letter: "X" is 0x58 and becomes 0x78.
    return name.size() == 3 && (name[0] | 0x20) == 'x' && (name[1] | 0x20) == 'm' && (name[2] | 0x20) == 'l';
}

}  // namespace

TXmlReader::TXmlReader(std::string_view bytes)
    : Bytes(bytes)
    , Start(XmlStartOf(bytes))
{
    TXmlText decoded = DecodeXml(bytes.substr(Start.MarkLength), Start.Encoding);
    Document = std::move(decoded.Text);
    DecodeFault = std::move(decoded.Fault);
    // The prefix "xml" is bound from the start.
    Bindings.push_back({"xml", std::string(XmlNamespaceUri)});
}

std::string_view TXmlReader::Name() const { return Open.empty() ? std::string_view() : Open.back().LocalName; }

std::string_view TXmlReader::NamespaceUri() const
{
    if (Open.empty() || Open.back().Namespace == 0)
        return {};
    return Bindings[Open.back().Namespace - 1].Uri;
}

std::string_view TXmlReader::Attribute(std::string_view qualifiedName) const
{
    // Attributes keeps its entries after the tag has been left, so the token is checked first.
    // Namespace declarations are answered as if absent.
    if (Current != TToken::StartElement || IsNamespaceDeclaration(qualifiedName))
        return {};
    for (std::size_t i = 0; i < AttributeCount; ++i) {
        if (Attributes[i].Name == qualifiedName)
            return Attributes[i].Value;
    }
    return {};
}

bool TXmlReader::Next()
{
    // Once a fault is recorded Pos may be anywhere, so reading must not resume.
    if (Failed)
        return false;
    switch (Current) {
    // Current is None here only on the first call: later calls find a token or have already
    // returned on Failed.
    case TToken::None:
        if (!ReadDeclaration())
            return false;
        break;
    case TToken::StartElement:
        // "<a/>" has no end tag to read, so its end token is made here. The element stays in Open
        // until the next call, as for a written end tag.
        if (EmptyElement) {
            EmptyElement = false;
            Current = TToken::EndElement;
            return true;
        }
        break;
    case TToken::EndElement:
        // Drops the bindings the element added, and must come before pop_back, which discards the
        // count. If one binding was in force before it and it declared two, the three shrink back
        // to one.
        Bindings.erase(Bindings.begin() + std::ptrdiff_t(Open.back().Bindings), Bindings.end());
        Open.pop_back();
        if (Open.empty())
            Part = TPart::Epilog;
        break;
    case TToken::EndDocument:
        return true;
    case TToken::Characters:
        break;
    }
    Current = TToken::None;
    // Comments, processing instructions and blanks outside the root leave Current at None, so the
    // loop goes on past them.
    while (Current == TToken::None) {
        if (AtEnd()) {
            if (Part == TPart::Root)
                return FailAtEnd("el archivo acaba sin cerrar " + Quoted(Open.back().Name));
            if (Part == TPart::Prolog)
                return FailAtEnd("el archivo no tiene ningún elemento");
            // The root is closed, but bytes after it could not be decoded. FailAtEnd then reports
            // DecodeFault in place of this detail.
            if (!DecodeFault.empty())
                return FailAtEnd(EndsEarly);
            Current = TToken::EndDocument;
            TokenLine = LineAt(Pos);
            return true;
        }
        if (!(Document[Pos] == '<' ? ReadMarkup() : ReadText()))
            return false;
    }
    return true;
}

bool TXmlReader::Fail(std::size_t at, std::string reason)
{
    Failed = true;
    // With no current token, Attribute also answers empty after a fault.
    Current = TToken::None;
    FaultAt = LineAt(at);
    Reason = std::move(reason);
    return false;
}

bool TXmlReader::FailXml(std::size_t at, std::string_view detail)
{
    return Fail(at, std::string(NotXml) + std::string(detail));
}

bool TXmlReader::FailAtEnd(std::string_view detail)
{
    return FailXml(Document.size(), DecodeFault.empty() ? detail : std::string_view(DecodeFault));
}

bool TXmlReader::FailUnclosed(std::size_t at, std::string_view detail)
{
    // Unreadable bytes may hide the end.
    if (!DecodeFault.empty())
        return FailAtEnd(DecodeFault);
    return FailXml(at, detail);
}

std::size_t TXmlReader::LineAt(std::size_t at)
{
    const auto newlines = [this](std::size_t from, std::size_t to) {
        return std::size_t(std::count(Document.begin() + std::ptrdiff_t(from), Document.begin() + std::ptrdiff_t(to), '\n'));
    };
    if (at < CountedTo)
        return CountedLines - newlines(at, CountedTo);
    // Only the stretch since the last count is scanned, so going forward counts each newline once.
    CountedLines += newlines(CountedTo, at);
    CountedTo = at;
    return CountedLines;
}

bool TXmlReader::EndsInside(std::string_view literal) const
{
    // The minimum is needed because substr throws when its start is past the end.
    const std::string_view rest = std::string_view(Document).substr(std::min(Pos, Document.size()));
    // "<!-" at the end of the text could still become "<!--", so callers can report a document cut
    // short instead of a wrong character. Nothing left at all counts too.
    return rest.size() < literal.size() && literal.starts_with(rest);
}

bool TXmlReader::SkipSpaces()
{
    const std::size_t start = Pos;
    while (!AtEnd() && IsSpace(Document[Pos]))
        ++Pos;
    return Pos > start;
}

std::string_view TXmlReader::ReadName()
{
    const std::size_t start = Pos;
    while (!AtEnd()) {
        const char ascii = Document[Pos];
        // ASCII is settled here without decoding. A leading ":" is not, but IsXmlNameStart below
        // accepts it, so ":a" is returned whole and the caller has to refuse it.
        if ((ascii >= 'a' && ascii <= 'z') || (ascii >= 'A' && ascii <= 'Z') || ascii == '_'
            || (Pos > start && ((ascii >= '0' && ascii <= '9') || ascii == '-' || ascii == '.' || ascii == ':'))) {
            ++Pos;
            continue;
        }
        // Bytes that are not UTF-8 give code 0, which no name may contain, so the loop stops
        // instead of repeating with length 0.
        const TUtf8Char c = ReadUtf8(Document, Pos);
        if (!(Pos == start ? IsXmlNameStart(c.Code) : IsXmlNameChar(c.Code)))
            break;
        Pos += c.Length;
    }
    return std::string_view(Document).substr(start, Pos - start);
}

bool TXmlReader::ReadMarkup()
{
    if (Sees("<?"))
        return ReadProcessingInstruction();
    if (Sees("<!--"))
        return ReadComment();
    if (Sees("<![CDATA["))
        return ReadCData();
    if (Sees("<!DOCTYPE"))
        return Fail(Pos, "el archivo declara un DTD, que no se admite");
    // Must follow the longer "<!" forms above, which it would otherwise swallow.
    if (Sees("<!")) {
        if (EndsInside("<!--") || EndsInside("<![CDATA[") || EndsInside("<!DOCTYPE"))
            return FailAtEnd(EndsEarly);
        return FailXml(Pos, "«<!» no abre un comentario ni una sección CDATA");
    }
    if (Sees("</"))
        return ReadEndTag();
    return ReadStartTag();
}

bool TXmlReader::ReadComment()
{
    // "--" may only end a comment.
    const std::size_t dashes = Document.find("--", Pos + 4);
    // With "--" as the last two characters the ">" may merely be missing, so this counts as
    // unclosed. It also keeps the index below within the text.
    if (dashes == std::string::npos || dashes + 2 == Document.size())
        return FailUnclosed(Pos, "un comentario no se cierra");
    if (Document[dashes + 2] != '>')
        return FailXml(dashes, "un comentario contiene «--»");
    Pos = dashes + 3;
    return true;
}

bool TXmlReader::ReadProcessingInstruction()
{
    const std::size_t at = Pos;
    Pos += 2;
    const std::string_view target = ReadName();
    if (AtEnd() || EndsInside("?>"))
        return FailAtEnd(EndsEarly);
    if (target.empty())
        return FailXml(Pos, "tras «<?» se esperaba un nombre");
    // ReadDeclaration has already consumed a declaration at the very start. One after a mere line
    // break arrives here and is refused.
    if (IsXmlTarget(target))
        return FailXml(at, "la declaración XML solo puede ir al principio del archivo");
    if (target.find(':') != std::string_view::npos)
        return FailXml(at, "el nombre " + Quoted(target) + " no es válido");
    // "<?a?>" needs no space, but anything else after the target does.
    if (!Sees("?>") && !SkipSpaces())
        return FailXml(Pos, "tras " + Quoted("<?" + std::string(target)) + " se esperaba un espacio o «?>»");
    const std::size_t end = Document.find("?>", Pos);
    if (end == std::string::npos)
        return FailUnclosed(at, "una instrucción de proceso no se cierra");
    Pos = end + 2;
    return true;
}

bool TXmlReader::ReadCData()
{
    if (Part != TPart::Root)
        return FailXml(Pos, "hay una sección CDATA fuera del elemento raíz");
    const std::size_t start = Pos + std::string_view("<![CDATA[").size();
    const std::size_t end = Document.find("]]>", start);
    if (end == std::string::npos)
        return FailUnclosed(Pos, "una sección CDATA no se cierra");
    // Copied as it stands, so "&amp;" in a CDATA section remains five characters. The section is a
    // token of its own, apart from any text beside it, even when empty.
    CharacterData.assign(Document, start, end - start);
    Pos = end + 3;
    Current = TToken::Characters;
    TokenLine = LineAt(Pos - 1);
    return true;
}

bool TXmlReader::ReadText()
{
    // With no "<" left, find gives npos, and the minimum turns that into the end of the text.
    const std::size_t end = std::min(Document.find('<', Pos), Document.size());
    if (Part != TPart::Root) {
        for (; Pos < end; ++Pos) {
            if (!IsSpace(Document[Pos]))
                return FailXml(Pos, Part == TPart::Prolog ? "hay texto antes del elemento raíz"
                                                          : "hay texto después del elemento raíz");
        }
        return true;
    }
    // Starts at 0 so that its indices match those of Document, and stops at end so that the
    // searches below never scan beyond this text.
    const std::string_view run = std::string_view(Document).substr(0, end);
    CharacterData.clear();
    while (Pos < end) {
        if (Document[Pos] == '&') {
            if (!ReadReference(CharacterData))
                return false;
            continue;
        }
        // Tests the source and not the resolved text, so "]]&gt;" is accepted.
        if (Document.compare(Pos, 3, "]]>") == 0)
            return FailXml(Pos, "el texto contiene «]]>», que solo cierra una sección CDATA");
        // The search starts after Pos, so a lone "]" is taken as text and the loop advances: "a]b"
        // is added as "a", then "]b".
        const std::size_t stop = std::min(run.find_first_of("&]", Pos + 1), end);
        CharacterData.append(Document, Pos, stop - Pos);
        Pos = stop;
    }
    Current = TToken::Characters;
    TokenLine = LineAt(Pos);
    return true;
}
