// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a GraphML document, safely, into its keys, graph, nodes and edges.
#include "io/GraphMLReader.h"

#include "core/BoardModel.h"
#include "io/GraphMLParser.h"
#include "io/GraphMLPrescreen.h"

#include <QFile>

namespace {

// Limits that keep a hostile file from hanging the program or eating its
// memory. A board file of MaxNodes nodes and every link between them, as
// verbose as yEd writes it, stays well below each.
constexpr qint64 MaxFileBytes = 8 * 1024 * 1024;
constexpr int MaxDepth = 64;
// Longest piece of the file quoted in a reason.
constexpr int MaxQuoted = 40;

constexpr QStringView YEdNamespace = u"http://www.yworks.com/xml/graphml";

}  // namespace

QString TGraphMLParser::Quoted(QStringView text)
{
    text = text.trimmed();
    if (text.size() <= MaxQuoted)
        return QStringLiteral("«%1»").arg(text);
    return QStringLiteral("«%1…»").arg(text.first(MaxQuoted));
}

// Reads the next token, refusing a DTD and too deep a nesting.
bool TGraphMLParser::Next()
{
    switch (Xml.readNext()) {
    case QXmlStreamReader::Invalid:
        return Fail(QStringLiteral("el archivo no es XML válido: %1").arg(Xml.errorString()));
    case QXmlStreamReader::DTD:
        return Fail(QStringLiteral("el archivo declara un DTD, que no se admite"));
    case QXmlStreamReader::StartElement:
        if (++Depth > MaxDepth)
            return Fail(QStringLiteral("el archivo anida más de %1 elementos").arg(MaxDepth));
        break;
    case QXmlStreamReader::EndElement:
        --Depth;
        break;
    default:
        break;
    }
    return true;
}

// From a start tag, reads up to its end tag. onChild gets each child element
// at its start tag and must read up to the child's end tag; text, when given,
// gets the element's own text.
template <class TOnChild> bool TGraphMLParser::ReadChildren(TOnChild&& onChild, QString* text)
{
    for (;;) {
        if (!Next())
            return false;
        if (Xml.isStartElement()) {
            if (!onChild())
                return false;
        } else if (Xml.isEndElement()) {
            return true;
        } else if (Xml.tokenType() == QXmlStreamReader::EndDocument) {
            // Unreachable: Qt's reader reports an early end as an error first.
            return Fail(QStringLiteral("el archivo acaba antes de tiempo"));
        } else if (text && Xml.isCharacters()) {
            text->append(Xml.text());
        }
    }
}

// Reads past an element of no interest, except that a graph or hyperedge
// anywhere in it is refused and that yEd's node geometry goes to geometry.
bool TGraphMLParser::Skip(std::optional<TCentre>* geometry)
{
    if (IsGraphML(u"graph"))
        return Fail(QStringLiteral("los grafos anidados no se admiten"));
    if (IsGraphML(u"hyperedge"))
        return Fail(QStringLiteral("los hiperenlaces no se admiten"));
    if (geometry && !*geometry && Xml.name() == u"Geometry" && Xml.namespaceUri() == YEdNamespace) {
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
    } while (!Xml.isStartElement() && !Xml.atEnd());
    if (Xml.name() != u"graphml")
        return Fail(QStringLiteral("no es un archivo GraphML"));
    Namespace = Xml.namespaceUri().toString();

    const bool read = ReadChildren([this] {
        if (IsGraphML(u"key"))
            return ReadKey();
        if (IsGraphML(u"graph")) {
            if (Graph)
                return Fail(QStringLiteral("el archivo tiene más de un grafo"));
            return ReadGraph();
        }
        return Skip();
    });
    if (!read)
        return false;
    if (!Graph)
        return Fail(QStringLiteral("el archivo no tiene ningún grafo"));
    // Whatever follows the root must still be well-formed.
    while (!Xml.atEnd()) {
        if (!Next())
            return false;
    }
    return true;
}

bool TGraphMLParser::ReadKey()
{
    const QString id = Attribute("id");
    TKey key{Attribute("for"), Attribute("attr.name"), std::nullopt};
    if (key.For.isEmpty())
        key.For = QStringLiteral("all");  // GraphML's default
    const bool read = ReadChildren([this, &key] {
        if (!IsGraphML(u"default"))
            return Skip();
        TValue value{QString(), Xml.lineNumber()};
        if (!ReadChildren([this] { return Skip(); }, &value.Text))
            return false;
        key.Default = std::move(value);
        return true;
    });
    if (!read)
        return false;
    KeyIndex.insert(id, qsizetype(Keys.size()));
    Keys.push_back(std::move(key));
    return true;
}

