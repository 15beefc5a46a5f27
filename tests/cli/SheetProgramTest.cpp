// SPDX-License-Identifier: GPL-3.0-or-later
// The real program's exercise sheets and solutions, read back with poppler.
#include "core/BoardModel.h"
#include "io/GraphMLReader.h"
#include "tests/support/DocumentTools.h"
#include "tests/support/LabelTableRows.h"
#include "tests/support/PageGeometry.h"
#include "tests/support/ProgramRun.h"

#include <QFile>
#include <QImage>
#include <QLineF>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr double A4Width = 595.28;
constexpr double A4Height = 841.89;

// The word after the first word reading text, on a page as pdftotext reads it.
QString WordAfter(const std::vector<TPdfWord>& words, const QString& text)
{
    for (std::size_t w = 0; w + 1 < words.size(); ++w) {
        if (words[w].Text == text)
            return words[w + 1].Text;
    }
    return {};
}

// Where a board drawn alone lies on a page, found from their words: page =
// At + (picture - From) * Scale, in points.
struct TBoardPlacement {
    QPointF From;
    QPointF At;
    double Scale = 1;

    QPointF OnPage(QPointF picture) const { return At + (picture - From) * Scale; }
};

// The placement at which every word of board, the board drawn alone, is on
// page: the same numbers and weights in the same places relative to each
// other. The first word and the one farthest from it fix the scale and place,
// tried at every pair of page words that read as they do.
std::optional<TBoardPlacement> BoardPlacement(const std::vector<TPdfWord>& board, const std::vector<TPdfWord>& page)
{
    if (board.size() < 2)
        return std::nullopt;
    const TPdfWord& first = board.front();
    const TPdfWord& far = *std::max_element(board.begin(), board.end(), [&](const TPdfWord& a, const TPdfWord& b) {
        return QLineF(first.Centre, a.Centre).length() < QLineF(first.Centre, b.Centre).length();
    });
    const double apart = QLineF(first.Centre, far.Centre).length();
    for (const TPdfWord& q1 : page) {
        for (const TPdfWord& q2 : page) {
            if (q1.Text != first.Text || q2.Text != far.Text || &q1 == &q2)
                continue;
            const TBoardPlacement placement{first.Centre, q1.Centre, QLineF(q1.Centre, q2.Centre).length() / apart};
            if (QLineF(placement.OnPage(far.Centre), q2.Centre).length() > 1)
                continue;
            if (std::all_of(board.begin(), board.end(), [&](const TPdfWord& word) {
                    return WordNear(page, word.Text, placement.OnPage(word.Centre), 1.5);
                }))
                return placement;
        }
    }
    return std::nullopt;
}

bool BoardOnPage(const std::vector<TPdfWord>& board, const std::vector<TPdfWord>& page)
{
    return BoardPlacement(board, page).has_value();
}

// The board drawn alone is 96 pixels to the inch, in points.
constexpr double PicturePointsPerPixel = 0.75;
// A ball and the ring of the start and the end around it, in board pixels.
constexpr double MarkedBallRadius = 12.6;

// "inicio" and "fin" on page beside the start's and the end's balls, as
// placement puts the board there, meeting no other word, no link's line and
// no ball.
void ExpectEndLabels(const TBoardModel& board, const std::vector<TPdfWord>& words, const TBoardPlacement& placement)
{
    const auto centre = [&](int n) {
        return placement.OnPage(QPointF(board.NodePos[n].X, board.NodePos[n].Y) * PicturePointsPerPixel);
    };
    const double pointsPerPixel = PicturePointsPerPixel * placement.Scale;
    for (const auto& [text, node] : {std::pair{QStringLiteral("inicio"), int(board.StartNode)},
                                     std::pair{QStringLiteral("fin"), int(board.EndNode)}}) {
        SCOPED_TRACE(text.toStdString());
        const auto label
            = std::find_if(words.begin(), words.end(), [&](const TPdfWord& word) { return word.Text == text; });
        ASSERT_NE(label, words.end());
        // Beside its ball: within 40 board pixels of it.
        EXPECT_LE(DistanceToBox(centre(node), label->Box), (MarkedBallRadius + 40) * pointsPerPixel);
        for (const TPdfWord& word : words)
            EXPECT_TRUE(&word == &*label || !word.Box.intersects(label->Box)) << "meets " << word.Text.toStdString();
        for (const auto& [a, b] : board.Links())
            EXPECT_FALSE(LineMeetsBox(QLineF(centre(a), centre(b)), label->Box)) << "meets the line " << a << "-" << b;
        for (int n = 1; n <= board.NodeCount; ++n)
            EXPECT_FALSE(CircleMeetsBox(centre(n), MarkedBallRadius * pointsPerPixel, label->Box)) << "meets " << n;
    }
}

