// SPDX-License-Identifier: GPL-3.0-or-later
// The real program run from the command line with no display at all.
#include "board/BoardRecomposer.h"
#include "core/Exercise.h"
#include "io/GraphMLReader.h"
#include "tests/support/BmpHeader.h"
#include "tests/support/MissingTool.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/SmallVolume.h"
#include "tests/support/StoryPrinter.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <iostream>
#include <optional>
#include <unistd.h>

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

// Runs the built program on a small diamond-shaped graph and checks its exit status, both output
// streams and the files it writes. Expected results come either from literal text worked out for
// that graph or from the same library code called inside the test, which reads a graph, draws a
// board or makes an exercise. Write prepares the input files, Run starts the program, and
// ReadPicture and Recomposed deliver two images in one pixel format so that they can be compared
// directly. In these tests status 0 means done, 1 means there was no route, search or display to
// show, and 2 means the command was refused or could not save.
class ProgramTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    // This initializer calls Write, which uses folder, so folder has to stay declared above it:
    // members are constructed in order of declaration.
    QString diamond = Write("diamond.graphml", Diamond);

    // EXPECT is used because ASSERT needs a function that returns void. The path is therefore
    // returned even if the file could not be opened.
    QString Write(const char* name, const char* text) const
    {
        const QString path = folder.filePath(QLatin1String(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }

    // Runs nodalia as from a shell on a machine with no display.
    TProgramRun Run(const QStringList& arguments, const QStringList& environment = {},
                    const QStringList& wrapper = {}) const
    {
        return RunProgram(QStringLiteral(NODALIA_PROGRAM), arguments, environment, wrapper);
    }

    // Checks the raw header before decoding, since QImage would also accept other BMP variants.
    // The size is 14 + 40 bytes of headers plus 320 * 320 * 3 = 307200 bytes of pixels, 307254 in
    // all. A row takes 960 bytes, already a multiple of four, so no padding is added.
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

    // Draws the expected board inside the test process from the same file the program is given. If
    // the file cannot be read, the test is marked as failed and a null image is returned instead
    // of dereferencing an empty story.
    QImage Recomposed(const QString& path) const
    {
        TGraphFileError error;
        const std::optional<TBoardStory> story = ReadGraphFile(path, error);
        EXPECT_TRUE(story) << error.Text().toStdString();
        return story ? RecomposeBoard(*story).Image().convertToFormat(QImage::Format_RGB32) : QImage();
    }
};

// The help is checked by fragments, so its wording may grow around them, while the version must
// match exactly.
TEST_F(ProgramTest, HelpAndVersionNeedNoFile)
{
    const TProgramRun help = Run({QStringLiteral("--help")});
    EXPECT_EQ(help.Status, 0);
    EXPECT_TRUE(help.Out.contains(QStringLiteral("--picture <IMAGEN>"))) << help.Out.toStdString();
    EXPECT_TRUE(help.Out.contains(QStringLiteral("--tikz <ARCHIVO.tex>"))) << help.Out.toStdString();
    EXPECT_TRUE(help.Out.contains(QStringLiteral("ruta más corta"))) << help.Out.toStdString();
    EXPECT_TRUE(help.Out.contains(QStringLiteral("--trace"))) << help.Out.toStdString();
    // The levels are named as the exercise dialog and the sheets name them.
    EXPECT_TRUE(help.Out.contains(QStringLiteral("--level <DIFICULTAD>"))) << help.Out.toStdString();
    EXPECT_TRUE(help.Out.contains(QStringLiteral("la dificultad: facil"))) << help.Out.toStdString();
    EXPECT_EQ(help.Err, QString());

    const TProgramRun version = Run({QStringLiteral("--version")});
    EXPECT_EQ(version.Status, 0);
    EXPECT_EQ(version.Out, QStringLiteral("nodalia " NODALIA_VERSION "\n"));
    EXPECT_EQ(version.Err, QString());
}

// Having no route is an answer, not an error: the text goes to standard output, standard error
// stays empty, and only the status 1 tells it apart.
TEST_F(ProgramTest, ListsTheRouteAsTheWindowDoes)
{
    struct Case {
        const char* name;
        QStringList options;
        int status;
        const char* out;
    };
    // From 1 to 4 the way over 2 costs 5 + 9 = 14 and beats the 3 + 12 = 15 over 3. From 3 to 2 it
    // is 3 + 5 = 8 against 12 + 9 = 21. An end that is not given comes from the file, so --from=2
    // still goes to 4, and --from 4 makes both ends the same node.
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
        const TProgramRun run = Run(QStringList{QStringLiteral("--route"), diamond} + c.options);
        EXPECT_EQ(run.Status, c.status);
        EXPECT_EQ(run.Out.toStdString(), c.out);
        EXPECT_EQ(run.Err, QString());
    }
}

