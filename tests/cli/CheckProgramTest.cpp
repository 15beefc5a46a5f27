// SPDX-License-Identifier: GPL-3.0-or-later
// The real program grading handed-in tables with --check.
#include "tests/support/ProgramRun.h"
#include "tests/support/TableGrid.h"
#include "tests/support/TestGraphs.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A right table of the lesson graph from node 1, which the other tests copy and damage. The first
// column is the step, the second the node settled in it, and the rest hold one label a node:
// distance, slash, node before, with a star once settled. Step 2 settles 3 at 13, which lowers
// node 5 from 28/1 to 27/3 and node 6 from 30/2 to 29/3.
constexpr char LessonTrace[] = "paso,nodo,1,2,3,4,5,6\n"
                               "0,1,0/-*,10/1,13/1,25/1,28/1,∞\n"
                               "1,2,0/-*,10/1*,13/1,25/1,28/1,30/2\n"
                               "2,3,0/-*,10/1*,13/1*,25/1,27/3,29/3\n"
                               "3,4,0/-*,10/1*,13/1*,25/1*,27/3,29/3\n"
                               "4,5,0/-*,10/1*,13/1*,25/1*,27/3*,29/3\n"
                               "5,6,0/-*,10/1*,13/1*,25/1*,27/3*,29/3*\n";

// Each of the 6 rows counts its settled node and its 6 labels, so 6 × 7 = 42 cells. The step
// number is not graded.
constexpr char AllRight[] = "Aciertos: 42 de 42 celdas\n";

// Gives each test its own temporary folder with the two graphs already written in it, and runs the
// real program on files put there. The exit status carries the verdict: 0 for a table with no
// mistakes, 1 for one graded with mistakes, 2 for input that was refused.
class CheckProgramTest : public ::testing::Test {
protected:
    // Must stay declared before the two paths below: members are initialised in the order of
    // declaration, and both call Write, which needs the folder to exist. The folder and its files
    // go when the test ends.
    QTemporaryDir folder;
    QString lesson = Write("lesson.graphml", LessonGraphML);
    QString square = Write("square.graphml", SquareGraphML);

    // Writes the bytes as they are and returns the full path. The file closes on leaving the
    // function, so its contents are on disk before a program run can open it. The same name
    // written twice replaces the earlier file.
    QString Write(const char* name, const std::string& bytes) const
    {
        const QString path = folder.filePath(QLatin1String(name));
        QFile file(path);
        // Not fatal: a failed open marks the test as failed, but the path is still returned and
        // the run goes on.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The size is passed explicitly, so a table holding NUL bytes is written whole and not cut
        // at the first one.
        file.write(bytes.data(), qint64(bytes.size()));
        return path;
    }

    // Grades one table against a graph. Every call reuses tabla.csv, so only the latest table
    // exists at a time. The options go after the graph, which also shows that they need not come
    // first.
    TProgramRun Check(const std::string& table, const QString& graph, const QStringList& options = {}) const
    {
        return RunProgram(QStringLiteral(NODALIA_PROGRAM),
                          QStringList{QStringLiteral("--check"), Write("tabla.csv", table), graph} + options);
    }
};

