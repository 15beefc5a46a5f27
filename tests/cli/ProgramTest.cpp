// SPDX-License-Identifier: GPL-3.0-or-later
// The real program run from the command line with no display at all.
#include "BmpHeader.h"
#include "BoardRecomposer.h"
#include "GraphMLReader.h"
#include "ProgramRun.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Nodes a..e are 1..5: a-b-d costs 5 + 9, a-c-d 3 + 12, e stands alone.
constexpr char Diamond[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<graphml xmlns="http://graphml.graphdrawing.org/xmlns">
  <key id="x" for="node" attr.name="x" attr.type="int"/>
  <key id="y" for="node" attr.name="y" attr.type="int"/>
  <key id="w" for="edge" attr.name="weight" attr.type="int"/>
  <key id="s" for="graph" attr.name="start" attr.type="string"/>
  <key id="t" for="graph" attr.name="end" attr.type="string"/>
  <graph edgedefault="undirected">
    <data key="s">a</data>
    <data key="t">d</data>
    <node id="a"><data key="x">40</data><data key="y">160</data></node>
    <node id="b"><data key="x">160</data><data key="y">40</data></node>
    <node id="c"><data key="x">160</data><data key="y">280</data></node>
    <node id="d"><data key="x">280</data><data key="y">160</data></node>
    <node id="e"><data key="x">280</data><data key="y">280</data></node>
    <edge source="a" target="b"><data key="w">5</data></edge>
    <edge source="b" target="d"><data key="w">9</data></edge>
    <edge source="a" target="c"><data key="w">3</data></edge>
    <edge source="c" target="d"><data key="w">12</data></edge>
  </graph>
</graphml>
)";

class ProgramTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString diamond = Write("diamond.graphml", Diamond);

    QString Write(const char* name, const char* text) const
    {
        const QString path = folder.filePath(QLatin1String(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }

    TRun Run(const QStringList& arguments) const
    {
        return RunWithoutDisplay(QStringLiteral(NODALIA_PROGRAM), arguments, folder.path());
    }

    static QImage ReadPicture(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray data = file.readAll();
        const TBmpHeader header = ReadBmpHeader(data);
        EXPECT_TRUE(header.isBmp);
        EXPECT_EQ(header.width, 320);
        EXPECT_EQ(header.height, 320);
        EXPECT_EQ(header.bitsPerPixel, 24);
        EXPECT_EQ(header.infoSize, 40);
        EXPECT_EQ(data.size(), 307254);
        return QImage::fromData(data, "BMP").convertToFormat(QImage::Format_RGB32);
    }

    QImage Recomposed(const QString& path) const
    {
        TGraphFileError error;
        const std::optional<TBoardStory> story = ReadGraphFile(path, error);
        EXPECT_TRUE(story) << error.Text().toStdString();
        return story ? RecomposeBoard(*story).Image().convertToFormat(QImage::Format_RGB32) : QImage();
    }
};

TEST_F(ProgramTest, HelpAndVersionNeedNoFile)
{
    const TRun help = Run({QStringLiteral("--help")});
    EXPECT_EQ(help.Status, 0);
    EXPECT_TRUE(help.Out.contains(QStringLiteral("--picture <IMAGEN>"))) << help.Out.toStdString();
    EXPECT_TRUE(help.Out.contains(QStringLiteral("--tikz <ARCHIVO.tex>"))) << help.Out.toStdString();
    EXPECT_TRUE(help.Out.contains(QStringLiteral("ruta más corta"))) << help.Out.toStdString();
    EXPECT_TRUE(help.Out.contains(QStringLiteral("--trace"))) << help.Out.toStdString();
    EXPECT_EQ(help.Err, QString());

    const TRun version = Run({QStringLiteral("--version")});
    EXPECT_EQ(version.Status, 0);
    EXPECT_EQ(version.Out, QStringLiteral("nodalia " NODALIA_VERSION "\n"));
    EXPECT_EQ(version.Err, QString());
}

TEST_F(ProgramTest, ListsTheRouteAsTheWindowDoes)
{
    struct Case {
        const char* name;
        QStringList options;
        int status;
        const char* out;
    };
    const Case cases[] = {
        {"the file's ends", {}, 0, "NODO 1\n   Peso = 5\nNODO 2\n   Peso = 9\nNODO 4\nDistancia: 14\n"},
        {"given ends",
         {QStringLiteral("--from"), QStringLiteral("3"), QStringLiteral("--to"), QStringLiteral("2")},
         0,
         "NODO 3\n   Peso = 3\nNODO 1\n   Peso = 5\nNODO 2\nDistancia: 8\n"},
        {"given start only", {QStringLiteral("--from=2")}, 0, "NODO 2\n   Peso = 9\nNODO 4\nDistancia: 9\n"},
        {"end alone", {QStringLiteral("--to"), QStringLiteral("5")}, 1, "Nodos no conectados\n"},
        {"start is the end", {QStringLiteral("--from"), QStringLiteral("4")}, 1, "Nodos no conectados\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TRun run = Run(QStringList{QStringLiteral("--route"), diamond} + c.options);
        EXPECT_EQ(run.Status, c.status);
        EXPECT_EQ(run.Out.toStdString(), c.out);
        EXPECT_EQ(run.Err, QString());
    }
}

TEST_F(ProgramTest, TracesTheSearchStepByStep)
{
    const char* fromA = "paso,nodo,1,2,3,4,5\n"
                        "0,1,0/-*,5/1,3/1,∞,∞\n"
                        "1,3,0/-*,5/1,3/1*,15/3,∞\n"
                        "2,2,0/-*,5/1*,3/1*,14/2,∞\n"
                        "3,4,0/-*,5/1*,3/1*,14/2*,∞\n";
    struct Case {
        const char* name;
        QStringList options;
        int status;
        const char* out;
    };
    const Case cases[] = {
        {"the file's ends", {}, 0, fromA},
        {"an end out of reach", {QStringLiteral("--to"), QStringLiteral("5")}, 1, fromA},
        {"start is the end",
         {QStringLiteral("--from"), QStringLiteral("4"), QStringLiteral("--to"), QStringLiteral("4")},
         1,
         "paso,nodo,1,2,3,4,5\n"
         "0,4,∞,9/4,12/4,0/-*,∞\n"
         "1,2,14/2,9/4*,12/4,0/-*,∞\n"
         "2,3,14/2,9/4*,12/4*,0/-*,∞\n"
         "3,1,14/2*,9/4*,12/4*,0/-*,∞\n"},
        {"a start with no links", {QStringLiteral("--from=5")}, 1, "paso,nodo,1,2,3,4,5\n0,5,∞,∞,∞,∞,0/-*\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TRun run = Run(QStringList{QStringLiteral("--trace"), diamond} + c.options);
        EXPECT_EQ(run.Status, c.status);
        EXPECT_EQ(run.Out.toStdString(), c.out);
        EXPECT_EQ(run.Err, QString());
    }
}

TEST_F(ProgramTest, TraceOfAGraphWithNoStartIsEmpty)
{
    const QString empty = Write("empty.graphml", R"(<?xml version="1.0" encoding="UTF-8"?>
<graphml xmlns="http://graphml.graphdrawing.org/xmlns">
  <graph edgedefault="undirected"/>
</graphml>
)");
    const TRun run = Run({QStringLiteral("--trace"), empty});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, QString());
    EXPECT_EQ(run.Err.toStdString(), "nodalia: el grafo no tiene nodo de inicio: no hay búsqueda que mostrar\n");
}

TEST_F(ProgramTest, RefusesWhatItCannotDo)
{
    const QString badWeight = Write("bad.graphml", R"(<?xml version="1.0" encoding="UTF-8"?>
<graphml xmlns="http://graphml.graphdrawing.org/xmlns">
  <key id="w" for="edge" attr.name="weight"/>
  <graph edgedefault="undirected">
    <node id="a"/>
    <node id="b"/>
    <edge source="a" target="b">
      <data key="w">doce</data>
    </edge>
  </graph>
</graphml>
)");
    const QString missing = folder.filePath(QStringLiteral("missing.graphml"));
    struct Case {
        const char* name;
        QStringList arguments;
        QStringList said;  // all in the message
    };
    const Case cases[] = {
        {"unknown option", {QStringLiteral("--x"), diamond}, {QStringLiteral("nodalia: opción desconocida: --x\n")}},
        {"no file", {QStringLiteral("--route")}, {QStringLiteral("nodalia: falta el archivo del grafo\n")}},
        {"start past the last node",
         {QStringLiteral("--route"), QStringLiteral("--from"), QStringLiteral("6"), diamond},
         {QStringLiteral("nodalia: --from 6 no es un nodo"), QStringLiteral("del 1 al 5")}},
        {"trace with a route",
         {QStringLiteral("--trace"), QStringLiteral("--route"), diamond},
         {QStringLiteral("nodalia: --trace no se combina con --route\n")}},
        {"trace from past the last node",
         {QStringLiteral("--trace"), QStringLiteral("--from=9"), diamond},
         {QStringLiteral("nodalia: --from 9 no es un nodo"), QStringLiteral("del 1 al 5")}},
        {"bad weight",
         {QStringLiteral("--route"), badWeight},
         {QStringLiteral("nodalia: "), badWeight, QStringLiteral("línea 8"), QStringLiteral("doce")}},
        {"missing file", {QStringLiteral("--picture"), folder.filePath(QStringLiteral("b.bmp")), missing}, {missing}},
        {"picture into a missing folder",
         {QStringLiteral("--picture"), folder.filePath(QStringLiteral("no/b.bmp")), diamond},
         {QStringLiteral("nodalia: no se pudo guardar la imagen en")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TRun run = Run(c.arguments);
        EXPECT_EQ(run.Status, 2);
        EXPECT_EQ(run.Out, QString());
        for (const QString& part : c.said)
            EXPECT_TRUE(run.Err.contains(part)) << run.Err.toStdString() << " lacks " << part.toStdString();
    }
}

TEST_F(ProgramTest, PictureIsTheBoardAsTheWindowShowsIt)
{
    // Points on each link's line, clear of balls and weights.
    const QPoint onAB(70, 130);
    const QPoint onBD(250, 130);
    const QPoint onCD(190, 250);
    struct Case {
        const char* name;
        QStringList options;
        int status;
        bool routeShown;
    };
    const Case cases[] = {
        {"board alone", {}, 0, false},
        {"with its route", {QStringLiteral("--route")}, 0, true},
        {"with no route to show", {QStringLiteral("--route"), QStringLiteral("--to"), QStringLiteral("5")}, 1, false},
    };
    const QImage board = Recomposed(diamond);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString picture = folder.filePath(QStringLiteral("board.bmp"));
        const TRun run = Run(QStringList{QStringLiteral("--picture"), picture, diamond} + c.options);
        EXPECT_EQ(run.Status, c.status);
        EXPECT_EQ(run.Err, QString());
        const QImage saved = ReadPicture(picture);
        if (!c.routeShown) {
            EXPECT_TRUE(saved == board);
            continue;
        }
        for (const QPoint p : {onAB, onBD})
            EXPECT_EQ(saved.pixel(p), Opaque(BoardColours::RouteBlue)) << p.x() << "," << p.y();
        EXPECT_EQ(saved.pixel(onCD), Opaque(BoardColours::Black));
        EXPECT_EQ(board.pixel(onAB), Opaque(BoardColours::Black));
    }
}

}  // namespace