bool TGraphMLParser::ReadGraph()
{
    Graph = TElement{};
    Graph->Line = Xml.lineNumber();
    // Each child read whole goes into Order, as the last of its kind so far.
    const auto keep = [this](TItem::TKind kind, std::size_t count) {
        Order.push_back({kind, qsizetype(count) - 1});
        return true;
    };
    return ReadChildren([this, &keep] {
        if (IsGraphML(u"node"))
            return ReadNode() && keep(TItem::TKind::Node, Nodes.size());
        if (IsGraphML(u"edge"))
            return ReadEdge() && keep(TItem::TKind::Edge, Edges.size());
        if (IsGraphML(u"data"))
            return ReadData(*Graph) && keep(TItem::TKind::GraphData, Graph->Data.size());
        return Skip();
    });
}

bool TGraphMLParser::ReadNode()
{
    if (Nodes.size() == MaxNodes)
        return Fail(QStringLiteral("el grafo tiene más de %1 nodos").arg(MaxNodes));
    TNode node;
    node.Line = Xml.lineNumber();
    node.Id = Attribute("id");
    if (node.Id.isEmpty())
        return Fail(QStringLiteral("un nodo no tiene id"));
    if (NodeNumbers.contains(node.Id))
        return Fail(QStringLiteral("hay dos nodos con el id %1").arg(Quoted(node.Id)));
    const bool read = ReadChildren([this, &node] {
        if (IsGraphML(u"data"))
            return ReadData(node, &node.Geometry);
        return Skip();
    });
    if (!read)
        return false;
    Nodes.push_back(std::move(node));
    NodeNumbers.insert(Nodes.back().Id, int(Nodes.size()));
    return true;
}

bool TGraphMLParser::ReadEdge()
{
    if (Edges.size() == MaxEdges)
        return Fail(QStringLiteral("el grafo tiene más de %1 enlaces").arg(MaxEdges));
    TEdge edge;
    edge.Line = Xml.lineNumber();
    edge.Source = Attribute("source");
    edge.Target = Attribute("target");
    const bool read = ReadChildren([this, &edge] {
        if (IsGraphML(u"data"))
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
    TData data{Attribute("key"), {QString(), Xml.lineNumber()}};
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
        const QString text = Attribute(names[i]);
        if (text.isEmpty() && i >= 2)
            continue;  // no size: the box is a point
        if (!ReadCoordinate({text, Xml.lineNumber()}, box[i]))
            return false;
    }
    geometry = TCentre{box[0] + box[2] / 2, box[1] + box[3] / 2};
    return true;
}

std::optional<TBoardStory> ReadGraphML(QIODevice& device, const QString& fileName, TGraphFileError& error)
{
    error = TGraphFileError{fileName, 0, QString()};
    const auto refuse = [&error](qint64 line, const QString& reason) {
        error.Line = line;
        error.Reason = reason;
        return std::nullopt;
    };
    const QString tooBig = QStringLiteral("el archivo es demasiado grande");
    if (!device.isSequential() && device.size() - device.pos() > MaxFileBytes)
        return refuse(0, tooBig);
    // A device that knows its size is read for that much, not into a buffer
    // as large as the limit, allocated and freed at every read.
    const QByteArray bytes = device.read(device.isSequential() ? MaxFileBytes + 1 : device.size() - device.pos());
    if (bytes.size() > MaxFileBytes)
        return refuse(0, tooBig);

    if (const std::optional<TPrescreenFault> fault = PrescreenGraphML(bytes))
        return refuse(fault->Line, fault->Reason);

    TGraphMLParser parser(bytes);
    TBoardStory story;
    if (!parser.Read() || !parser.Tell(story))
        return refuse(parser.FaultLine, parser.Fault);
    return story;
}

std::optional<TBoardStory> ReadGraphFile(const QString& fileName, TGraphFileError& error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        error = TGraphFileError{fileName, 0, QStringLiteral("no se pudo abrir el archivo: %1").arg(file.errorString())};
        return std::nullopt;
    }
    return ReadGraphML(file, fileName, error);
}