// On a solution's page, the route's blue runs under its weights, never
// over their digits. A weight's word is where the board drawn alone has it:
// its top-left at the link's midpoint, about 3 pixels a digit wide and 6 high
// to its middle.
void ExpectRouteUnderItsWeights(const QString& pdf, int page, const TBoardModel& board,
                                const std::vector<TPdfWord>& words, const TBoardPlacement& placement)
{
    constexpr int Dpi = 200;
    const QImage drawn = RenderPdf(pdf, Dpi, page);
    ASSERT_FALSE(drawn.isNull());
    for (int i = 1; i < board.Route.Count; ++i) {
        const int a = board.Route.Nodes[std::size_t(i)];
        const int b = board.Route.Nodes[std::size_t(i + 1)];
        SCOPED_TRACE(testing::Message() << "the weight of " << a << "-" << b);
        const QString weight = QString::number(board.Weights[a][b]);
        const QPointF midpoint
            = QPointF(board.NodePos[a].X + board.NodePos[b].X, board.NodePos[a].Y + board.NodePos[b].Y) / 2;
        const QPointF at = placement.OnPage((midpoint + QPointF(3 * weight.size(), 6)) * PicturePointsPerPixel);
        const auto word = std::find_if(words.begin(), words.end(), [&](const TPdfWord& w) {
            return w.Text == weight && QLineF(w.Centre, at).length() < 3;
        });
        ASSERT_NE(word, words.end());
        // Where its glyphs are: poppler's box reaches down to the font's
        // descenders, which digits do not use.
        const double height = word->Box.height();
        const QRectF glyphs = word->Box.adjusted(0.5, 0.2 * height, -0.5, -0.3 * height);
        const QRect box((glyphs.topLeft() * Dpi / 72).toPoint(), (glyphs.bottomRight() * Dpi / 72).toPoint());
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x)
                ASSERT_FALSE(IsBluish(drawn.pixel(x, y))) << "blue at " << x << "," << y;
        }
    }
}

// The words of a page as one text.
QString PageText(const std::vector<TPdfWord>& words)
{
    QStringList texts;
    for (const TPdfWord& word : words)
        texts << word.Text;
    return texts.join(u' ');
}

const QString TieRule = QStringLiteral("Si varios nodos tienen a la vez la menor distancia provisional, se fija "
                                       "primero el de número más bajo.");

// The line of rows that begins with text, whole.
QString LineStarting(const TPdfRows& rows, const QString& text)
{
    for (const std::vector<TPdfRun>& row : rows) {
        QStringList runs;
        for (const TPdfRun& run : row)
            runs << run.Text;
        const QString line = runs.join(u' ').simplified();
        if (line.startsWith(text))
            return line;
    }
    return {};
}

class SheetProgramTest : public ::testing::Test {
protected:
    QTemporaryDir folder;

    QString Path(const QString& name) const { return folder.filePath(name); }

    static TProgramRun Run(const QStringList& arguments)
    {
        return RunProgram(QStringLiteral(NODALIA_PROGRAM), arguments);
    }

    // The board of --exercise with seed and level (and nodes, unless the
    // level's own), and its picture drawn alone.
    TBoardModel ExerciseBoard(std::uint64_t seed, const QString& level, std::vector<TPdfWord>& picture,
                              const QString& nodes = {}) const
    {
        const QString graph = Path(QStringLiteral("ejercicio-%1.graphml").arg(seed));
        const QString drawn = Path(QStringLiteral("tablero-%1.pdf").arg(seed));
        QStringList arguments{QStringLiteral("--exercise"), QStringLiteral("--seed"), QString::number(seed),
                              QStringLiteral("--level"), level, graph};
        if (!nodes.isEmpty())
            arguments << QStringLiteral("--nodes") << nodes;
        EXPECT_EQ(Run(arguments).Status, 0);
        EXPECT_EQ(Run({QStringLiteral("--picture"), drawn, graph}).Status, 0);
        picture = PdfWords(drawn);
        TGraphFileError error;
        const std::optional<TBoardStory> story = ReadGraphFile(graph, error);
        EXPECT_TRUE(story) << error.Text().toStdString();
        TBoardModel board;
        if (story)
            board.Replay(*story);
        return board;
    }
};