TEST_F(ProgramTest, TracesTheSearchStepByStep)
{
    // A cell holds the distance and the node it was reached from, with a star once that distance
    // is settled. Node 4 first gets 3 + 12 = 15 through 3, then 5 + 9 = 14 through 2, so the table
    // shows an improvement. Node 5 is never reached and so has no row of its own.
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
    // The end changes only the status, not the table: with --to 5 the same rows come out with
    // status 1. Starting at 4, node 1 gets 9 + 5 = 14 through 2, and settling 3 later offers 12 +
    // 3 = 15, which must not replace it. The start without links fails because the file's end, 4,
    // cannot be reached from 5.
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
        const TProgramRun run = Run(QStringList{QStringLiteral("--trace"), diamond} + c.options);
        EXPECT_EQ(run.Status, c.status);
        EXPECT_EQ(run.Out.toStdString(), c.out);
        EXPECT_EQ(run.Err, QString());
    }
}

// With no nodes there is no start to search from. The status is 1, as for a missing route, but
// here the explanation goes to standard error and not even the table's heading is printed.
TEST_F(ProgramTest, TraceOfAGraphWithNoStartIsEmpty)
{
    const QString empty = Write("empty.graphml", R"(<?xml version="1.0" encoding="UTF-8"?>
<graphml xmlns="http://graphml.graphdrawing.org/xmlns">
  <graph edgedefault="undirected"/>
</graphml>
)");
    const TProgramRun run = Run({QStringLiteral("--trace"), empty});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, QString());
    EXPECT_EQ(run.Err.toStdString(), "nodalia: el grafo no tiene nodo de empiezo: no hay búsqueda que mostrar\n");
}

TEST_F(ProgramTest, RefusesWhatItCannotDo)
{
    // The weight "doce" stands on the eighth line of this text, counting the XML declaration as
    // the first. The "bad weight" case expects that number in the message, so adding or removing
    // lines above it means changing the case too.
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
    // Messages are matched by parts, because some contain paths of the temporary folder or a cause
    // that is not pinned down here. For the missing graph only its path is required.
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
        {"exercise of no level",
         {QStringLiteral("--exercise"), QStringLiteral("--level"), QStringLiteral("facilisima"), diamond},
         {QStringLiteral("nodalia: --level facilisima no es una dificultad: facil, media o dificil\n")}},
        {"exercise into a missing folder",
         {QStringLiteral("--exercise"), folder.filePath(QStringLiteral("no/e.graphml"))},
         {QStringLiteral("nodalia: «"), QStringLiteral("no se pudo escribir el archivo")}},
    };
    // A refusal must leave standard output empty, so that a script reading it never takes an error
    // for a result.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TProgramRun run = Run(c.arguments);
        EXPECT_EQ(run.Status, 2);
        EXPECT_EQ(run.Out, QString());
        for (const QString& part : c.said)
            EXPECT_TRUE(run.Err.contains(part)) << run.Err.toStdString() << " lacks " << part.toStdString();
    }
}

