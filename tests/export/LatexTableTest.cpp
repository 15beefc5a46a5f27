// SPDX-License-Identifier: GPL-3.0-or-later
// The labelling table as LaTeX, measured where it is set: an A4 article's
// text and a Beamer slide, each compiled by pdflatex with no package added.
#include "core/LatexTable.h"
#include "core/Exercise.h"
#include "tests/support/DocumentTools.h"
#include "tests/support/LabelTableRows.h"
#include "tests/support/MissingTool.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

using enum TExerciseLevel;

struct TTable {
    QString Name;  // "dificil-10-3": level, nodes, seed
    int Nodes;
    std::vector<TSearchStep> Steps;
};

TTable ExerciseTable(TExerciseLevel level, int nodes, std::uint64_t seed)
{
    const std::optional<TExercise> exercise = MakeExercise(seed, level, nodes);
    EXPECT_TRUE(exercise);
    TBoardModel board;
    if (exercise)
        board.Replay(exercise->Story);
    const QString name = QStringLiteral("%1-%2-%3")
                             .arg(QString::fromLatin1(LevelRules(level).Name.data(), LevelRules(level).Name.size()))
                             .arg(nodes)
                             .arg(seed);
    return {name, nodes, TraceSearch(board.Weights, board.StartNode, board.NodeCount)};
}

bool Write(const QString& path, const QString& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

// Each table's width and the text's, in points, as the log tells them.
struct TMeasure {
    double Width;
    double TextWidth;
};

// Compiles a document of class documentClass in folder that sets every table
// twice: in a box, to measure it, then where the text would have it, each
// inside frame (e.g. a Beamer frame) when given. Gives the measures by table
// name; the log in log.
std::map<QString, TMeasure> Measured(const QString& folder, const QString& documentClass,
                                     const std::vector<TTable>& tables, const QString& frameBegin,
                                     const QString& frameEnd, QString& log)
{
    QString body;
    for (const TTable& table : tables) {
        if (!Write(folder + QStringLiteral("/") + table.Name + QStringLiteral(".tex"),
                   QString::fromStdString(LatexTable(table.Steps, table.Nodes))))
            return {};
        body += frameBegin
                + QStringLiteral("\\settowidth{\\medida}{\\input{%1}}\n"
                                 "\\typeout{medida %1: \\the\\medida\\space\\the\\textwidth}\n"
                                 "\\noindent\\input{%1}\\par\n")
                      .arg(table.Name)
                + frameEnd;
    }
    const QString tex = folder + QStringLiteral("/medidas.tex");
    if (!Write(tex, QStringLiteral("\\documentclass%1\n\\newlength\\medida\n\\begin{document}\n").arg(documentClass)
                        + body + QStringLiteral("\\end{document}\n")))
        return {};
    if (!CompileLatex(tex, log))
        return {};
    QFile logFile(folder + QStringLiteral("/medidas.log"));
    if (!logFile.open(QIODevice::ReadOnly))
        return {};
    log = QString::fromUtf8(logFile.readAll());
    std::map<QString, TMeasure> measures;
    static const QRegularExpression told(QStringLiteral(R"(medida (\S+): ([\d.]+)pt ([\d.]+)pt)"));
    for (QRegularExpressionMatchIterator it = told.globalMatch(log); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        measures[match.captured(1)] = {match.captured(2).toDouble(), match.captured(3).toDouble()};
    }
    return measures;
}

class LatexTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!HasTool(QStringLiteral("pdflatex")))
            NODALIA_SKIP_WITHOUT("pdflatex is not installed");
    }

    QTemporaryDir folder;
};

// Generated exercises of every level at 7, 9 and 10 nodes.
std::vector<TTable> ExerciseTables(std::initializer_list<int> nodeCounts)
{
    std::vector<TTable> tables;
    for (const TExerciseLevel level : {Easy, Medium, Hard}) {
        for (const int nodes : nodeCounts) {
            for (std::uint64_t seed = 1; seed <= 8; ++seed)
                tables.push_back(ExerciseTable(level, nodes, seed));
        }
    }
    return tables;
}

TEST_F(LatexTableTest, FitsTheTextOfAnA4ArticleUpToTenNodes)
{
    const std::vector<TTable> tables = ExerciseTables({7, 9, 10});
    QString log;
    const std::map<QString, TMeasure> measures
        = Measured(folder.path(), QStringLiteral("[a4paper]{article}"), tables, {}, QStringLiteral("\\bigskip\n"), log);
    ASSERT_EQ(measures.size(), tables.size()) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("Overfull"))) << log.toStdString();
    for (const auto& [name, measure] : measures)
        EXPECT_LE(measure.Width, measure.TextWidth) << name.toStdString();
}

TEST_F(LatexTableTest, FitsABeamerSlideUpToSevenNodes)
{
    if (RunTool(QStringLiteral("kpsewhich"), {QStringLiteral("beamer.cls")}).Out.trimmed().isEmpty())
        NODALIA_SKIP_WITHOUT("Beamer is not installed");
    const std::vector<TTable> tables = ExerciseTables({5, 7});
    QString log;
    const std::map<QString, TMeasure> measures
        = Measured(folder.path(), QStringLiteral("{beamer}"), tables, QStringLiteral("\\begin{frame}\n"),
                   QStringLiteral("\\end{frame}\n"), log);
    ASSERT_EQ(measures.size(), tables.size()) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("Overfull"))) << log.toStdString();
    for (const auto& [name, measure] : measures)
        EXPECT_LE(measure.Width, measure.TextWidth) << name.toStdString();
}

// The compact cells read back from the page as the search made them.
TEST_F(LatexTableTest, ReadsBackAsTheSearchsLabels)
{
    const TTable table = ExerciseTable(Hard, 10, 2);
    const QString tex = folder.filePath(QStringLiteral("tabla.tex"));
    ASSERT_TRUE(Write(tex, QString::fromStdString(LatexTable(table.Steps, table.Nodes))));
    QString log;
    const std::optional<QString> pdf = CompileInArticle(folder.path(), {}, QStringLiteral("\\input{tabla}\n"), log);
    ASSERT_TRUE(pdf) << log.toStdString();
    ExpectCompactTable(CompactTableRows(PdfWords(*pdf), PdfBoldBoxes(*pdf)), table.Steps, table.Nodes);
}

}  // namespace
