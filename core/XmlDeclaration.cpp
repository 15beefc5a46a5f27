// SPDX-License-Identifier: GPL-3.0-or-later
// The XML declaration: version, encoding and standalone.
#include "core/XmlReader.h"

#include "core/TextPieces.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

constexpr std::string_view BadDeclaration = "la declaración XML no es válida";

// Encoding names: a letter, then letters, digits, ".", "_" and "-".
bool IsEncodingName(std::string_view name)
{
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (name.empty() || !letter(name[0]))
        return false;
    return std::all_of(name.begin(), name.end(), [&](char c) {
        return letter(c) || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
    });
}

}  // namespace

// At the start of the text: the XML declaration, if there is one. An
// encoding it names other than the one the first bytes show means reading
// the bytes again in it; the declaration itself is ASCII either way.
bool TXmlReader::ReadDeclaration()
{
    const std::size_t start = Pos;
    if (!Sees("<?"))
        return true;
    Pos += 2;
    if (ReadName() != "xml") {
        Pos = start;
        return true;
    }
    // version first; then encoding and standalone, if given, in this order.
    static constexpr std::string_view Names[] = {"version", "encoding", "standalone"};
    std::size_t next = 0;  // where in Names the next one may be found
    std::string_view encoding;
    std::size_t encodingAt = 0;
    for (;;) {
        const bool spaced = SkipSpaces();
        if (Sees("?>"))
            break;
        if (AtEnd() || EndsInside("?>"))
            return FailAtEnd(EndsEarly);
        const std::size_t nameAt = Pos;
        const std::string_view name = ReadName();
        if (AtEnd())
            return FailAtEnd(EndsEarly);
        const auto found = std::find(std::begin(Names) + next, std::end(Names), name);
        if (!spaced || found == std::end(Names) || (next == 0 && found != std::begin(Names)))
            return FailXml(nameAt, BadDeclaration);
        next = std::size_t(found - std::begin(Names)) + 1;
        SkipSpaces();
        if (AtEnd())
            return FailAtEnd(EndsEarly);
        if (Document[Pos] != '=')
            return FailXml(Pos, BadDeclaration);
        ++Pos;
        SkipSpaces();
        if (AtEnd())
            return FailAtEnd(EndsEarly);
        const char quote = Document[Pos];
        if (quote != '"' && quote != '\'')
            return FailXml(Pos, BadDeclaration);
        const std::size_t end = Document.find_first_of(std::string{quote, '<'}, Pos + 1);
        if (end == std::string::npos)
            return FailAtEnd(EndsEarly);
        if (Document[end] == '<')
            return FailXml(end, BadDeclaration);
        const std::size_t valueAt = Pos + 1;
        const std::string_view value = std::string_view(Document).substr(valueAt, end - valueAt);
        Pos = end + 1;
        if (name == "version" && value != "1.0")
            return FailXml(valueAt, "la versión de XML " + Quoted(value) + " no se admite");
        if (name == "encoding" && !IsEncodingName(value))
            return FailXml(valueAt, Quoted(value) + " no es el nombre de una codificación");
        if (name == "standalone" && value != "yes" && value != "no")
            return FailXml(valueAt, "«standalone» solo puede ser «yes» o «no»");
        if (name == "encoding") {
            encoding = value;
            encodingAt = valueAt;
        }
    }
    if (next == 0)
        return FailXml(Pos, BadDeclaration);
    Pos += 2;
    if (encoding.empty())
        return true;
    std::string fault;
    const std::optional<TXmlEncoding> declared = XmlDeclaredEncoding(encoding, Start, fault);
    if (!declared)
        return FailXml(encodingAt, fault);
    if (*declared != Start.Encoding) {
        TXmlText decoded = DecodeXml(Bytes.substr(Start.MarkLength), *declared);
        Document = std::move(decoded.Text);
        DecodeFault = std::move(decoded.Fault);
    }
    return true;
}