// The board written is the one the seed gives; without --seed the one of
// the seed it says.
TEST_F(ProgramTest, WritesAnExerciseAndSaysItsSeed)
{
    const QString file = folder.filePath(QStringLiteral("ejercicio.graphml"));
    struct Case {
        const char* name;
        QStringList options;
        std::optional<std::uint64_t> seed;
        TExerciseLevel level;
        int nodes;
    };
    // Without --nodes the expected boards have 7 nodes for media and 5 when no option is given,
    // which also stands for the easy level. The seed 18446744073709551615 is 2^64 - 1, the largest
    // 64-bit value, so passing it through a signed or floating-point type would show as a
    // different number.
    const Case cases[] = {
        {"given seed, media",
         {QStringLiteral("--seed"), QStringLiteral("77"), QStringLiteral("--level"), QStringLiteral("media")},
         77,
         TExerciseLevel::Medium,
         7},
        {"every option",
         {QStringLiteral("--level=dificil"), QStringLiteral("--nodes=30"),
          QStringLiteral("--seed=18446744073709551615")},
         18446744073709551615u,
         TExerciseLevel::Hard,
         30},
        {"seed picked", {}, std::nullopt, TExerciseLevel::Easy, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases write to the same path. Without this, a run that wrote nothing could pass on
        // the previous case's exercise.
        QFile::remove(file);
        const TProgramRun run = Run(QStringList{QStringLiteral("--exercise"), file} + c.options);
        EXPECT_EQ(run.Status, 0);
        EXPECT_EQ(run.Err, QString());
        const QRegularExpressionMatch said = QRegularExpression(QStringLiteral("^Semilla: ([0-9]+)\n$")).match(run.Out);
        ASSERT_TRUE(said.hasMatch()) << run.Out.toStdString();
        const std::uint64_t seed = said.captured(1).toULongLong();
        // A picked seed cannot be predicted, so only its range is checked. The lower bound also
        // catches a number too large for 64 bits, which toULongLong turns into 0.
        if (c.seed) {
            EXPECT_EQ(seed, *c.seed);
        } else {
            EXPECT_GE(seed, 1u);
            EXPECT_LE(seed, MaxPickedSeed) << "short enough to read out";
        }
        TGraphFileError error;
        const std::optional<TBoardStory> story = ReadGraphFile(file, error);
        ASSERT_TRUE(story) << error.Text().toStdString();
        // The exercise is made again from the printed seed and compared with the story read from
        // the file. This works only while the same seed, level and node count give the same board,
        // and it covers the printed seed as well as the saved graph.
        EXPECT_EQ(*story, MakeExercise(seed, c.level, c.nodes)->Story);
    }
}

// Without a visible route the saved picture must equal the board drawn in the test, pixel by
// pixel. With one, single points on the links are probed. Asking for a route that does not exist
// still saves the plain board, though with status 1.
TEST_F(ProgramTest, PictureIsTheBoardAsTheWindowShowsIt)
{
    // Points on each link's line, clear of balls and weights.
    const QPoint onAB(70, 130);
    // The points follow from the node positions in Diamond. From b (160,40) to d (280,160) the
    // line has y = x - 120, so x = 250 gives y = 130. Moving a node there means working these
    // points out again.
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
        const TProgramRun run = Run(QStringList{QStringLiteral("--picture"), picture, diamond} + c.options);
        EXPECT_EQ(run.Status, c.status);
        EXPECT_EQ(run.Err, QString());
        const QImage saved = ReadPicture(picture);
        if (!c.routeShown) {
            EXPECT_TRUE(saved == board);
            continue;
        }
        // The route is a-b-d, so the links a-b and b-d turn blue while c-d stays black. The plain
        // board is probed at the same point of a-b to show that the blue comes from the route and
        // not from the drawing itself.
        for (const QPoint p : {onAB, onBD})
            EXPECT_EQ(saved.pixel(p), Opaque(BoardColours::RouteBlue)) << p.x() << "," << p.y();
        EXPECT_EQ(saved.pixel(onCD), Opaque(BoardColours::Black));
        EXPECT_EQ(board.pixel(onAB), Opaque(BoardColours::Black));
    }
}