TEST_F(SheetProgramTest, PagesAreTheExercisesOfTheirSeedsAndSolved)
{
    const QString sheet = Path(QStringLiteral("hoja.pdf"));
    const QString solutions = Path(QStringLiteral("soluciones.pdf"));
    constexpr int Count = 3;
    constexpr std::uint64_t FirstSeed = 41;
    const TProgramRun run = Run({QStringLiteral("--sheet"), sheet, QStringLiteral("--seed"), QString::number(FirstSeed),
                                 QStringLiteral("--count"), QString::number(Count), QStringLiteral("--level"),
                                 QStringLiteral("media"), QStringLiteral("--solutions"), solutions});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Out, QStringLiteral("Semilla: 41\n"));
    EXPECT_EQ(run.Err, QString());

    for (const QString& pdf : {sheet, solutions}) {
        SCOPED_TRACE(pdf.toStdString());
        EXPECT_EQ(PdfPageCount(pdf), Count);
        const std::optional<QSizeF> size = PdfPageSize(pdf);
        ASSERT_TRUE(size);
        EXPECT_NEAR(size->width(), A4Width, 1);
        EXPECT_NEAR(size->height(), A4Height, 1);
        const std::vector<TPdfFont> fonts = PdfFonts(pdf);
        EXPECT_FALSE(fonts.empty());
        for (const TPdfFont& font : fonts)
            EXPECT_TRUE(font.Embedded) << font.Name.toStdString();
    }

    for (int page = 1; page <= Count; ++page) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        const std::uint64_t seed = FirstSeed + std::uint64_t(page - 1);
        std::vector<TPdfWord> picture;
        TBoardModel board = ExerciseBoard(seed, QStringLiteral("media"), picture);
        ASSERT_EQ(board.NodeCount, 7);
        const std::vector<TSearchStep> steps = TraceSearch(board.Weights, board.StartNode, board.NodeCount);
        ShortestRoute(board.Weights, board.Route, board.StartNode, board.EndNode, board.NodeCount);
        ASSERT_TRUE(RouteFound(board.Route, board.StartNode, board.EndNode));

        for (const auto& [pdf, solved] : {std::pair{sheet, false}, std::pair{solutions, true}}) {
            SCOPED_TRACE(solved ? "solutions" : "sheet");
            const std::vector<TPdfWord> words = PdfWords(pdf, page);
            EXPECT_EQ(WordAfter(words, QStringLiteral("Ejercicio")), QString::number(page));
            EXPECT_EQ(WordAfter(words, QStringLiteral("Semilla:")), QString::number(seed));
            // The board --exercise writes for the seed, every number and weight
            // in its place, its start and end marked.
            const std::optional<TBoardPlacement> placement = BoardPlacement(picture, words);
            ASSERT_TRUE(placement);
            ExpectEndLabels(board, words, *placement);
            EXPECT_FALSE(PageText(words).contains(TieRule)) << "no ties at this level";
            for (const auto& [a, b] : board.Links())
                EXPECT_TRUE(PdfWordAt(words, QString::number(board.Weights[a][b]))) << a << "-" << b;

            const TPdfRows rows = PdfTableRows(pdf, page);
            EXPECT_EQ(LineStarting(rows, solved ? QStringLiteral("Solución") : QStringLiteral("Dificultad")),
                      solved ? QStringLiteral("Solución · Dificultad media, 7 nodos")
                             : QStringLiteral("Dificultad media, 7 nodos"));
            const std::size_t header = HeaderRowOf(rows);
            ASSERT_LT(header, rows.size());
            ExpectLabelTable(rows, header, steps, board.NodeCount, solved);
            if (solved) {
                QStringList route;
                for (int k = 1; k <= board.Route.Count; ++k)
                    route << QString::number(board.Route.Nodes[k]);
                EXPECT_EQ(LineStarting(rows, QStringLiteral("Ruta:")),
                          QStringLiteral("Ruta: ") + route.join(QStringLiteral(" – ")));
                EXPECT_EQ(LineStarting(rows, QStringLiteral("Distancia:")),
                          QStringLiteral("Distancia: %1").arg(board.Route.Cost));
            } else {
                // The task names the ends; the answers are left to write.
                const QString task = LineStarting(rows, QStringLiteral("Con el algoritmo de Dijkstra"));
                EXPECT_TRUE(
                    task.contains(QStringLiteral("del nodo %1 al nodo %2").arg(board.StartNode).arg(board.EndNode)))
                    << task.toStdString();
                EXPECT_EQ(LineStarting(rows, QStringLiteral("Distancia:")).remove(u'_').trimmed(),
                          QStringLiteral("Distancia:"));
                EXPECT_EQ(LineStarting(rows, QStringLiteral("Nombre:")).remove(u'_').trimmed(), QStringLiteral("Nombre:"));
            }
            if (solved) {
                EXPECT_EQ(LineStarting(rows, QStringLiteral("Nombre:")), QString()) << "no name on the solutions";
                ExpectRouteUnderItsWeights(pdf, page, board, words, *placement);
            }
        }
    }
}

