// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/BoardModel.h"
#include "io/GraphMLReader.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

void PrintTo(const TStoryStep& step, std::ostream* out)
{
    static const char* const kinds[] = {"PlaceNode", "SetLink", "PickStart", "PickEnd", "FixEnd"};
    *out << kinds[int(step.Kind)] << "(" << step.At.X << "," << step.At.Y << ";" << step.A << "," << step.B << ";"
         << step.Weight << ")";
}

namespace {

using TStory = TBoardStory;
TStoryStep P(int x, int y) { return TStoryStep::PlaceNode({x, y}); }
TStoryStep L(int a, int b, int weight) { return TStoryStep::SetLink(a, b, weight); }
TStoryStep S(int n) { return TStoryStep::PickStart(n); }
TStoryStep E(int n) { return TStoryStep::PickEnd(n); }
const TStoryStep F = TStoryStep::FixEnd();

// A document whose body starts on line 5: keys for x, y, weight, start, end and
// earlier drawings with ids unlike their names, as other tools write them.
std::string Graph(const std::string& body, const std::string& edgeDefault = "undirected")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">\n"
           "<key id=\"d0\" for=\"node\" attr.name=\"x\" attr.type=\"double\"/>"
           "<key id=\"d1\" for=\"node\" attr.name=\"y\" attr.type=\"double\"/>"
           "<key id=\"d2\" for=\"edge\" attr.name=\"weight\" attr.type=\"long\"/>"
           "<key id=\"d3\" for=\"graph\" attr.name=\"start\" attr.type=\"string\"/>"
           "<key id=\"d4\" for=\"graph\" attr.name=\"end\" attr.type=\"string\"/>"
           "<key id=\"d5\" for=\"graph\" attr.name=\"nodalia.earlier-link\" attr.type=\"string\"/>\n"
           "<graph id=\"G\" edgedefault=\""
           + edgeDefault + "\">\n" + body + "\n</graph>\n</graphml>\n";
}

std::string Node(const std::string& id, const std::string& x, const std::string& y)
{
    return "<node id=\"" + id + "\"><data key=\"d0\">" + x + "</data><data key=\"d1\">" + y + "</data></node>";
}
std::string Node(const std::string& id, int x, int y) { return Node(id, std::to_string(x), std::to_string(y)); }

std::string Edge(const std::string& a, const std::string& b, const std::string& weight = "")
{
    const std::string ends = "<edge source=\"" + a + "\" target=\"" + b + "\"";
    return weight.empty() ? ends + "/>" : ends + "><data key=\"d2\">" + weight + "</data></edge>";
}

std::string Ends(const std::string& start, const std::string& end)
{
    return "<data key=\"d3\">" + start + "</data><data key=\"d4\">" + end + "</data>";
}

std::string Earlier(const std::string& drawing) { return "<data key=\"d5\">" + drawing + "</data>"; }

std::string Repeat(const std::string& text, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

struct TRead {
    std::optional<TStory> Story;
    TGraphFileError Error;
};

TRead Read(const QByteArray& document)
{
    QBuffer buffer;
    buffer.setData(document);
    buffer.open(QIODevice::ReadOnly);
    TRead read;
    read.Story = ReadGraphML(buffer, QStringLiteral("g.graphml"), read.Error);
    return read;
}
TRead Read(const std::string& document) { return Read(QByteArray::fromStdString(document)); }

// Node n of 4 laid out on the circle: top, right, bottom, left.
const TStory Circle4 = {P(160, 20), P(300, 160), P(160, 300), P(20, 160)};

TStory Concat(TStory story, const TStory& more)
{
    story.insert(story.end(), more.begin(), more.end());
    return story;
}

struct TGood {
    const char* Name;
    std::string Document;
    TStory Story;
};

const char* YEdDocument = R"(<?xml version="1.0" encoding="UTF-8" standalone="no"?>
<graphml xmlns="http://graphml.graphdrawing.org/xmlns" xmlns:y="http://www.yworks.com/xml/graphml">
  <key for="node" id="d6" yfiles.type="nodegraphics"/>
  <key for="edge" id="d10" yfiles.type="edgegraphics"/>
  <key for="graphml" id="d7" yfiles.type="resources"/>
  <graph edgedefault="directed" id="G">
    <node id="n0">
      <data key="d6"><y:ShapeNode><y:Geometry height="30.0" width="30.0" x="45.0" y="85.0"/>
        <y:NodeLabel>1</y:NodeLabel></y:ShapeNode></data>
    </node>
    <node id="n1">
      <data key="d6"><y:ShapeNode><y:Geometry height="20.0" width="40.0" x="180.4" y="190.0"/></y:ShapeNode></data>
    </node>
    <edge id="e0" source="n0" target="n1"><data key="d10"><y:PolyLineEdge/></data></edge>
  </graph>
  <data key="d7"><y:Resources/></data>
</graphml>
)";

