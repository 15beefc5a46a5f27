// SPDX-License-Identifier: GPL-3.0-or-later
// The real program's exercise sheets and solutions, read back with poppler.
#include "core/BoardModel.h"
#include "io/GraphMLReader.h"
#include "tests/support/DocumentTools.h"
#include "tests/support/LabelTableRows.h"
#include "tests/support/ProgramRun.h"

#include <QFile>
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

// Whether every word of board, the board drawn alone, is on page at one
// scale and place: the same numbers and weights in the same places relative
// to each other. The first word and the one farthest from it fix the scale
// and place, tried at every pair of page words that read as they do.
bool BoardOnPage(const std::vector<TPdfWord>& board, const std::vector<TPdfWord>& page)
{
    if (board.size() < 2)
        return false;
    const TPdfWord& first = board.front();
    const TPdfWord& far = *std::max_element(board.begin(), board.end(), [&](const TPdfWord& a, const TPdfWord& b) {
        return QLineF(first.Centre, a.Centre).length() < QLineF(first.Centre, b.Centre).length();
    });
    const double apart = QLineF(first.Centre, far.Centre).length();
    for (const TPdfWord& q1 : page) {
        for (const TPdfWord& q2 : page) {
            if (q1.Text != first.Text || q2.Text != far.Text || &q1 == &q2)
                continue;
            const double scale = QLineF(q1.Centre, q2.Centre).length() / apart;
            const auto placed = [&](QPointF p) { return q1.Centre + (p - first.Centre) * scale; };
            if (QLineF(placed(far.Centre), q2.Centre).length() > 1)
                continue;
            if (std::all_of(board.begin(), board.end(),
                            [&](const TPdfWord& word) { return WordNear(page, word.Text, placed(word.Centre), 1.5); }))
                return true;
        }
    }
    return false;
}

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

    // The board of --exercise with seed and level, and its picture drawn alone.
    TBoardModel ExerciseBoard(std::uint64_t seed, const QString& level, std::vector<TPdfWord>& picture) const
    {
        const QString graph = Path(QStringLiteral("ejercicio-%1.graphml").arg(seed));
        const QString drawn = Path(QStringLiteral("tablero-%1.pdf").arg(seed));
        EXPECT_EQ(Run({QStringLiteral("--exercise"), QStringLiteral("--seed"), QString::number(seed),
                       QStringLiteral("--level"), level, graph})
                      .Status,
                  0);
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
            // The board --exercise writes for the seed, every number and weight in its place.
            EXPECT_TRUE(BoardOnPage(picture, words));
            for (const auto& [a, b] : board.Links())
                EXPECT_TRUE(PdfWordAt(words, QString::number(board.Weights[a][b]))) << a << "-" << b;

            const TPdfRows rows = PdfTableRows(pdf, page);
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

TEST_F(SheetProgramTest, RefusesWhatItCannotDo)
{
    const QString sheet = Path(QStringLiteral("hoja.pdf"));
    const struct Case {
        const char* name;
        QStringList arguments;
        const char* error;
    } cases[] = {
        {"no exercises", {"--sheet", sheet, "--count", "0"}, "--count 0 no vale"},
        {"an unknown level", {"--sheet", sheet, "--level", "experto"}, "--level experto no es un nivel"},
        {"too many nodes", {"--sheet", sheet, "--nodes", "31"}, "--nodes 31 no vale para el nivel facil"},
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