TEST_F(SheetProgramTest, WithoutASeedPicksOneAndTellsIt)
{
    const QString sheet = Path(QStringLiteral("hoja.pdf"));
    const TProgramRun run = Run({QStringLiteral("--sheet"), sheet});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    static const QRegularExpression told(QStringLiteral("^Semilla: ([0-9]+)\n$"));
    const QRegularExpressionMatch match = told.match(run.Out);
    ASSERT_TRUE(match.hasMatch()) << run.Out.toStdString();
    const std::uint64_t seed = match.captured(1).toULongLong();
    EXPECT_GE(seed, 1U);
    EXPECT_LE(seed, 999999U);
    EXPECT_EQ(PdfPageCount(sheet), 1);
    const std::vector<TPdfWord> words = PdfWords(sheet);
    EXPECT_EQ(WordAfter(words, QStringLiteral("Semilla:")), match.captured(1));
    std::vector<TPdfWord> picture;
    const TBoardModel board = ExerciseBoard(seed, QStringLiteral("facil"), picture);
    EXPECT_EQ(board.NodeCount, 5);
    EXPECT_TRUE(BoardOnPage(picture, words));
}

// At the hard level ties are met: the sheet says in a sentence which node
// goes first, and the solution's table is the one that rule makes.
TEST_F(SheetProgramTest, HardSheetsSayHowTiesAreSettled)
{
    const QString sheet = Path(QStringLiteral("hoja.pdf"));
    const QString solutions = Path(QStringLiteral("soluciones.pdf"));
    constexpr std::uint64_t Seed = 7;
    ASSERT_EQ(Run({QStringLiteral("--sheet"), sheet, QStringLiteral("--seed"), QString::number(Seed),
                   QStringLiteral("--level"), QStringLiteral("dificil"), QStringLiteral("--solutions"), solutions})
                  .Status,
              0);
    std::vector<TPdfWord> picture;
    const TBoardModel board = ExerciseBoard(Seed, QStringLiteral("dificil"), picture);
    const std::vector<TSearchStep> steps = TraceSearch(board.Weights, board.StartNode, board.NodeCount);
    for (const auto& [pdf, solved] : {std::pair{sheet, false}, std::pair{solutions, true}}) {
        SCOPED_TRACE(solved ? "solutions" : "sheet");
        const std::vector<TPdfWord> words = PdfWords(pdf);
        EXPECT_TRUE(PageText(words).contains(TieRule)) << PageText(words).toStdString();
        const std::optional<TBoardPlacement> placement = BoardPlacement(picture, words);
        ASSERT_TRUE(placement);
        ExpectEndLabels(board, words, *placement);
        const TPdfRows rows = PdfTableRows(pdf);
        ExpectLabelTable(rows, HeaderRowOf(rows), steps, board.NodeCount, solved);
    }
}

// On crowded boards too, "inicio" and "fin" find room where nothing is drawn:
// twenty boards in four sheets of five, so that each sheet's runs stay short
// under the sanitizers and the sheets run side by side.
class CrowdedSheetTest : public SheetProgramTest, public ::testing::WithParamInterface<std::uint64_t> {};