// As Nodalia wrote files before it kept the order the board was drawn in:
// every node, then every link from its lower-numbered node.
const char* OrderedByNumberDocument = R"(<?xml version="1.0" encoding="UTF-8"?>
<graphml xmlns="http://graphml.graphdrawing.org/xmlns">
<key id="x" for="node" attr.name="x" attr.type="int"/><key id="y" for="node" attr.name="y" attr.type="int"/>
<key id="weight" for="edge" attr.name="weight" attr.type="int"/>
<key id="start" for="graph" attr.name="start" attr.type="string"/>
<key id="end" for="graph" attr.name="end" attr.type="string"/>
<graph id="G" edgedefault="undirected"><data key="start">n1</data><data key="end">n2</data>
<node id="n1"><data key="x">10</data><data key="y">20</data></node>
<node id="n2"><data key="x">300</data><data key="y">40</data></node>
<node id="n3"><data key="x">5</data><data key="y">6</data></node>
<edge source="n2" target="n3"><data key="weight">12</data></edge>
<edge source="n1" target="n2"><data key="weight">0</data></edge>
</graph></graphml>
)";

const char* ForAllDocument = R"(<graphml xmlns="http://graphml.graphdrawing.org/xmlns">
  <key id="k0" attr.name="x"><default>100</default></key>
  <key id="k1" for="all" attr.name="y"><default> 50 </default></key>
  <key id="k2" for="all" attr.name="weight"><default>4</default></key>
  <key id="k3" for="all" attr.name="end"/>
  <key id="k4" for="node" attr.name="weight"/>
  <graph edgedefault="undirected">
    <data key="k3">b</data>
    <node id="a"><data key="k0">10</data><data key="k4">abc</data></node>
    <node id="b"/>
    <edge source="a" target="b"/>
    <edge source="b" target="a"><data key="k2">7</data></edge>
  </graph>
</graphml>)";

class GraphMLReadsGood : public testing::TestWithParam<TGood> { };

