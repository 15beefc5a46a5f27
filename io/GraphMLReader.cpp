// SPDX-License-Identifier: GPL-3.0-or-later
#include "GraphMLReader.h"

#include "BoardModel.h"
#include "GraphMLPrescreen.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Limits that keep a hostile file from hanging the program or eating its
// memory. A board file of MaxNodes nodes and every link between them, as
// verbose as yEd writes it, stays well below each.
constexpr qint64 MaxFileBytes = 8 * 1024 * 1024;
constexpr int MaxDepth = 64;
constexpr int MaxEdges = 5000;
// Longest piece of the file quoted in a reason.
constexpr int MaxQuoted = 40;

// Nodes that need a layout go on a circle around the board's centre, far
// enough from its edges for the 20-pixel balls to show whole.
constexpr int BallSize = 20;
constexpr double LayoutRadius = BoardSize / 2 - BallSize;

constexpr QStringView YEdNamespace = u"http://www.yworks.com/xml/graphml";

QString Quoted(QStringView text)
{
    text = text.trimmed();
    if (text.size() <= MaxQuoted)
        return QStringLiteral("«%1»").arg(text);
    return QStringLiteral("«%1…»").arg(text.first(MaxQuoted));
}

// A piece of text from the file and the line it is on.
struct TValue {
    QString Text;
    qint64 Line = 0;
};

// A value elements of one kind (node, edge, graph) may give, and its default.
struct TField {
    QStringView Domain;
    QStringView Name;
    const TValue* Default = nullptr;
};

// A declared value: Name is its attr.name, For the kind of element it is for.
struct TKey {
    QString For;
    QString Name;
    std::optional<TValue> Default;

    bool Applies(const TField& field) const;
};

struct TData {
    QString Key;
    TValue Value;
};

struct TCentre {
    double X = 0;
    double Y = 0;
};

struct TElement {
    qint64 Line = 0;
    std::vector<TData> Data;
};

struct TNode : TElement {
    QString Id;
    std::optional<TCentre> Geometry;  // yEd's
};

struct TEdge : TElement {
    QString Source;
    QString Target;
};

class TGraphMLParser {
public:
    explicit TGraphMLParser(const QByteArray& bytes)
        : Xml(bytes)
    {
    }

    // Reads the document into Keys, Graph, Nodes and Edges.
    bool Read();
    // Makes story the board story they tell.
    bool Tell(TBoardStory& story);

    qint64 FaultLine = 0;
    QString Fault;

private:
    bool Fail(qint64 line, const QString& reason)
    {
        FaultLine = line;
        Fault = reason;
        return false;
    }
    bool Fail(const QString& reason) { return Fail(Xml.lineNumber(), reason); }

    bool Next();
    template <class TOnChild> bool ReadChildren(TOnChild&& onChild, QString* text = nullptr);
    bool Skip(std::optional<TCentre>* geometry = nullptr);
    bool ReadKey();
    bool ReadGraph();
    bool ReadNode();
    bool ReadEdge();
    bool ReadData(TElement& element, std::optional<TCentre>* geometry = nullptr);
    bool ReadGeometry(std::optional<TCentre>& geometry);
    QString Attribute(const char* name) const { return Xml.attributes().value(QLatin1StringView(name)).toString(); }
    bool IsGraphML(QStringView name) const { return Xml.name() == name && Xml.namespaceUri() == Namespace; }

    // The field with the default of its key; of several, the later.
    TField Field(QStringView domain, QStringView name) const;
    // What element's data gives for field, else its default; of several, the later.
    const TValue* Value(const TElement& element, const TField& field) const;
    bool ReadCoordinate(const TValue& value, double& coordinate);
    // The nodes' centres: their own when all lie on the board, else on a circle.
    bool Centres(std::vector<TPoint>& centres);
    bool NodeNumber(const TValue* value, const QString& which, int& number);

    QXmlStreamReader Xml;
    int Depth = 0;
    QString Namespace;  // the root's: GraphML elements are in it