TEST_P(CrowdedSheetTest, EndLabelsMeetNothing)
{
    constexpr int Count = 5;
    const std::uint64_t firstSeed = GetParam();
    const QString sheet = Path(QStringLiteral("hoja.pdf"));
    ASSERT_EQ(Run({QStringLiteral("--sheet"), sheet, QStringLiteral("--seed"), QString::number(firstSeed),
                   QStringLiteral("--count"), QString::number(Count), QStringLiteral("--level"),
                   QStringLiteral("dificil"), QStringLiteral("--nodes"), QStringLiteral("30")})
                  .Status,
              0);
    // Each exercise's own page is the one with its name line.
    std::vector<std::vector<TPdfWord>> exercisePages;
    for (std::vector<TPdfWord>& words : PdfWordsOfEveryPage(sheet)) {
        if (PdfWordAt(words, QStringLiteral("Nombre:")))
            exercisePages.push_back(std::move(words));
    }
    ASSERT_EQ(exercisePages.size(), std::size_t(Count));
    for (int i = 0; i < Count; ++i) {
        const std::uint64_t seed = firstSeed + std::uint64_t(i);
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::vector<TPdfWord> picture;
        const TBoardModel board = ExerciseBoard(seed, QStringLiteral("dificil"), picture, QStringLiteral("30"));
        const std::optional<TBoardPlacement> placement = BoardPlacement(picture, exercisePages[std::size_t(i)]);
        ASSERT_TRUE(placement);
        ExpectEndLabels(board, exercisePages[std::size_t(i)], *placement);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds500To519, CrowdedSheetTest, ::testing::Values(500, 505, 510, 515));

// From 11 nodes on, the table has pages of its own after the exercise's,
// landscape where it fits so, split by columns where it must, with cells of
// at least 10 by 6 mm, measured on the page: the distance between the node
// numbers heading the columns and between the step numbers. Cells are at
// most 15 by 8 mm, unless the solution's labels need more to be read.
TEST_F(SheetProgramTest, LargeTablesGetPagesOfTheirOwnWithCellsToWriteIn)
{
    constexpr double PointsPerMm = 72 / 25.4;
    const QSizeF portrait(A4Width, A4Height);
    const QSizeF landscape(A4Height, A4Width);
    // How many pages a table takes depends on how wide its labels are.
    const struct Case {
        int nodes;
        QSizeF tablePage;
        std::size_t fewestPages;
        std::size_t mostPages;
    } cases[] = {
        {10, {}, 0, 0},
        {11, landscape, 1, 1},
        {24, landscape, 1, 2},
        // Thirty rows of 6 mm and a heading: more than a landscape page holds.
        {30, portrait, 2, 3},
    };
    constexpr std::uint64_t Seed = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nodes << " nodes");
        const QString sheet = Path(QStringLiteral("hoja.pdf"));
        const QString solutions = Path(QStringLiteral("soluciones.pdf"));
        ASSERT_EQ(Run({QStringLiteral("--sheet"), sheet, QStringLiteral("--seed"), QString::number(Seed),
                       QStringLiteral("--level"), QStringLiteral("media"), QStringLiteral("--nodes"),
                       QString::number(c.nodes), QStringLiteral("--solutions"), solutions})
                      .Status,
                  0);
        const QString graph = Path(QStringLiteral("ejercicio.graphml"));
        ASSERT_EQ(Run({QStringLiteral("--exercise"), QStringLiteral("--seed"), QString::number(Seed),
                       QStringLiteral("--level"), QStringLiteral("media"), QStringLiteral("--nodes"),
                       QString::number(c.nodes), graph})
                      .Status,
                  0);
        TGraphFileError error;
        const std::optional<TBoardStory> story = ReadGraphFile(graph, error);
        ASSERT_TRUE(story);
        TBoardModel board;
        board.Replay(*story);
        const std::vector<TSearchStep> steps = TraceSearch(board.Weights, board.StartNode, board.NodeCount);

        for (const auto& [pdf, solved] : {std::pair{sheet, false}, std::pair{solutions, true}}) {
            SCOPED_TRACE(solved ? "solutions" : "sheet");
            const std::vector<QSizeF> sizes = PdfPageSizes(pdf);
            ASSERT_GE(sizes.size(), 1 + c.fewestPages);
            ASSERT_LE(sizes.size(), 1 + c.mostPages);
            const std::size_t tablePages = sizes.size() - 1;
            for (std::size_t page = 0; page < sizes.size(); ++page) {
                const QSizeF wanted = page == 0 ? portrait : c.tablePage;
                EXPECT_NEAR(sizes[page].width(), wanted.width(), 1) << "page " << page + 1;
                EXPECT_NEAR(sizes[page].height(), wanted.height(), 1) << "page " << page + 1;
            }
            if (tablePages == 0)
                continue;
            const TPdfRows first = PdfTableRows(pdf, 1);
            EXPECT_EQ(HeaderRowOf(first), first.size()) << "no table on the exercise's page";
            EXPECT_TRUE(PageText(PdfWords(pdf, 1)).contains(QStringLiteral("página siguiente"))
                        || PageText(PdfWords(pdf, 1)).contains(QStringLiteral("páginas siguientes")));

            int nextNode = 1;
            for (std::size_t table = 0; table < tablePages; ++table) {
                const int page = int(table) + 2;
                SCOPED_TRACE(testing::Message() << "page " << page);
                const TPdfRows rows = PdfTableRows(pdf, page);
                const std::size_t header = HeaderRowOf(rows);
                ASSERT_LT(header, rows.size());
                ASSERT_GE(rows[header].size(), 3U);
                const int firstNode = rows[header][2].Text.toInt();
                const int lastNode = rows[header].back().Text.toInt();
                EXPECT_EQ(firstNode, nextNode) << "the nodes' columns in order, none left out";
                nextNode = lastNode + 1;
                ExpectLabelTable(rows, header, steps, board.NodeCount, solved, firstNode, lastNode);

                // The node numbers along the header's row, the step numbers
                // down the first column.
                const std::vector<TPdfWord> words = PdfWords(pdf, page);
                const std::optional<QPointF> paso = PdfWordAt(words, QStringLiteral("Paso"));
                ASSERT_TRUE(paso);
                std::vector<QPointF> headerNumbers;
                std::vector<double> stepRows;
                for (const TPdfWord& word : words) {
                    if (std::abs(word.Centre.y() - paso->y()) < 2 && word.Centre.x() > paso->x())
                        headerNumbers.push_back(word.Centre);
                    if (std::abs(word.Centre.x() - paso->x()) < 3 && word.Centre.y() > paso->y())
                        stepRows.push_back(word.Centre.y());
                }
                // After "Fijado", a number per node.
                ASSERT_EQ(headerNumbers.size(), std::size_t(lastNode - firstNode + 2));
                const double cellWidth
                    = (headerNumbers.back().x() - headerNumbers[1].x()) / (lastNode - firstNode) / PointsPerMm;
                ASSERT_EQ(stepRows.size(), steps.size());
                const double rowHeight = (stepRows.back() - stepRows.front()) / double(stepRows.size() - 1) / PointsPerMm;
                EXPECT_GE(cellWidth, 10 - 0.05);
                EXPECT_LE(cellWidth, 16);
                EXPECT_GE(rowHeight, 6 - 0.05);
                EXPECT_LE(rowHeight, 8 + 0.05);
            }
            EXPECT_EQ(nextNode, board.NodeCount + 1) << "every node's column";
        }
    }
}