TEST_P(GraphMLReadsGood, Story)
{
    const TRead read = Read(GetParam().Document);
    ASSERT_TRUE(read.Story) << read.Error.Text().toStdString();
    EXPECT_EQ(*read.Story, GetParam().Story);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, GraphMLReadsGood,
    testing::Values(
        TGood{"Empty", Graph(""), {S(0), E(0)}},
        TGood{"AnyIdsInDocumentOrder",
              Graph(Edge("a", "zz", "5") + Node("b", 10, 20) + "\n" + Node("a", 30, 40) + Node("zz", 50, 60)
                    + Edge("b", "a", "7") + Ends("zz", "a")),
              {P(10, 20), P(30, 40), P(50, 60), L(2, 3, 5), L(1, 2, 7), S(3), F, E(2)}},
        TGood{"NoStartOrEnd", Graph(Node("a", 1, 2) + Node("b", 3, 4)), {P(1, 2), P(3, 4), S(0), F, E(0)}},
        TGood{"EndOnLastNodeFollows",
              Graph(Ends("b", "c") + Node("a", 1, 2) + Node("b", 3, 4) + Node("c", 5, 6)),
              {P(1, 2), P(3, 4), P(5, 6), S(2), E(3)}},
        TGood{"DirectedAndPairTwice",
              Graph(Node("a", 1, 2) + Node("b", 3, 4) + Edge("b", "a", "3") + Edge("a", "b", "9"), "directed"),
              {P(1, 2), P(3, 4), L(2, 1, 3), L(1, 2, 9), S(0), F, E(0)}},
        TGood{"FloatWeightsAndPositions",
              Graph(Node("a", "10.4", "20.6") + Node("b", " 3e1 ", "40.0") + Edge("a", "b", "12.0")
                    + Edge("b", "a", " 1e3 ")),
              {P(10, 21), P(30, 40), L(1, 2, 12), L(2, 1, 1000), S(0), F, E(0)}},
        TGood{"MissingWeightProposed",
              Graph(Node("a", 10, 10) + Node("b", 100, 10) + Edge("a", "b")),
              {P(10, 10), P(100, 10), L(1, 2, 10), S(0), F, E(0)}},
        TGood{"MissingPositionLaysOutAll",
              Graph(Node("a", 10, 10) + Node("b", 20, 20) + "<node id=\"c\"/>" + Node("d", 30, 30) + Edge("a", "b")
                    + Ends("a", "d")),
              Concat(Circle4, {L(1, 2, 22), S(1), E(4)})},
        TGood{"OffBoardLaysOutAll",
              Graph(Node("a", 10, 10) + Node("b", 20, 20) + Node("c", 30, 30) + Node("d", "319.5", "30")),
              Concat(Circle4, {S(0), F, E(0)})},
        TGood{"NegativeLaysOutAll",
              Graph(Node("a", 10, 10) + Node("b", 20, -1) + Node("c", 30, 30) + Node("d", 40, 40)),
              Concat(Circle4, {S(0), F, E(0)})},
        TGood{"YEdGeometry", YEdDocument, {P(60, 100), P(200, 200), L(1, 2, 19), S(0), F, E(0)}},
        TGood{"ForAllKeysAndDefaults", ForAllDocument, {P(10, 50), P(100, 50), L(1, 2, 4), L(2, 1, 7), S(0), E(2)}},
        TGood{"NodesAndEdgesInDocumentOrder",
              Graph(Node("a", 1, 2) + Node("b", 3, 4) + Edge("b", "a", "3") + Node("c", 5, 6) + Edge("c", "a", "4")),
              {P(1, 2), P(3, 4), L(2, 1, 3), P(5, 6), L(3, 1, 4), S(0), F, E(0)}},
        TGood{"EdgeWaitsForALaterNode",
              Graph(Edge("a", "c", "1") + Node("a", 1, 2) + Node("b", 3, 4) + Edge("a", "b", "2") + Node("c", 5, 6)
                    + Edge("b", "c", "3")),
              {P(1, 2), P(3, 4), L(1, 2, 2), P(5, 6), L(1, 3, 1), L(2, 3, 3), S(0), F, E(0)}},
        TGood{"EarlierDrawingsWhereTheyStand",
              Graph(Node("a", 1, 2) + Node("b", 3, 4) + Earlier("a b 5") + Node("c", 5, 6) + Earlier(" b\n a  7 ")
                    + Edge("a", "b", "9")),
              {P(1, 2), P(3, 4), L(1, 2, 5), P(5, 6), L(2, 1, 7), L(1, 2, 9), S(0), F, E(0)}},
        TGood{"EarlierDrawingsThatDoNotFitLeftOut",
              Graph(Earlier("a b 1") + Node("a", 1, 2) + Node("b", 3, 4) + Node("c", 5, 6) + Earlier("a c 2")
                    + Earlier("a b") + Earlier("a b 3 4") + Earlier("a b x") + Earlier("a a 3") + Earlier("a zz 3")
                    + Earlier("a b -1") + Earlier("a b 1.5") + Earlier("a b 10000") + Edge("a", "b", "9")
                    + Earlier("b a 4")),
              {P(1, 2), P(3, 4), P(5, 6), L(1, 2, 9), S(0), F, E(0)}},
        TGood{"OrderedByNumber",
              OrderedByNumberDocument,
              {P(10, 20), P(300, 40), P(5, 6), L(2, 3, 12), L(1, 2, 0), S(1), F, E(2)}}),
    [](const testing::TestParamInfo<TGood>& info) { return info.param.Name; });

