// SPDX-License-Identifier: GPL-3.0-or-later
// Tags: their names, attributes, references and namespaces.
#include "core/XmlReader.h"

#include "core/TextPieces.h"
#include "core/Utf8.h"
#include "core/XmlNames.h"

#include <algorithm>
#include <optional>
#include <utility>

// Reads the tags of Document, moving Pos forward and leaving the result in Current and TokenLine;
// a false return ends the reading of the tag. A start tag is taken in two stages: its text is
// first gathered into Attributes, with ReadAttributeValue and ReadReference working out the
// values, and its names are checked only after the closing ">". By then the element is on Open, so
// BindNamespaces can add its declarations to Bindings before ResolveNames looks prefixes up there.
// An end tag is matched against the last entry of Open.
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
            // The length of the whole UTF-8 character is taken, so that the message never quotes
            // half of one.
            const std::string_view found = std::string_view(Document).substr(Pos, ReadUtf8(Document, Pos).Length);
            return FailXml(Pos, "en la etiqueta " + Quoted(name) + " hay «" + std::string(found)
                                    + "» donde se esperaba un atributo, «>» o «/>»");
        }
        // Checked only once a name has been read: "<a>" and "<a/>" need no space, while in <a
        // b="1"c="2"> the fault is placed at c.
        if (!spaced)
            return FailXml(attributeAt, "falta un espacio antes del atributo " + Quoted(attributeName));
        // Only declarations raise the count, and it is not reset with AttributeCount, so it runs
        // on from one tag to the next.
        if (IsNamespaceDeclaration(attributeName) && ++Declarations > MaxXmlNamespaces)
            return Fail(attributeAt,
                        "el archivo declara más de " + std::to_string(MaxXmlNamespaces) + " espacios de nombres");
        if (AttributeCount == MaxXmlAttributes)
            return Fail(at, "un elemento tiene más de " + std::to_string(MaxXmlAttributes) + " atributos");
        // Slots are reused from tag to tag and the vector is not shrunk here. Those from
        // AttributeCount on may hold an earlier tag's data, so loops must stop at AttributeCount,
        // not at size().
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
    // Pos is just past the tag, so this is its ">" in both "<a>" and "<a/>".
    const std::size_t close = Pos - 1;
    // Pushed before the names are resolved because ResolveNames works on Open.back() and fills in
    // the namespace left at 0 here. Bindings.size() is taken before BindNamespaces runs, so it
    // marks where this tag's own declarations begin.
    Open.push_back({name, XmlLocalPartOf(name), 0, Bindings.size()});
    Part = TPart::Root;
    // The order matters: in <p:a xmlns:p="u"> the prefix is used before the text that declares it.
    if (!BindNamespaces() || !ResolveNames())
        return false;
    if (Open.size() > MaxXmlDepth)
        return Fail(close, "el archivo anida más de " + std::to_string(MaxXmlDepth) + " elementos");
    // An empty element is a StartElement too; EmptyElement tells it apart, and its entry is still
    // on Open at this point.
    Current = TToken::StartElement;
    TokenLine = LineAt(close);
    return true;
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
    // The slot may still hold the value of an earlier tag's attribute.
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
        // ReadReference appends the character and moves Pos past the ";", so what it yields skips
        // the tests around this one: "&quot;" does not end the value, "&lt;" is allowed, and
        // "&#9;" stays a tab.
        if (c == '&') {
            if (!ReadReference(value))
                return false;
            continue;
        }
        value += c == '\t' || c == '\n' ? ' ' : c;
        ++Pos;
    }
}