// With a graph but no command option the program tries to open its window. It has to end by itself
// with status 1 and explain, in Spanish and in English, what was tried and which options work
// without a display.
TEST_F(ProgramTest, WithoutADisplaySaysSoAndWhatWorksWithoutOne)
{
    struct Case {
        const char* name;
        QStringList environment;
        QString tried;
    };
    // The second case relies on no X server answering at :199 on the machine that runs the tests.
    const Case cases[] = {
        {"none named", {}, QStringLiteral("ni DISPLAY ni WAYLAND_DISPLAY indican una")},
        {"one out of reach", {QStringLiteral("DISPLAY=:199")}, QStringLiteral("no se pudo usar DISPLAY=:199")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TProgramRun run = Run({diamond}, c.environment);
        EXPECT_EQ(run.Status, 1) << "a crash or abort gives no status";
        EXPECT_EQ(run.Out, QString());
        const QString said[] = {
            QStringLiteral("nodalia: no se encontró ninguna pantalla gráfica (%1).\n").arg(c.tried),
            QStringLiteral("Abra Nodalia desde una sesión de escritorio"),
            QStringLiteral("Sin pantalla funcionan --route, --trace y --picture"),
            QStringLiteral("nodalia: no graphical display was found"),
            QStringLiteral("--route, --trace and --picture work without one"),
        };
        for (const QString& part : said)
            EXPECT_TRUE(run.Err.contains(part)) << run.Err.toStdString() << " lacks " << part.toStdString();
        // These words belong to Qt's own message about a failed start, which must not reach the
        // user beside the program's explanation.
        EXPECT_FALSE(run.Err.contains(QStringLiteral("platform plugin"))) << run.Err.toStdString();
    }
}

TEST_F(ProgramTest, SaveFailuresNameTheirCauseAndKeepTheOldFile)
{
    const QByteArray old("la imagen de antes");
    const QString file = Write("archivo.txt", "texto");
    const QString volume = folder.filePath(QStringLiteral("volumen"));
    const QString locked = folder.filePath(QStringLiteral("cerrada"));
    QDir().mkpath(locked);
    // Root may write anywhere, so the permission case runs as nobody.
    const bool asRoot = ::geteuid() == 0;
    // The number 65534 is the usual id of nobody. Clearing the supplementary groups matters as
    // well, since rights kept through one of root's groups could still allow the write.
    const QStringList asNobody = asRoot ? QStringList{QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"),
                                                      QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups")}
                                        : QStringList{};
    // QTemporaryDir makes its folder accessible to the owner alone. The other user must be able to
    // pass through it and into the locked folder, yet create nothing there, or the failure would
    // concern reaching the path and not writing to it.
    for (const QString& path : {folder.path(), locked})
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                        | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
    // The graph has to be readable for that user too, otherwise the run would stop at reading it
    // and never try to save.
    QFile::setPermissions(diamond, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::ReadGroup);
    enum class TSetUp { Nothing, FullVolume, ReadOnlyVolume };
    struct Case {
        const char* name;
        QString picture;
        QString reason;
        TSetUp setUp = TSetUp::Nothing;
        QStringList wrapper = {};
    };
    // Each reason is compared in full, so these rows fix the exact wording. For /proc the text
    // depends on the user: root is not short of permission there, but the file system itself does
    // not let files be created.
    const Case cases[] = {
        {"a file where a folder should be", file + QStringLiteral("/x.bmp"),
         QStringLiteral("«%1» es un archivo, no una carpeta").arg(file)},
        {"a missing folder", folder.filePath(QStringLiteral("falta/x.bmp")),
         QStringLiteral("la carpeta «%1» no existe").arg(folder.filePath(QStringLiteral("falta")))},
        {"a name too long", folder.filePath(QString(300, QLatin1Char('n')) + QStringLiteral(".bmp")),
         QStringLiteral("el nombre es demasiado largo")},
        {"a folder for a file", locked, QStringLiteral("«%1» es una carpeta").arg(locked)},
        {"a folder of the system's own", QStringLiteral("/proc/x.bmp"),
         asRoot ? QStringLiteral("no se pueden crear archivos en la carpeta «/proc»")
                : QStringLiteral("no hay permiso para escribir en la carpeta «/proc»")},
        {"no permission", locked + QStringLiteral("/x.bmp"),
         QStringLiteral("no hay permiso para escribir en la carpeta «%1»").arg(locked), TSetUp::Nothing, asNobody},
        {"a full disk", volume + QStringLiteral("/x.bmp"), QStringLiteral("no queda espacio en el disco"),
         TSetUp::FullVolume},
        {"a read-only file system", volume + QStringLiteral("/x.bmp"),
         QStringLiteral("el sistema de archivos de «%1» es de solo lectura").arg(volume), TSetUp::ReadOnlyVolume},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<SmallVolume> small;
        if (c.setUp != TSetUp::Nothing) {
            if (!asRoot) {
                if (RunningInCi())
                    ADD_FAILURE() << "CI runs as root, yet this does not: " << c.name;
                std::cout << "Left out, as only root may mount a volume: " << c.name << '\n';
                continue;
            }
            small.emplace(volume);
            ASSERT_TRUE(small->Mounted());
        }
        // Plants an old picture wherever the path allows it. In rows such as the missing folder or
        // the folder given as a file this open fails, which is expected, and there is then nothing
        // to preserve.
        QFile before(c.picture);
        if (before.open(QIODevice::WriteOnly))
            before.write(old);
        // Closing writes the buffered bytes out before the volume is filled or made read-only.
        // Linux normally refuses to turn a file system read-only while a file on it is open for
        // writing.
        before.close();
        // The filler comes after the old picture, so that one is sure of its room, and it takes
        // space from the new picture of 307254 bytes. The inner block closes the file, and so
        // flushes it, before the program runs.
        if (c.setUp == TSetUp::FullVolume) {
            QFile filler(volume + QStringLiteral("/relleno"));
            ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
            filler.write(QByteArray(40 * 1024, 'x'));
        }
        // This has to be the last preparation, as neither the old picture nor anything else can be
        // written to the volume afterwards.
        if (c.setUp == TSetUp::ReadOnlyVolume) {
            ASSERT_TRUE(small->MakeReadOnly());
        }

        const TProgramRun run = Run({QStringLiteral("--picture"), c.picture, diamond}, {}, c.wrapper);
        EXPECT_EQ(run.Status, 2);
        EXPECT_EQ(run.Out, QString());
        // The whole of standard error is compared, so an extra warning from a library would fail
        // the case too.
        EXPECT_EQ(run.Err,
                  QStringLiteral("nodalia: no se pudo guardar la imagen en «%1»: %2\n").arg(c.picture, c.reason));
        // Opening fails where no old picture could be planted, and the comparison is then skipped.
        // Where there was one, its bytes must be the same as before the run.
        QFile after(c.picture);
        if (after.open(QIODevice::ReadOnly)) {
            EXPECT_EQ(after.readAll(), old) << "the old file was touched";
        }
    }
}

}  // namespace