struct TBad {
    const char* Name;
    std::string Document;
    qint64 Line;
    QString Reason;  // ending in ": ", the start of the reason
};

std::string ThirtyOneNodes()
{
    std::string nodes;
    for (int i = 1; i <= 31; ++i)
        nodes += Node("n" + std::to_string(i), i, i) + "\n";
    return nodes;
}

std::string Attributes(int count, const std::string& name)
{
    std::string attributes;
    for (int i = 0; i < count; ++i)
        attributes += " " + name + std::to_string(i) + "=\"u\"";
    return attributes;
}

const std::string TwoNodes = Node("a", 1, 1) + Node("b", 2, 2) + "\n";

class GraphMLRefuses : public testing::TestWithParam<TBad> { };

TEST_P(GraphMLRefuses, WithLineAndReason)
{
    const TRead read = Read(GetParam().Document);
    ASSERT_FALSE(read.Story);
    EXPECT_EQ(read.Error.File, QStringLiteral("g.graphml"));
    EXPECT_EQ(read.Error.Line, GetParam().Line);
    const QString& reason = GetParam().Reason;
    if (reason.endsWith(QStringLiteral(": ")))
        EXPECT_TRUE(read.Error.Reason.startsWith(reason)) << read.Error.Reason.toStdString();
    else
        EXPECT_EQ(read.Error.Reason, reason);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, GraphMLRefuses,
    testing::Values(
        TBad{"NotXml", "<graphml>\n<graph>\n</graphml>", 3, "el archivo no es XML válido: "},
        TBad{"EmptyFile", "", 1, "el archivo no es XML válido: "},
        TBad{"TextAfterRoot", Graph("") + "x", 8, "el archivo no es XML válido: "},
        TBad{"NotGraphML", "<?xml version=\"1.0\"?>\n<html/>", 2, "no es un archivo GraphML"},
        TBad{"NoGraph", "<graphml>\n</graphml>", 2, "el archivo no tiene ningún grafo"},
        TBad{"TwoGraphs", "<graphml>\n<graph/>\n<graph/>\n</graphml>", 3, "el archivo tiene más de un grafo"},
        TBad{"GraphInNode", Graph("<node id=\"a\">\n<graph/></node>"), 6, "los grafos anidados no se admiten"},
        TBad{"GraphInGraph", Graph("<graph/>"), 5, "los grafos anidados no se admiten"},
        TBad{"Hyperedge", Graph(TwoNodes + "<hyperedge><endpoint node=\"a\"/></hyperedge>"), 6,
             "los hiperenlaces no se admiten"},
        TBad{"ThirtyOneNodes", Graph(ThirtyOneNodes()), 35, "el grafo tiene más de 30 nodos"},
        TBad{"WeightNotNumber", Graph(TwoNodes + Edge("a", "b", "abc")), 6,
             "el peso «abc» no es un número entero de 0 a 9999"},
        TBad{"WeightNegative", Graph(TwoNodes + Edge("a", "b", "-1")), 6,
             "el peso «-1» no es un número entero de 0 a 9999"},
        TBad{"WeightTooBig", Graph(TwoNodes + Edge("a", "b", "10000")), 6,
             "el peso «10000» no es un número entero de 0 a 9999"},
        TBad{"WeightFraction", Graph(TwoNodes + Edge("a", "b", "1.5")), 6,
             "el peso «1.5» no es un número entero de 0 a 9999"},
        TBad{"WeightInfinite", Graph(TwoNodes + Edge("a", "b", "inf")), 6,
             "el peso «inf» no es un número entero de 0 a 9999"},
        TBad{"LinkToItself", Graph(TwoNodes + "\n" + Edge("a", "a", "1")), 7,
             "el enlace une el nodo «a» consigo mismo"},
        TBad{"LinkToMissingNode", Graph(TwoNodes + Edge("a", "n9", "1")), 6,
             "el enlace nombra un nodo que no existe: «n9»"},
        TBad{"LinkWithoutTarget", Graph(TwoNodes + "<edge source=\"a\"/>"), 6, "el enlace no dice qué nodos une"},
        TBad{"StartMissingNode", Graph(TwoNodes + Ends("n9", "a")), 6, "el inicio nombra un nodo que no existe: «n9»"},
        TBad{"EndMissingNode", Graph(TwoNodes + Ends("a", "n9")), 6, "el final nombra un nodo que no existe: «n9»"},
        TBad{"PositionNotNumber", Graph(TwoNodes + Node("c", "1", "abc")), 6, "la posición «abc» no es un número"},
        TBad{"GeometryNotNumber",
             "<graphml xmlns:y=\"http://www.yworks.com/xml/graphml\"><graph><node id=\"a\"><data>\n"
             "<y:Geometry x=\"1\" y=\"z\"/></data></node></graph></graphml>",
             2, "la posición «z» no es un número"},
        TBad{"DuplicateNodeId", Graph(TwoNodes + Node("a", 3, 3)), 6, "hay dos nodos con el id «a»"},
        TBad{"NodeWithoutId", Graph("<node/>"), 5, "un nodo no tiene id"},
        TBad{"LongTextQuotedShort", Graph(TwoNodes + Edge("a", "b", std::string(1000, '7'))), 6,
             "el peso «7777777777777777777777777777777777777777…» no es un número entero de 0 a 9999"},
        TBad{"Dtd", "<?xml version=\"1.0\"?>\n<!DOCTYPE graphml>\n<graphml/>", 2,
             "el archivo declara un DTD, que no se admite"},
        TBad{"TooDeep", "<graphml>\n" + Repeat("<desc>", 63) + "\n<desc>", 3, "el archivo anida más de 64 elementos"},
        TBad{"TooManyEdges", Graph(TwoNodes + Repeat(Edge("a", "b", "1") + "\n", 5001)), 5006,
             "el grafo tiene más de 5000 enlaces"},
        TBad{"TooManyAttributes", Graph("\n<node id=\"a\"" + Attributes(100, "a") + "/>"), 6,
             "un elemento tiene más de 100 atributos"},
        TBad{"TooManyNamespaces", Graph("\n<node id=\"a\"" + Attributes(100, "xmlns:p") + "/>"), 6,
             "el archivo declara más de 100 espacios de nombres"}),
    [](const testing::TestParamInfo<TBad>& info) { return info.param.Name; });

