// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/XmlReader.h"

#include "core/TextPieces.h"
#include "core/Utf8.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

constexpr std::string_view XmlNamespace = "http://www.w3.org/XML/1998/namespace";
constexpr std::string_view NotXml = "el archivo no es XML válido: ";
constexpr std::string_view EndsEarly = "el archivo acaba antes de tiempo";
constexpr std::string_view BadDeclaration = "la declaración XML no es válida";

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// XML 1.0's name characters; ":" too, which namespaces then restrict.
bool IsNameStart(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || (c >= 0xC0 && c <= 0xD6)
        || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D)
        || (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F)
        || (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF)
        || (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

bool IsNameChar(char32_t c)
{
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == 0xB7 || (c >= 0x300 && c <= 0x36F)
        || (c >= 0x203F && c <= 0x2040);
}

// A name with at most one ":", neither first nor last, that starts both parts.
bool IsQualifiedName(std::string_view name)
{
    const std::size_t colon = name.find(':');
    if (colon == std::string_view::npos)
        return true;
    if (colon == 0 || colon + 1 == name.size() || name.find(':', colon + 1) != std::string_view::npos)
        return false;
    return IsNameStart(ReadUtf8(name, colon + 1).Code);
}

std::string_view PrefixOf(std::string_view name)
{
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? std::string_view() : name.substr(0, colon);
}

std::string_view LocalPartOf(std::string_view name)
{
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

bool IsDeclaration(std::string_view name) { return name == "xmlns" || name.starts_with("xmlns:"); }

// "xml" in any case, which only the XML declaration may use.
bool IsXmlTarget(std::string_view name)
{
    return name.size() == 3 && (name[0] | 0x20) == 'x' && (name[1] | 0x20) == 'm' && (name[2] | 0x20) == 'l';
}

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

TXmlReader::TXmlReader(std::string_view bytes)
    : Bytes(bytes)
    , Start(XmlStartOf(bytes))
{
    TXmlText decoded = DecodeXml(bytes.substr(Start.MarkLength), Start.Encoding);
    Document = std::move(decoded.Text);
    DecodeFault = std::move(decoded.Fault);
    // The prefix "xml" is bound from the start.
    Bindings.push_back({"xml", std::string(XmlNamespace)});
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
    if (Current != TToken::StartElement || IsDeclaration(qualifiedName))
        return {};
    for (std::size_t i = 0; i < AttributeCount; ++i) {
        if (Attributes[i].Name == qualifiedName)
            return Attributes[i].Value;
    }
    return {};
}

bool TXmlReader::Next()
{
    if (Failed)
        return false;
    switch (Current) {
    case TToken::None:
        if (!ReadDeclaration())
            return false;
        break;
    case TToken::StartElement:
        if (EmptyElement) {
            EmptyElement = false;
            Current = TToken::EndElement;
            return true;
        }
        break;
    case TToken::EndElement:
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
    while (Current == TToken::None) {
        if (AtEnd()) {
            if (Part == TPart::Root)
                return FailAtEnd("el archivo acaba sin cerrar " + Quoted(Open.back().Name));
            if (Part == TPart::Prolog)
                return FailAtEnd("el archivo no tiene ningún elemento");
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
    CountedLines += newlines(CountedTo, at);
    CountedTo = at;
    return CountedLines;
}

bool TXmlReader::EndsInside(std::string_view literal) const
{
    const std::string_view rest = std::string_view(Document).substr(std::min(Pos, Document.size()));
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
        if ((ascii >= 'a' && ascii <= 'z') || (ascii >= 'A' && ascii <= 'Z') || ascii == '_'
            || (Pos > start && ((ascii >= '0' && ascii <= '9') || ascii == '-' || ascii == '.' || ascii == ':'))) {
            ++Pos;
            continue;
        }
        const TUtf8Char c = ReadUtf8(Document, Pos);
        if (!(Pos == start ? IsNameStart(c.Code) : IsNameChar(c.Code)))
            break;
        Pos += c.Length;
    }
    return std::string_view(Document).substr(start, Pos - start);
}

// At "&": a character reference or one of the five predefined entities,
// appended to out.
bool TXmlReader::ReadReference(std::string& out)
{
    const std::size_t at = Pos;
    const auto written = [&] { return Quoted(std::string_view(Document).substr(at, Pos - at)); };
    ++Pos;
    if (!AtEnd() && Document[Pos] == '#') {
        ++Pos;
        const bool hex = !AtEnd() && Document[Pos] == 'x';
        Pos += hex;
        char32_t code = 0;
        std::size_t digits = 0;
        for (; !AtEnd(); ++Pos, ++digits) {
            const char c = Document[Pos];
            int digit = -1;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (hex && (c | 0x20) >= 'a' && (c | 0x20) <= 'f')
                digit = (c | 0x20) - 'a' + 10;
            if (digit < 0)
                break;
            // Past U+10FFFF every value is as wrong as the next.
            code = std::min<char32_t>(code * (hex ? 16 : 10) + char32_t(digit), 0x110000);
        }
        if (AtEnd())
            return FailAtEnd(EndsEarly);
        if (digits == 0)
            return FailXml(at, "tras " + written() + " se esperaban las cifras de un carácter");
        if (Document[Pos] != ';')
            return FailXml(at, "la referencia " + written() + " no acaba en «;»");
        ++Pos;
        if (!IsXmlChar(code))
            return FailXml(at, "la referencia " + written() + " no es la de un carácter que XML admita");
        AppendUtf8(out, code);
        return true;
    }
    const std::string_view name = ReadName();
    if (AtEnd())
        return FailAtEnd(EndsEarly);
    if (name.empty())
        return FailXml(at, "hay un «&» que no empieza ninguna referencia (un «&» se escribe «&amp;»)");
    if (Document[Pos] != ';')
        return FailXml(at, "la referencia " + written() + " no acaba en «;»");
    ++Pos;
    static constexpr std::pair<std::string_view, char> Predefined[] = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
    for (const auto& [entity, character] : Predefined) {
        if (name == entity) {
            out += character;
            return true;
        }
    }
    return FailXml(at, "la entidad " + written() + " no está declarada");
}

// At a quote: the value up to the same quote, references resolved and each
// tab or line end made a space.
bool TXmlReader::ReadAttributeValue(TAttribute& attribute)
{
    if (AtEnd())
        return FailAtEnd(EndsEarly);
    const char quote = Document[Pos];
    if (quote != '"' && quote != '\'')
        return FailXml(Pos, "el valor del atributo " + Quoted(attribute.Name) + " no va entre comillas");
    ++Pos;
    std::string& value = attribute.Value;
    value.clear();
    for (;;) {
        if (AtEnd())
            return FailAtEnd(EndsEarly);
        const char c = Document[Pos];
        if (c == quote) {
            ++Pos;
            return true;
        }
        if (c == '<')
            return FailXml(Pos, "el valor del atributo " + Quoted(attribute.Name) + " contiene «<»");
        if (c == '&') {
            if (!ReadReference(value))
                return false;
            continue;
        }
        value += c == '\t' || c == '\n' ? ' ' : c;
        ++Pos;
    }
}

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
    if (Sees("<!")) {
        if (EndsInside("<!--") || EndsInside("<![CDATA[") || EndsInside("<!DOCTYPE"))
            return FailAtEnd(EndsEarly);
        return FailXml(Pos, "«<!» no abre un comentario ni una sección CDATA");
    }
    if (Sees("</"))
        return ReadEndTag();
    return ReadStartTag();
}

bool TXmlReader::ReadStartTag()
{
    const std::size_t at = Pos;
    if (Part == TPart::Epilog)
        return FailXml(at, "hay más contenido después del elemento raíz");
    ++Pos;
    const std::string_view name = ReadName();
    if (AtEnd())
        return FailAtEnd(EndsEarly);
    if (name.empty())
        return FailXml(Pos, "tras «<» se esperaba el nombre de un elemento");
    AttributeCount = 0;
    for (;;) {
        const bool spaced = SkipSpaces();
        if (AtEnd())
            return FailAtEnd(EndsEarly);
        if (Document[Pos] == '>' || Sees("/>")) {
            EmptyElement = Document[Pos] == '/';
            Pos += EmptyElement ? 2 : 1;
            break;
        }
        if (EndsInside("/>"))
            return FailAtEnd(EndsEarly);
        const std::size_t attributeAt = Pos;
        const std::string_view attributeName = ReadName();
        if (attributeName.empty()) {
            const std::string_view found = std::string_view(Document).substr(Pos, ReadUtf8(Document, Pos).Length);
            return FailXml(Pos, "en la etiqueta " + Quoted(name) + " hay «" + std::string(found)
                                    + "» donde se esperaba un atributo, «>» o «/>»");
        }
        if (!spaced)
            return FailXml(attributeAt, "falta un espacio antes del atributo " + Quoted(attributeName));
        if (IsDeclaration(attributeName) && ++Declarations > MaxXmlNamespaces)
            return Fail(attributeAt,
                        "el archivo declara más de " + std::to_string(MaxXmlNamespaces) + " espacios de nombres");
        if (AttributeCount == MaxXmlAttributes)
            return Fail(at, "un elemento tiene más de " + std::to_string(MaxXmlAttributes) + " atributos");
        if (Attributes.size() == AttributeCount)
            Attributes.emplace_back();
        TAttribute& attribute = Attributes[AttributeCount++];
        attribute.Name = attributeName;
        attribute.At = attributeAt;
        SkipSpaces();
        if (AtEnd())
            return FailAtEnd(EndsEarly);
        if (Document[Pos] != '=')
            return FailXml(Pos, "al atributo " + Quoted(attributeName) + " le falta «=» y su valor");
        ++Pos;
        SkipSpaces();
        if (!ReadAttributeValue(attribute))
            return false;
    }
    const std::size_t close = Pos - 1;
    Open.push_back({name, LocalPartOf(name), 0, Bindings.size()});
    Part = TPart::Root;
    if (!BindNamespaces() || !ResolveNames())
        return false;
    if (Open.size() > MaxXmlDepth)
        return Fail(close, "el archivo anida más de " + std::to_string(MaxXmlDepth) + " elementos");
    Current = TToken::StartElement;
    TokenLine = LineAt(close);
    return true;
}

// The current tag's namespace declarations, in force from it on.
bool TXmlReader::BindNamespaces()
{
    for (std::size_t i = 0; i < AttributeCount; ++i) {
        const TAttribute& attribute = Attributes[i];
        if (!IsDeclaration(attribute.Name))
            continue;
        const std::string_view prefix = attribute.Name == "xmlns" ? std::string_view() : attribute.Name.substr(6);
        if (!IsQualifiedName(attribute.Name))
            return FailXml(attribute.At, "el nombre " + Quoted(attribute.Name) + " no es válido");
        if (!prefix.empty() && attribute.Value.empty())
            return FailXml(attribute.At, "el prefijo " + Quoted(prefix) + " se declara sin espacio de nombres");
        if (prefix == "xmlns" || (prefix == "xml") != (attribute.Value == XmlNamespace))
            return FailXml(attribute.At, "el prefijo " + Quoted(prefix) + " no se puede declarar así");
        Bindings.push_back({prefix, attribute.Value});
    }
    return true;
}

// The binding of prefix in force, as its index + 1; 0 when there is none.
std::size_t TXmlReader::Resolve(std::string_view prefix) const
{
    for (std::size_t i = Bindings.size(); i-- > 0;) {
        if (Bindings[i].Prefix == prefix)
            return Bindings[i].Uri.empty() ? 0 : i + 1;
    }
    return 0;
}

// The current tag's names, checked and resolved: no prefix undeclared, no
// attribute twice, whether by its written name or by its namespace and name.
bool TXmlReader::ResolveNames()
{
    TOpenElement& element = Open.back();
    const std::size_t at = Pos - 1;
    if (!IsQualifiedName(element.Name))
        return FailXml(at, "el nombre " + Quoted(element.Name) + " no es válido");
    const std::string_view prefix = PrefixOf(element.Name);
    element.Namespace = Resolve(prefix);
    if (!prefix.empty() && element.Namespace == 0)
        return FailXml(at, "el prefijo " + Quoted(prefix) + " no está declarado");

    std::vector<std::pair<std::string_view, std::string_view>> expanded;
    for (std::size_t i = 0; i < AttributeCount; ++i) {
        TAttribute& attribute = Attributes[i];
        if (!IsQualifiedName(attribute.Name))
            return FailXml(attribute.At, "el nombre " + Quoted(attribute.Name) + " no es válido");
        const std::string_view attributePrefix = PrefixOf(attribute.Name);
        if (attributePrefix.empty() || attributePrefix == "xmlns")
            continue;
        attribute.Namespace = Resolve(attributePrefix);
        if (attribute.Namespace == 0)
            return FailXml(attribute.At, "el prefijo " + Quoted(attributePrefix) + " no está declarado");
        expanded.emplace_back(Bindings[attribute.Namespace - 1].Uri, LocalPartOf(attribute.Name));
    }

    // Sorted, a repeated name stands next to itself.
    const auto repeated = [](auto& names) {
        std::sort(names.begin(), names.end());
        const auto twice = std::adjacent_find(names.begin(), names.end());
        return twice == names.end() ? std::nullopt : std::optional(*twice);
    };
    SortedNames.clear();
    for (std::size_t i = 0; i < AttributeCount; ++i)
        SortedNames.push_back(Attributes[i].Name);
    if (const auto name = repeated(SortedNames))
        return FailXml(at, "el atributo " + Quoted(*name) + " aparece dos veces");
    if (const auto name = repeated(expanded))
        return FailXml(at, "el atributo " + Quoted(name->second) + " del espacio de nombres " + Quoted(name->first)
                                    + " aparece dos veces");
    return true;
}

bool TXmlReader::ReadEndTag()
{
    const std::size_t at = Pos;
    if (Part != TPart::Root)
        return FailXml(at, Part == TPart::Epilog ? "hay más contenido después del elemento raíz"
                                                 : "hay una etiqueta de cierre antes del elemento raíz");
    Pos += 2;
    const std::string_view name = ReadName();
    SkipSpaces();
    if (AtEnd())
        return FailAtEnd(EndsEarly);
    if (name.empty())
        return FailXml(Pos, "tras «</» se esperaba el nombre de un elemento");
    if (Document[Pos] != '>')
        return FailXml(Pos, "la etiqueta de cierre de " + Quoted(name) + " no acaba en «>»");
    if (name != Open.back().Name)
        return FailXml(at, "se esperaba el cierre de " + Quoted(Open.back().Name) + " y se cierra " + Quoted(name));
    ++Pos;
    Current = TToken::EndElement;
    TokenLine = LineAt(Pos - 1);
    return true;
}

bool TXmlReader::ReadComment()
{
    // "--" may only end a comment.
    const std::size_t dashes = Document.find("--", Pos + 4);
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
    if (IsXmlTarget(target))
        return FailXml(at, "la declaración XML solo puede ir al principio del archivo");
    if (target.find(':') != std::string_view::npos)
        return FailXml(at, "el nombre " + Quoted(target) + " no es válido");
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
    CharacterData.assign(Document, start, end - start);
    Pos = end + 3;
    Current = TToken::Characters;
    TokenLine = LineAt(Pos - 1);
    return true;
}

bool TXmlReader::ReadText()
{
    const std::size_t end = std::min(Document.find('<', Pos), Document.size());
    if (Part != TPart::Root) {
        for (; Pos < end; ++Pos) {
            if (!IsSpace(Document[Pos]))
                return FailXml(Pos, Part == TPart::Prolog ? "hay texto antes del elemento raíz"
                                                          : "hay texto después del elemento raíz");
        }
        return true;
    }
    const std::string_view run = std::string_view(Document).substr(0, end);
    CharacterData.clear();
    while (Pos < end) {
        if (Document[Pos] == '&') {
            if (!ReadReference(CharacterData))
                return false;
            continue;
        }
        if (Document.compare(Pos, 3, "]]>") == 0)
            return FailXml(Pos, "el texto contiene «]]>», que solo cierra una sección CDATA");
        const std::size_t stop = std::min(run.find_first_of("&]", Pos + 1), end);
        CharacterData.append(Document, Pos, stop - Pos);
        Pos = stop;
    }
    Current = TToken::Characters;
    TokenLine = LineAt(Pos);
    return true;
}