// The same right answers spelt four ways must all score in full. Stars may be left out, wholly or
// in part, without costing a cell; a star on a node not yet settled does count as a mistake, as
// TellsEachChangedCell shows.
TEST_F(CheckProgramTest, ReadsEveryFormOfARightTable)
{
    struct Case {
        const char* name;
        std::string table;
    };
    // In the second table the letter after the byte order mark matters: a hex escape takes in
    // every hex digit that follows, and the p of paso is not one. In the last table the trailing
    // commas give empty cells at the end of each row, and rows with nothing but commas, or nothing
    // at all, must not be taken for steps.
    const Case cases[] = {
        {"as --trace writes it", LessonTrace},
        {"semicolons, d (p), byte order mark, CRLF, no stars", "\xEF\xBB\xBFpaso;nodo;1;2;3;4;5;6\r\n"
                                                               "0;1;0 (-);10 (1);13 (1);25 (1);28 (1);∞\r\n"
                                                               "1;2;0 (-);10 (1);13 (1);25 (1);28 (1);30 (2)\r\n"
                                                               "2;3;0 (-);10 (1);13 (1);25 (1);27 (3);29 (3)\r\n"
                                                               "3;4;0 (-);10 (1);13 (1);25 (1);27 (3);29 (3)\r\n"
                                                               "4;5;0 (-);10 (1);13 (1);25 (1);27 (3);29 (3)\r\n"
                                                               "5;6;0 (-);10 (1);13 (1);25 (1);27 (3);29 (3)\r\n"},
        {"tabs, d(p), the start as 0, oo, no header, some stars", "0\t1\t0\t10(1)\t13(1)\t25(1)\t28(1)\too\n"
                                                                  "1\t2\t0*\t10(1)*\t13(1)\t25(1)\t28(1)\t30(2)\n"
                                                                  "2\t3\t0\t10(1)\t13(1)*\t25(1)\t27(3)\t29(3)\n"
                                                                  "3\t4\t0\t10(1)\t13(1)\t25(1)*\t27(3)\t29(3)\n"
                                                                  "4\t5\t0\t10(1)\t13(1)\t25(1)\t27(3)*\t29(3)\n"
                                                                  "5\t6\t0\t10(1)\t13(1)\t25(1)\t27(3)\t29(3)*\n"},
        {"a spreadsheet's quotes, inf, blank rows and padding",
         "\"paso\",\"nodo\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",,\n"
         "0,1,\"0 (-)\",\"10 (1)\",\"13 (1)\",\"25 (1)\",\"28 (1)\",inf,,\n"
         ",,,,,,,,,\n"
         "1,2,0/-,10/1,13/1,25/1,28/1,30/2,,\n"
         "2,3,0/-,10/1,13/1,25/1,27/3,29/3,,\n"
         "\n"
         "3,4,0 (-),10 (1),13 (1),25 (1),27 (3),29 (3),,\n"
         "4,5,0 (-),10 (1),13 (1),25 (1),27 (3),29 (3),,\n"
         "5,6,0 (-),10 (1),13 (1),25 (1),27 (3),29 (3),,\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TProgramRun run = Check(c.table, lesson);
        EXPECT_EQ(run.Status, 0);
        // Compared as UTF-8 bytes, the whole output at once, so a stray extra line fails as well
        // as a wrong score.
        EXPECT_EQ(run.Out.toStdString(), AllRight);
        EXPECT_EQ(run.Err, QString());
    }
}

// In the square, nodes 2 and 3 both lie at 1 from node 1, so either may be settled at step 1. The
// choice changes later cells: with 2 first, node 4 becomes 2/2 and stays so, since going through 3
// also gives 2, which is not less; with 3 first it is 2/3. Grading against a single fixed table
// would fail one of the two.
TEST_F(CheckProgramTest, AcceptsEitherOfTheNearest)
{
    struct Case {
        const char* name;
        QStringList options;
        const char* table;
    };
    const Case cases[] = {
        {"2 first", {}, "0,1,0/-*,1/1,1/1,∞\n1,2,0/-*,1/1*,1/1,2/2\n2,3,0/-*,1/1*,1/1*,2/2\n3,4,0/-*,1/1*,1/1*,2/2*\n"},
        {"3 first", {}, "0,1,0/-*,1/1,1/1,∞\n1,3,0/-*,1/1,1/1*,2/3\n2,2,0/-*,1/1*,1/1*,2/3\n3,4,0/-*,1/1*,1/1*,2/3*\n"},
        {"from 4, 3 first",
         {QStringLiteral("--from"), QStringLiteral("4")},
         "0,4,∞,1/4,1/4,0/-*\n1,3,2/3,1/4,1/4*,0/-*\n2,2,2/3,1/4*,1/4*,0/-*\n3,1,2/3*,1/4*,1/4*,0/-*\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TProgramRun run = Check(c.table, square, c.options);
        EXPECT_EQ(run.Status, 0);
        // Four rows of one settled node and four labels make 4 × 5 = 20 cells.
        EXPECT_EQ(run.Out.toStdString(), "Aciertos: 20 de 20 celdas\n");
        EXPECT_EQ(run.Err, QString());
    }
}

// Each changed cell of a right table is told on a line of its own, with what
// was written, what is right and why; every other cell is right.
TEST_F(CheckProgramTest, TellsEachChangedCell)
{
    struct Case {
        const char* name;
        // Counted from 0, as in the first column of the table; the row in the grid is one further
        // down because of the header.
        int step;
        int column;  // 1 the settled node, 2 on the labels of nodes 1, 2, ...
        const char* written;
        const char* line;
    };
    // The column is the node plus one, so column 6 is node 5. Step 2 settles 3 at 13, and 13 + 14
    // = 27 beats 28; step 3 settles 4 at 25, and 25 + 3 = 28 does not beat 27. A wrong settled
    // node costs only its own cell: the labels of that row are still graded as right. The label
    // 29/2 has the right distance and is wrong only in the node before.
    const Case cases[] = {
        {"a farther node", 2, 1, "4",
         "Paso 2: escrito «4», correcto 3; 4 no tiene la menor distancia provisional: 3 tiene 13 y 4 tiene 25"},
        {"a settled node", 2, 1, "2", "Paso 2: escrito «2», correcto 3; 2 ya está fijado"},
        {"an unreached node", 1, 1, "6", "Paso 1: escrito «6», correcto 2; 6 aún no tiene distancia provisional (∞)"},
        {"a label not lowered", 2, 6, "28/1",
         "Paso 2, nodo 5: escrito «28/1», correcto 27 (3); por 3 se llega a 5 con 13 + 14 = 27, menos que 28"},
        {"a label lowered by a longer path", 3, 6, "28 (4)",
         "Paso 3, nodo 5: escrito «28 (4)», correcto 27 (3); d(5) no baja: 25 + 3 = 28 no es menor que 27"},
        {"the wrong node before", 2, 7, "29/2",
         "Paso 2, nodo 6: escrito «29/2», correcto 29 (3); el nodo anterior de 6 es 3"},
        {"not a label", 4, 3, "diez",
         "Paso 4, nodo 2: escrito «diez», correcto 10 (1) *; «diez» no es una etiqueta (d/p, "
         "d (p) o ∞)"},
        {"marked settled too soon", 1, 4, "13/1*",
         "Paso 1, nodo 3: escrito «13/1*», correcto 13 (1); 3 aún no está fijado"},
    };
    const TTableGrid right = SplitTable(LessonTrace);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTableGrid table = right;
        // Row 0 is the header, hence the 1. The grid is a fresh copy in each round, so changes do
        // not pile up from one case to the next.
        table[1 + c.step][c.column] = c.written;
        const TProgramRun run = Check(JoinTable(table), lesson);
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(run.Out.toStdString(), std::string(c.line) + "\nAciertos: 41 de 42 celdas\n");
        EXPECT_EQ(run.Err, QString());
    }
}

// A cell of --trace ("12/3*", "0/-*", "∞") as the windows and the checker
// write it ("12 (3) *", "0 (–) *", "∞").
QString AsStudentsSeeIt(const std::string& traceCell)
{
    // Captures the distance, the node before or a hyphen, and the star, which may be empty. The
    // pattern is anchored at both ends, so ∞ does not match and is returned unchanged below. Being
    // static, it is compiled once.
    static const QRegularExpression label(QStringLiteral("^(\\d+)/(\\d+|-)(\\*?)$"));
    const QRegularExpressionMatch match = label.match(QString::fromStdString(traceCell));
    if (!match.hasMatch())
        return QString::fromStdString(traceCell);
    // The start has no node before it: the trace writes an ASCII hyphen there, the checker an en
    // dash, and the two would not compare equal.
    const QString via = match.captured(2) == QStringLiteral("-") ? QStringLiteral("–") : match.captured(2);
    // For example 27/3* gives 27 (3) *, and 27/3 gives 27 (3) with no space left at the end.
    return QStringLiteral("%1 (%2)%3")
        .arg(match.captured(1), via, match.captured(3).isEmpty() ? QString() : QStringLiteral(" *"));
}

// Over every row of tables the program itself writes, on boards with and
// without ties: one cell changed, that cell flagged and no other.
TEST_F(CheckProgramTest, FlagsExactlyTheCellChanged)
{
    for (const QString& graph : {lesson, square}) {
        // The program's own trace serves as the right table, so the test need not know which of
        // two tied nodes it settles first.
        const TProgramRun trace = RunProgram(QStringLiteral(NODALIA_PROGRAM), {QStringLiteral("--trace"), graph});
        // Stops the test here, because the lines below take the first row of the output.
        ASSERT_EQ(trace.Status, 0);
        const TTableGrid right = SplitTable(trace.Out.toStdString());
        // The header has the step and node columns before the labels: 8 cells in the lesson make n
        // = 6.
        const int n = int(right.front().size()) - 2;
        // Rows without the header, times the settled node plus n labels: 6 × 7 = 42 for the lesson
        // and 4 × 5 = 20 for the square.
        const int cells = int(right.size() - 1) * (1 + n);
        for (int step = 0; step + 1 < int(right.size()); ++step) {
            // Walks down the diagonal, step 0 with node 1, step 1 with node 2, wrapping after n,
            // so the change falls on a different column in successive rows.
            const int node = 1 + step % n;
            SCOPED_TRACE(::testing::Message() << graph.toStdString() << ", step " << step << ", node " << node);
            TTableGrid table = right;
            // A well-formed label, so it is graded as a wrong value and not as unreadable text.
            // Node 1 sits in column 2, hence 1 + node.
            table[1 + step][1 + node] = "77/1";
            const TProgramRun run = Check(JoinTable(table), graph);
            EXPECT_EQ(run.Status, 1);
            // Only the start of the line, up to the semicolon, is fixed here; the reason after it
            // depends on the cell.
            const QString told = QStringLiteral("Paso %1, nodo %2: escrito «77/1», correcto %3; ")
                                     .arg(step)
                                     .arg(node)
                                     .arg(AsStudentsSeeIt(right[1 + step][1 + node]));
            const QStringList lines = run.Out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            // One mistake and the score, nothing else. It has to be fatal, since both lines are
            // indexed next.
            ASSERT_EQ(lines.size(), 2) << run.Out.toStdString();
            EXPECT_TRUE(lines[0].startsWith(told)) << lines[0].toStdString();
            EXPECT_EQ(lines[1], QStringLiteral("Aciertos: %1 de %2 celdas").arg(cells - 1).arg(cells));
        }
    }
}

TEST_F(CheckProgramTest, MissingAndExtraRowsAreMistakes)
{
    const TTableGrid right = SplitTable(LessonTrace);
    // Drops steps 4 and 5, leaving the header and four rows: 4 × 7 = 28 right cells.
    TTableGrid cut(right.begin(), right.end() - 2);
    TTableGrid fromOne = cut;
    // Renumbers steps 0 to 3 as 1 to 4, skipping the header. The checker must go on from the
    // student's own numbering, so the missing rows are told as 5 and 6 and not as 4 and 5.
    for (std::size_t r = 1; r < fromOne.size(); ++r)
        fromOne[r][0] = std::to_string(r);
    TTableGrid longer = right;
    // A seventh step when all six nodes are settled. It takes nothing from the score, which stays
    // at 42 of 42, yet the status is still 1.
    longer.push_back(right.back());
    longer.back()[0] = "6";
    struct Case {
        const char* name;
        std::string table;
        const char* out;
    };
    const Case cases[] = {
        {"the last two rows missing", JoinTable(cut),
         "Paso 4: falta la fila (se fija 5)\nPaso 5: falta la fila (se fija 6)\nAciertos: 28 de 42 celdas\n"},
        {"steps numbered from 1", JoinTable(fromOne),
         "Paso 5: falta la fila (se fija 5)\nPaso 6: falta la fila (se fija 6)\nAciertos: 28 de 42 celdas\n"},
        {"a row too many", JoinTable(longer),
         "Paso 6: sobra la fila: ya no queda ningún nodo alcanzado sin fijar\nAciertos: 42 de 42 celdas\n"},
        {"nothing handed in", "",
         "Paso 0: falta la fila (se fija 1)\nPaso 1: falta la fila (se fija 2)\n"
         "Paso 2: falta la fila (se fija 3)\nPaso 3: falta la fila (se fija 4)\n"
         "Paso 4: falta la fila (se fija 5)\nPaso 5: falta la fila (se fija 6)\n"
         "Aciertos: 0 de 42 celdas\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TProgramRun run = Check(c.table, lesson);
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(run.Out.toStdString(), c.out);
        EXPECT_EQ(run.Err, QString());
    }
}

// What cannot be read is refused, naming the file and the line, and never
// graded; hostile files are refused without being read through.
TEST_F(CheckProgramTest, RefusesWhatItCannotRead)
{
    std::string manyRows;
    for (int i = 0; i < 300; ++i)
        manyRows += "0,1,0/-*,10/1,13/1,25/1,28/1,∞\n";
    // Well-formed XML with an empty graph: the file can be read, but there is no node to start
    // from.
    const QString noStart = Write("nostart.graphml", R"(<?xml version="1.0" encoding="UTF-8"?>
<graphml xmlns="http://graphml.graphdrawing.org/xmlns"><graph edgedefault="undirected"/></graphml>
)");
    const QString missing = folder.filePath(QStringLiteral("missing.csv"));
    struct Case {
        const char* name;
        QStringList arguments;
        QStringList said;  // all in the message
    };
    const Case cases[] = {
        {"no such table",
         {QStringLiteral("--check"), missing, lesson},
         {QStringLiteral("nodalia: «%1»: no se pudo abrir el archivo").arg(missing)}},
        {"a folder", {QStringLiteral("--check"), folder.path(), lesson}, {QStringLiteral("«%1»").arg(folder.path())}},
        {"binary",
         {QStringLiteral("--check"),
          Write("a.out", std::string("\x7F"
                                     "ELF\x02\x01\x01\0\0\0",
                                     10)),
          lesson},
         {QStringLiteral("a.out», línea 1: no es una tabla de texto")}},
        {"Latin-1",
         {QStringLiteral("--check"), Write("latin1.csv", "paso,nodo\n0,1,0/-*,10/1,13/1,25/1,28/1,\xA5\n"), lesson},
         {QStringLiteral("latin1.csv», línea 2: no es texto UTF-8")}},
        {"huge",
         {QStringLiteral("--check"), Write("huge.csv", std::string(16 << 20, '\n')), lesson},
         {QStringLiteral("huge.csv»: el archivo es demasiado grande para ser una tabla")}},
        {"an endless line",
         {QStringLiteral("--check"), Write("endless.csv", std::string(1 << 20, '7')), lesson},
         {QStringLiteral("endless.csv», línea 1: la línea es demasiado larga")}},
        {"too many rows",
         {QStringLiteral("--check"), Write("rows.csv", manyRows), lesson},
         {QStringLiteral("rows.csv», línea 257: la tabla tiene más de 256 filas")}},
        {"another board's table",
         {QStringLiteral("--check"), Write("wide.csv", std::string(LessonTrace) + "6,6,0,1,2,3,4,5,6\n"), lesson},
         {QStringLiteral("wide.csv», línea 8: la fila tiene 7 etiquetas y el grafo solo 6 nodos")}},
        {"a graph with no start",
         {QStringLiteral("--check"), Write("t.csv", LessonTrace), noStart},
         {QStringLiteral("nodalia: el grafo no tiene nodo de empiezo: no hay búsqueda que corregir")}},
        {"a start off the graph",
         {QStringLiteral("--check"), Write("t.csv", LessonTrace), QStringLiteral("--from=7"), lesson},
         {QStringLiteral("nodalia: --from 7 no es un nodo")}},
        {"a graph that cannot be read",
         {QStringLiteral("--check"), Write("t.csv", LessonTrace), Write("bad.graphml", "<graphml>\n<graph>\n")},
         {QStringLiteral("bad.graphml», línea ")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TProgramRun run = RunProgram(QStringLiteral(NODALIA_PROGRAM), c.arguments);
        EXPECT_EQ(run.Status, 2);
        // Nothing on standard output, so a refused table can't be mistaken for one that was
        // graded, even in part.
        EXPECT_EQ(run.Out, QString());
        for (const QString& part : c.said)
            EXPECT_TRUE(run.Err.contains(part)) << run.Err.toStdString() << " lacks " << part.toStdString();
    }
}

}  // namespace