TEST_F(SheetProgramTest, RefusesWhatItCannotDo)
{
    const QString sheet = Path(QStringLiteral("hoja.pdf"));
    const struct Case {
        const char* name;
        QStringList arguments;
        const char* error;
    } cases[] = {
        {"no exercises", {"--sheet", sheet, "--count", "0"}, "--count 0 no vale"},
        {"an unknown level", {"--sheet", sheet, "--level", "experto"}, "--level experto no es una dificultad"},
        {"too many nodes", {"--sheet", sheet, "--nodes", "31"}, "--nodes 31 no vale para la dificultad facil"},
        {"no folder for the sheet",
         {"--sheet", Path(QStringLiteral("no-such-folder/hoja.pdf"))},
         "no se pudo guardar la hoja en"},
        {"no folder for the solutions",
         {"--sheet", sheet, "--solutions", Path(QStringLiteral("no-such-folder/soluciones.pdf"))},
         "no se pudieron guardar las soluciones en"},
        {"solutions over the sheet",
         {"--sheet", sheet, "--solutions", folder.path() + QStringLiteral("/./hoja.pdf")},
         "las soluciones irían al mismo archivo que la hoja"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TProgramRun run = Run(c.arguments);
        EXPECT_EQ(run.Status, 2);
        EXPECT_EQ(run.Out, QString());
        EXPECT_TRUE(run.Err.startsWith(QStringLiteral("nodalia: ") + QString::fromUtf8(c.error)))
            << run.Err.toStdString();
        EXPECT_TRUE(run.Err.endsWith(u'\n'));
        EXPECT_FALSE(QFile::exists(sheet));
    }
}

}  // namespace