TEST(GraphMLReader, EarlierDrawingsPastTheLimitAreLeftOut)
{
    // With the edges, two earlier drawings make the most a file may draw.
    const TRead read = Read(Graph(TwoNodes + Repeat(Earlier("a b 1"), 3) + Repeat(Edge("a", "b", "2"), 4998)));
    ASSERT_TRUE(read.Story) << read.Error.Text().toStdString();
    const auto links = std::count_if(read.Story->begin(), read.Story->end(),
                                     [](const TStoryStep& step) { return step.Kind == TStoryStep::TKind::SetLink; });
    EXPECT_EQ(links, 5000);
    EXPECT_EQ((*read.Story)[3], L(1, 2, 1));
    EXPECT_EQ((*read.Story)[4], L(1, 2, 2));
}

// Hostile input is refused; one that stalled the reader would run into the
// test's time limit.
void ExpectRefusal(const QByteArray& document, const QString& reason)
{
    const TRead read = Read(document);
    ASSERT_FALSE(read.Story);
    EXPECT_EQ(read.Error.Reason, reason);
}

const QString DtdRefused = QStringLiteral("el archivo declara un DTD, que no se admite");

TEST(GraphMLHostile, BillionLaughs)
{
    std::string document = "<?xml version=\"1.0\"?>\n<!DOCTYPE graphml [\n<!ENTITY lol0 \"lol\">\n";
    for (int i = 1; i <= 9; ++i)
        document
            += "<!ENTITY lol" + std::to_string(i) + " \"" + Repeat("&lol" + std::to_string(i - 1) + ";", 10) + "\">\n";
    document += "]>\n<graphml><graph><node id=\"&lol9;\"/></graph></graphml>";
    ExpectRefusal(QByteArray::fromStdString(document), DtdRefused);
}