    std::vector<TKey> Keys;
    QHash<QString, qsizetype> KeyIndex;
    std::optional<TElement> Graph;
    std::vector<TNode> Nodes;
    QHash<QString, int> NodeNumbers;
    std::vector<TEdge> Edges;
};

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
    Graph.emplace();
    Graph->Line = Xml.lineNumber();
    return ReadChildren([this] {
        if (IsGraphML(u"node"))
            return ReadNode();
        if (IsGraphML(u"edge"))
            return ReadEdge();
        if (IsGraphML(u"data"))
            return ReadData(*Graph);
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

bool TKey::Applies(const TField& field) const { return Name == field.Name && (For == field.Domain || For == u"all"); }

TField TGraphMLParser::Field(QStringView domain, QStringView name) const
{
    TField field{domain, name, nullptr};
    for (const TKey& key : Keys) {
        if (key.Default && key.Applies(field))
            field.Default = &*key.Default;
    }
    return field;
}

const TValue* TGraphMLParser::Value(const TElement& element, const TField& field) const
{
    const TValue* value = field.Default;
    for (const TData& data : element.Data) {
        const auto key = KeyIndex.constFind(data.Key);
        if (key != KeyIndex.cend() && Keys[*key].Applies(field))
            value = &data.Value;
    }
    return value;
}

bool TGraphMLParser::ReadCoordinate(const TValue& value, double& coordinate)
{
    bool ok = false;
    coordinate = value.Text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(coordinate))
        return Fail(value.Line, QStringLiteral("la posición %1 no es un número").arg(Quoted(value.Text)));
    return true;
}

// The node value names, or NoNode when there is no value or it is empty.
bool TGraphMLParser::NodeNumber(const TValue* value, const QString& which, int& number)
{
    number = NoNode;
    const QString id = value ? value->Text.trimmed() : QString();
    if (id.isEmpty())
        return true;
    number = NodeNumbers.value(id, NoNode);
    if (number == NoNode)
        return Fail(value->Line, QStringLiteral("%1 nombra un nodo que no existe: %2").arg(which, Quoted(id)));
    return true;
}

bool TGraphMLParser::Centres(std::vector<TPoint>& centres)
{
    const TField fields[2] = {Field(u"node", u"x"), Field(u"node", u"y")};
    bool layOut = false;
    for (const TNode& node : Nodes) {
        double at[2] = {};
        for (int i = 0; i < 2; ++i) {
            if (const TValue* value = Value(node, fields[i])) {
                if (!ReadCoordinate(*value, at[i]))
                    return false;
            } else if (node.Geometry) {
                at[i] = i == 0 ? node.Geometry->X : node.Geometry->Y;
            } else {
                layOut = true;
            }
            at[i] = std::round(at[i]);
            layOut = layOut || !(at[i] >= 0 && at[i] <= BoardSize - 1);
        }
        centres.push_back(layOut ? TPoint{} : TPoint{std::int32_t(at[0]), std::int32_t(at[1])});
    }
    if (!layOut)
        return true;
    // Node 1 at the top, then clockwise (Y grows downwards).
    const int count = int(centres.size());
    for (int i = 0; i < count; ++i) {
        const double angle = 2 * std::numbers::pi * i / count;
        centres[i] = {BoardSize / 2 + std::int32_t(std::lround(LayoutRadius * std::sin(angle))),
                      BoardSize / 2 - std::int32_t(std::lround(LayoutRadius * std::cos(angle)))};
    }
    return true;
}

bool TGraphMLParser::Tell(TBoardStory& story)
{
    std::vector<TPoint> centres;
    if (!Centres(centres))
        return false;
    TBoardModel board;
    for (TPoint centre : centres)
        board.Apply(TStoryStep::PlaceNode(centre));

    const TField weightField = Field(u"edge", u"weight");
    for (const TEdge& edge : Edges) {
        if (edge.Source.isEmpty() || edge.Target.isEmpty())
            return Fail(edge.Line, QStringLiteral("el enlace no dice qué nodos une"));
        const int a = NodeNumbers.value(edge.Source, NoNode);
        const int b = NodeNumbers.value(edge.Target, NoNode);
        if (a == NoNode || b == NoNode) {
            const QString missing = Quoted(a == NoNode ? edge.Source : edge.Target);
            return Fail(edge.Line, QStringLiteral("el enlace nombra un nodo que no existe: %1").arg(missing));
        }
        if (a == b)
            return Fail(edge.Line, QStringLiteral("el enlace une el nodo %1 consigo mismo").arg(Quoted(edge.Source)));
        std::int32_t weight = 0;
        if (const TValue* value = Value(edge, weightField)) {
            // An integer, possibly written as a float (NetworkX writes 12.0).
            bool ok = false;
            const double number = value->Text.trimmed().toDouble(&ok);
            if (!ok || !(number >= MinWeight && number <= MaxWeight) || number != std::trunc(number))
                return Fail(value->Line,
                            QStringLiteral("el peso %1 no es un número entero de %2 a %3")
                                .arg(Quoted(value->Text), QString::number(MinWeight), QString::number(MaxWeight)));
            weight = std::int32_t(number);
        } else {
            weight = board.ProposeWeight(a, b);
        }
        board.Apply(TStoryStep::SetLink(a, b, weight));
    }

    int start = NoNode;
    int end = NoNode;
    if (!NodeNumber(Value(*Graph, Field(u"graph", u"start")), QStringLiteral("el inicio"), start)
        || !NodeNumber(Value(*Graph, Field(u"graph", u"end")), QStringLiteral("el final"), end))
        return false;
    board.Apply(TStoryStep::PickStart(start));
    // The end follows new nodes only when it is the last node (on an empty
    // board, unset), as on a board drawn by hand.
    if (end != board.NodeCount)
        board.Apply(TStoryStep::FixEnd());
    board.Apply(TStoryStep::PickEnd(end));
    story = std::move(board.Story);
    return true;
}

}  // namespace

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
