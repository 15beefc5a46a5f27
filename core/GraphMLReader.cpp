// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a GraphML document, safely, into its keys, graph, nodes and edges.
#include "core/BoardModel.h"
#include "core/GraphML.h"
#include "core/GraphMLParser.h"
#include "core/TextPieces.h"

namespace {

constexpr std::string_view YEdNamespace = "http://www.yworks.com/xml/graphml";

}  // namespace

// Reads the next token; a fault of the XML is the document's.
bool TGraphMLParser::Next()
{
    if (!Xml.Next())
        return Fail(Xml.FaultLine(), Xml.Fault());
    return true;
}

// From a start tag, reads up to its end tag. onChild gets each child element
// at its start tag and must read up to the child's end tag; text, when given,
// gets the element's own text.
template <class TOnChild> bool TGraphMLParser::ReadChildren(TOnChild&& onChild, std::string* text)
{
    for (;;) {
        if (!Next())
            return false;
        switch (Xml.Token()) {
        case TXmlReader::TToken::StartElement:
            if (!onChild())
                return false;
            break;
        case TXmlReader::TToken::Characters:
            if (text)
                text->append(Xml.Text());
            break;
        default:
            // An end tag: the document ends only after the root's.
            return true;
        }
    }
}

// Reads past an element of no interest, except that a graph or hyperedge
// anywhere in it is refused and that yEd's node geometry goes to geometry.
bool TGraphMLParser::Skip(std::optional<TCentre>* geometry)
{
    if (IsGraphML("graph"))
        return Fail("los grafos anidados no se admiten");
    if (IsGraphML("hyperedge"))
        return Fail("los hiperenlaces no se admiten");
    if (geometry && !*geometry && Xml.Name() == "Geometry" && Xml.NamespaceUri() == YEdNamespace) {
        if (!ReadGeometry(*geometry))
            return false;
    }
    return ReadChildren([this, geometry] { return Skip(geometry); });
}

bool TGraphMLParser::Read()
{
    do {
        if (!Next())
            return false;
    } while (Xml.Token() != TXmlReader::TToken::StartElement);
    if (Xml.Name() != "graphml")
        return Fail("no es un archivo GraphML");
    Namespace = Xml.NamespaceUri();

    const bool read = ReadChildren([this] {
        if (IsGraphML("key"))
            return ReadKey();
        if (IsGraphML("graph")) {
            if (Graph)
                return Fail("el archivo tiene más de un grafo");
            return ReadGraph();
        }
        return Skip();
    });
    if (!read)
        return false;
    if (!Graph)
        return Fail("el archivo no tiene ningún grafo");
    // Whatever follows the root must still be well-formed.
    while (Xml.Token() != TXmlReader::TToken::EndDocument) {
        if (!Next())
            return false;
    }
    return true;
}

bool TGraphMLParser::ReadKey()
{
    const std::string id = Attribute("id");
    TKey key{Attribute("for"), Attribute("attr.name"), std::nullopt};
    if (key.For.empty())
        key.For = "all";  // GraphML's default
    const bool read = ReadChildren([this, &key] {
        if (!IsGraphML("default"))
            return Skip();
        TValue value{std::string(), Xml.Line()};
        if (!ReadChildren([this] { return Skip(); }, &value.Text))
            return false;
        key.Default = std::move(value);
        return true;
    });
    if (!read)
        return false;
    // Of two keys with one id, the later is meant.
    KeyIndex.insert_or_assign(id, Keys.size());
    Keys.push_back(std::move(key));
    return true;
}

bool TGraphMLParser::ReadGraph()
{
    Graph = TElement{};
    Graph->Line = Xml.Line();
    // Each child read whole goes into Order, as the last of its kind so far.
    const auto keep = [this](TItem::TKind kind, std::size_t count) {
        Order.push_back({kind, count - 1});
        return true;
    };
    return ReadChildren([this, &keep] {
        if (IsGraphML("node"))
            return ReadNode() && keep(TItem::TKind::Node, Nodes.size());
        if (IsGraphML("edge"))
            return ReadEdge() && keep(TItem::TKind::Edge, Edges.size());
        if (IsGraphML("data"))
            return ReadData(*Graph) && keep(TItem::TKind::GraphData, Graph->Data.size());
        return Skip();
    });
}

bool TGraphMLParser::ReadNode()
{
    if (Nodes.size() == std::size_t(MaxNodes))
        return Fail("el grafo tiene más de " + std::to_string(MaxNodes) + " nodos");
    TNode node;
    node.Line = Xml.Line();
    node.Id = Attribute("id");
    if (node.Id.empty())
        return Fail("un nodo no tiene id");
    if (NodeNumbers.contains(node.Id))
        return Fail("hay dos nodos con el id " + Quoted(node.Id));
    const bool read = ReadChildren([this, &node] {
        if (IsGraphML("data"))
            return ReadData(node, &node.Geometry);
        return Skip();
    });
    if (!read)
        return false;
    Nodes.push_back(std::move(node));
    NodeNumbers.emplace(Nodes.back().Id, int(Nodes.size()));
    return true;
}

bool TGraphMLParser::ReadEdge()
{
    if (Edges.size() == std::size_t(MaxGraphEdges))
        return Fail("el grafo tiene más de " + std::to_string(MaxGraphEdges) + " enlaces");
    TEdge edge;
    edge.Line = Xml.Line();
    edge.Source = Attribute("source");
    edge.Target = Attribute("target");
    const bool read = ReadChildren([this, &edge] {
        if (IsGraphML("data"))
            return ReadData(edge);
        return Skip();
    });
    if (!read)
        return false;
    Edges.push_back(std::move(edge));
    return true;
}

bool TGraphMLParser::ReadData(TElement& element, std::optional<TCentre>* geometry)
{
    TData data{Attribute("key"), {std::string(), Xml.Line()}};
    if (!ReadChildren([this, geometry] { return Skip(geometry); }, &data.Value.Text))
        return false;
    element.Data.push_back(std::move(data));
    return true;
}

// <y:Geometry x= y= width= height=/>: the node's box, whose centre is the node's.
bool TGraphMLParser::ReadGeometry(std::optional<TCentre>& geometry)
{
    double box[4] = {};
    const char* const names[4] = {"x", "y", "width", "height"};
    for (int i = 0; i < 4; ++i) {
        std::string text = Attribute(names[i]);
        if (text.empty() && i >= 2)
            continue;  // no size: the box is a point
        if (!ReadCoordinate({std::move(text), Xml.Line()}, box[i]))
            return false;
    }
    geometry = TCentre{box[0] + box[2] / 2, box[1] + box[3] / 2};
    return true;
}

std::string GraphFaultText(std::string_view fileName, const TGraphFault& fault)
{
    std::string text = "«" + std::string(fileName) + "»";
    if (fault.Line != 0)
        text += ", línea " + std::to_string(fault.Line);
    return text + ": " + fault.Reason;
}

std::optional<TBoardStory> ReadGraphML(std::string_view bytes, TGraphFault& fault)
{
    if (bytes.size() > MaxGraphFileBytes) {
        fault = {0, "el archivo es demasiado grande"};
        return std::nullopt;
    }
    TGraphMLParser parser(bytes);
    TBoardStory story;
    if (!parser.Read() || !parser.Tell(story)) {
        fault = {parser.FaultLine, std::move(parser.Fault)};
        return std::nullopt;
    }
    return story;
}