TEST(GraphMLHostile, ExternalEntity)
{
    ExpectRefusal("<!DOCTYPE graphml [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                  "<graphml><graph><node id=\"&x;\"/></graph></graphml>",
                  DtdRefused);
}

// Qt's reader would check these declarations pairwise before reporting the DTD.
TEST(GraphMLHostile, LongDtd)
{
    std::string declarations;
    for (int i = 0; declarations.size() < 8000000; ++i)
        declarations += "<!ATTLIST graphml a" + std::to_string(i) + " CDATA \"x\">";
    ExpectRefusal(QByteArray::fromStdString("<!DOCTYPE graphml [" + declarations + "]><graphml/>"), DtdRefused);
}

TEST(GraphMLHostile, DeepNesting)
{
    ExpectRefusal(QByteArray::fromStdString("<graphml>" + Repeat("<desc>", 100000)),
                  QStringLiteral("el archivo anida más de 64 elementos"));
}

TEST(GraphMLHostile, HugeDocument)
{
    ExpectRefusal(QByteArray(9 * 1024 * 1024, ' '), QStringLiteral("el archivo es demasiado grande"));
}

TEST(GraphMLHostile, HugeFileRefusedBeforeReading)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("huge.graphml"));
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(qint64{1} << 30));  // sparse: no disk used
    file.close();
    TGraphFileError error;
    EXPECT_FALSE(ReadGraphFile(name, error));
    EXPECT_EQ(error.Line, 0);
    EXPECT_EQ(error.Reason, QStringLiteral("el archivo es demasiado grande"));
}

// Right under the caps, the costliest shapes for Qt's reader are still read.
TEST(GraphMLHostile, CrowdedTagsAndNamespacesUnderCapsAreRead)
{
    const std::string tag = "<desc" + Attributes(100, "a") + "/>";
    const std::string element = "<e/>";
    for (const std::string& filler : {tag, element}) {
        const std::string root = "<graphml" + Attributes(100, "xmlns:p") + "><graph/>";
        const std::size_t room = 8 * 1024 * 1024 - root.size() - 100;
        const std::string document = root + Repeat(filler, int(room / filler.size())) + "</graphml>";
        const TRead read = Read(document);
        EXPECT_TRUE(read.Story) << read.Error.Text().toStdString();
    }
}

TEST(GraphMLFile, ReadsAFileAndNamesAFileThatCannotBeOpened)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("g.graphml"));
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(Graph(Node("a", 1, 2))));
    file.close();
    TGraphFileError error;
    EXPECT_EQ(ReadGraphFile(name, error), TStory({P(1, 2), S(0), F, E(0)}));

    const QString missing = dir.filePath(QStringLiteral("missing.graphml"));
    EXPECT_FALSE(ReadGraphFile(missing, error));
    EXPECT_EQ(error.File, missing);
    EXPECT_EQ(error.Line, 0);
    EXPECT_TRUE(error.Reason.startsWith(QStringLiteral("no se pudo abrir el archivo: "))) << error.Reason.toStdString();
}

TEST(GraphFileError, TextNamesFileAndLine)
{
    EXPECT_EQ((TGraphFileError{QStringLiteral("a%2.graphml"), 3, QStringLiteral("falla")}).Text(),
              QStringLiteral("«a%2.graphml», línea 3: falla"));
    EXPECT_EQ((TGraphFileError{QStringLiteral("a.graphml"), 0, QStringLiteral("falla")}).Text(),
              QStringLiteral("«a.graphml»: falla"));
}

}  // namespace