// At "&": a character reference or one of the five predefined entities,
// appended to out.
bool TXmlReader::ReadReference(std::string& out)
{
    const std::size_t at = Pos;
    // Reads Pos when called, not here: the quoted text runs from "&" to wherever reading has got
    // to. That is why Pos steps past ";" before the later failures, which then quote the whole
    // reference.
    const auto written = [&] { return Quoted(std::string_view(Document).substr(at, Pos - at)); };
    ++Pos;
    if (!AtEnd() && Document[Pos] == '#') {
        ++Pos;
        // Only a small "x" counts: "&#X41;" is taken as decimal and fails for want of digits.
        const bool hex = !AtEnd() && Document[Pos] == 'x';
        Pos += hex;
        // Held at 0x110000, which IsXmlChar refuses. The largest step, 0x110000 * 16 + 15, fits in
        // 32 bits, so however many digits are written the value cannot wrap round to a valid one.
        char32_t code = 0;
        // Counted apart from code, which is 0 both for "&#;", where digits are missing, and for
        // "&#0;", whose character is refused.
        std::size_t digits = 0;
        for (; !AtEnd(); ++Pos, ++digits) {
            const char c = Document[Pos];
            // Setting bit 0x20 folds "A" to "a", so both cases of hex digit work: "&#x4A;" gives
            // 4, then 4 * 16 + 10 = 74, the letter J.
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
    // The character goes out as data and is not read again: "&amp;lt;" leaves "&lt;" in the value,
    // since Pos is already past the first ";".
    for (const auto& [entity, character] : Predefined) {
        if (name == entity) {
            out += character;
            return true;
        }
    }
    return FailXml(at, "la entidad " + written() + " no está declarada");
}

// The current tag's namespace declarations, in force from it on.
bool TXmlReader::BindNamespaces()
{
    for (std::size_t i = 0; i < AttributeCount; ++i) {
        const TAttribute& attribute = Attributes[i];
        if (!IsNamespaceDeclaration(attribute.Name))
            continue;
        // 6 is the length of "xmlns:". Plain "xmlns" declares the default namespace, kept under
        // the empty prefix.
        const std::string_view prefix = attribute.Name == "xmlns" ? std::string_view() : attribute.Name.substr(6);
        if (!IsQualifiedXmlName(attribute.Name))
            return FailXml(attribute.At, "el nombre " + Quoted(attribute.Name) + " no es válido");
        // An empty value is refused for a prefix only; xmlns="" is valid and switches the default
        // namespace off.
        if (!prefix.empty() && attribute.Value.empty())
            return FailXml(attribute.At, "el prefijo " + Quoted(prefix) + " se declara sin espacio de nombres");
        // The inequality works both ways: "xml" may be bound to XmlNamespaceUri alone, and no
        // other prefix may take that URI. "xmlns" cannot be declared at all.
        if (prefix == "xmlns" || (prefix == "xml") != (attribute.Value == XmlNamespaceUri))
            return FailXml(attribute.At, "el prefijo " + Quoted(prefix) + " no se puede declarar así");
        Bindings.push_back({prefix, attribute.Value});
    }
    return true;
}

// The binding of prefix in force, as its index + 1; 0 when there is none.
std::size_t TXmlReader::Resolve(std::string_view prefix) const
{
    // Newest first, so an inner declaration hides an outer one of the same prefix. An empty URI
    // ends the search with 0 instead of letting an outer default show through.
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
    if (!IsQualifiedXmlName(element.Name))
        return FailXml(at, "el nombre " + Quoted(element.Name) + " no es válido");
    const std::string_view prefix = XmlPrefixOf(element.Name);
    element.Namespace = Resolve(prefix);
    // Without a prefix, 0 is no fault: the element is simply in no namespace.
    if (!prefix.empty() && element.Namespace == 0)
        return FailXml(at, "el prefijo " + Quoted(prefix) + " no está declarado");

    // Catches what the written names hide: with p and q both bound to "u", p:x and q:x are both
    // ("u", "x").
    std::vector<std::pair<std::string_view, std::string_view>> expanded;
    for (std::size_t i = 0; i < AttributeCount; ++i) {
        const TAttribute& attribute = Attributes[i];
        if (!IsQualifiedXmlName(attribute.Name))
            return FailXml(attribute.At, "el nombre " + Quoted(attribute.Name) + " no es válido");
        const std::string_view attributePrefix = XmlPrefixOf(attribute.Name);
        // Unlike an element, an attribute without a prefix does not take the default namespace, so
        // comparing written names is enough for it.
        if (attributePrefix.empty() || attributePrefix == "xmlns")
            continue;
        const std::size_t binding = Resolve(attributePrefix);
        if (binding == 0)
            return FailXml(attribute.At, "el prefijo " + Quoted(attributePrefix) + " no está declarado");
        expanded.emplace_back(Bindings[binding - 1].Uri, XmlLocalPartOf(attribute.Name));
    }

    // Sorted, a repeated name stands next to itself.
    const auto repeated = [](auto& names) {
        // This reorders its argument, so the names are compared in SortedNames and Attributes
        // keeps the document's order.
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
    // Open.back() below needs an open element. Part becomes Root only after ReadStartTag has
    // pushed one, and must leave Root once the last is closed.
    if (Part != TPart::Root)
        return FailXml(at, Part == TPart::Epilog ? "hay más contenido después del elemento raíz"
                                                 : "hay una etiqueta de cierre antes del elemento raíz");
    Pos += 2;
    const std::string_view name = ReadName();
    // Space is accepted before ">" but not after "</": "</a >" is read, while "</ a>" has no name.
    SkipSpaces();
    if (AtEnd())
        return FailAtEnd(EndsEarly);
    if (name.empty())
        return FailXml(Pos, "tras «</» se esperaba el nombre de un elemento");
    if (Document[Pos] != '>')
        return FailXml(Pos, "la etiqueta de cierre de " + Quoted(name) + " no acaba en «>»");
    // Names are compared as written, prefix included, so </q:a> does not close <p:a> even if both
    // prefixes have the same URI.
    if (name != Open.back().Name)
        return FailXml(at, "se esperaba el cierre de " + Quoted(Open.back().Name) + " y se cierra " + Quoted(name));
    ++Pos;
    // The element is not taken off Open here, nor its bindings dropped.
    Current = TToken::EndElement;
    TokenLine = LineAt(Pos - 1);
    return true;
}
