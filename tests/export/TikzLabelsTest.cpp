// SPDX-License-Identifier: GPL-3.0-or-later
// "inicio" and "fin" on the TikZ drawings of generated exercises, compiled by
// pdflatex and measured on the page: nothing else drawn where they are.
#include "core/Exercise.h"
#include "export/TikzPicture.h"
#include "tests/support/DocumentTools.h"
#include "tests/support/MissingTool.h"
#include "tests/support/PageGeometry.h"

#include <QFile>
#include <QLineF>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace {

using enum TExerciseLevel;

// A board pixel on the page, in points: 40 pixels to the centimetre.
constexpr double PointsPerPixel = 72 / 2.54 / TikzPixelsPerCm;
// A node's circle, 5 mm across, and a point and a half more where it is
// drawn double, for the start and the end.
constexpr double NodeRadius = 0.25 / 2.54 * 72 + 1.5;

TBoardModel ExerciseBoard(TExerciseLevel level, int nodes, std::uint64_t seed)
{
    const std::optional<TExercise> exercise = MakeExercise(seed, level, nodes);
    EXPECT_TRUE(exercise) << nodes << " nodes, seed " << seed;
    TBoardModel board;
    if (exercise)
        board.Replay(exercise->Story);
    return board;
}

// Where board's node centres lie on a page of words: the place where the most
// node numbers read as words there, tried from every word that reads "1".
std::optional<std::vector<QPointF>> NodesOnPage(const TBoardModel& board, const std::vector<TPdfWord>& words)
{
    const auto onPage = [&](QPointF origin, int n) {
        return origin + QPointF(board.NodePos[n].X, board.NodePos[n].Y) * PointsPerPixel;
    };
    std::optional<QPointF> best;
    int mostFound = 0;
    for (const TPdfWord& word : words) {
        if (word.Text != QLatin1String("1"))
            continue;
        const QPointF origin = word.Centre - QPointF(board.NodePos[1].X, board.NodePos[1].Y) * PointsPerPixel;
        int found = 0;
        for (int n = 1; n <= board.NodeCount; ++n)
            found += WordNear(words, QString::number(n), onPage(origin, n), 1.5) ? 1 : 0;
        if (found > mostFound) {
            mostFound = found;
            best = origin;
        }
    }
    if (!best || mostFound < board.NodeCount)
        return std::nullopt;
    std::vector<QPointF> nodes{QPointF()};
    for (int n = 1; n <= board.NodeCount; ++n)
        nodes.push_back(onPage(*best, n));
    return nodes;
}

// What the label word of node meets on the page: another word, a link's
// line or a node's circle; or it lies away from its node, more than a
// centimetre from its circle. Empty when nothing.
QString WhatLabelMeets(const TPdfWord& label, int node, const std::vector<TPdfWord>& words, const TBoardModel& board,
                       const std::vector<QPointF>& nodes)
{
    if (DistanceToBox(nodes[std::size_t(node)], label.Box) > NodeRadius + 72 / 2.54)
        return QStringLiteral("a place away from its node");
    for (const TPdfWord& word : words) {
        if (&word != &label && word.Box.intersects(label.Box))
            return QStringLiteral("the word %1").arg(word.Text);
    }
    for (const auto& [a, b] : board.Links()) {
        if (LineMeetsBox(QLineF(nodes[std::size_t(a)], nodes[std::size_t(b)]), label.Box))
            return QStringLiteral("the line %1-%2").arg(a).arg(b);
    }
    for (int n = 1; n <= board.NodeCount; ++n) {
        if (CircleMeetsBox(nodes[std::size_t(n)], NodeRadius, label.Box))
            return QStringLiteral("the node %1").arg(n);
    }
    return {};
}

// Boards of the hard level at its own 9 nodes, at 15 and at 30, each on a
// page of one document: 270 in all, fewer of the largest, whose drawings
// take pdflatex longest.
struct TBoardSet {
    int Nodes;
    std::uint64_t Count;
};

void PrintTo(const TBoardSet& set, std::ostream* out) { *out << set.Count << " boards of " << set.Nodes << " nodes"; }

class TikzLabelsTest : public ::testing::TestWithParam<TBoardSet> {};

TEST_P(TikzLabelsTest, StartAndEndLabelsMeetNothingDrawn)
{
    if (!HasTool(QStringLiteral("pdflatex")))
        NODALIA_SKIP_WITHOUT("pdflatex is not installed");
    std::vector<TBoardModel> boards;
    for (std::uint64_t seed = 1; seed <= GetParam().Count; ++seed)
        boards.push_back(ExerciseBoard(Hard, GetParam().Nodes, seed));
    QString document = QStringLiteral("\\documentclass[a4paper]{article}\n\\usepackage{tikz}\n\\pagestyle{empty}\n"
                                      "\\begin{document}\n");
    for (const TBoardModel& board : boards)
        document += TikzPicture(board, TPathRec{}) + QStringLiteral("\\clearpage\n");
    document += QStringLiteral("\\end{document}\n");
    QTemporaryDir folder;
    const QString tex = folder.filePath(QStringLiteral("tableros.tex"));
    {
        QFile file(tex);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(document.toUtf8());
    }
    QString log;
    const std::optional<QString> pdf = CompileLatex(tex, log);
    ASSERT_TRUE(pdf) << log.toStdString();

    const std::vector<std::vector<TPdfWord>> pages = PdfWordsOfEveryPage(*pdf);
    ASSERT_EQ(pages.size(), boards.size());
    int boardsWithOverlap = 0;
    for (std::size_t page = 0; page < boards.size(); ++page) {
        const TBoardModel& board = boards[page];
        SCOPED_TRACE(testing::Message() << "seed " << page + 1);
        const std::vector<TPdfWord>& words = pages[page];
        const std::optional<std::vector<QPointF>> nodes = NodesOnPage(board, words);
        ASSERT_TRUE(nodes) << "every node's number where the board has it";
        bool overlap = false;
        for (const auto& [text, node] : {std::pair{QStringLiteral("inicio"), int(board.StartNode)},
                                         std::pair{QStringLiteral("fin"), int(board.EndNode)}}) {
            const auto label
                = std::find_if(words.begin(), words.end(), [&](const TPdfWord& word) { return word.Text == text; });
            ASSERT_NE(label, words.end()) << text.toStdString();
            const QString met = WhatLabelMeets(*label, node, words, board, *nodes);
            EXPECT_TRUE(met.isEmpty()) << text.toStdString() << " meets " << met.toStdString();
            overlap = overlap || !met.isEmpty();
        }
        boardsWithOverlap += overlap ? 1 : 0;
    }
    EXPECT_EQ(boardsWithOverlap, 0) << "of " << boards.size() << " boards";
}

INSTANTIATE_TEST_SUITE_P(Nodes, TikzLabelsTest,
                         ::testing::Values(TBoardSet{9, 120}, TBoardSet{15, 100}, TBoardSet{30, 50}),
                         [](const ::testing::TestParamInfo<TBoardSet>& set) {
                             return std::to_string(set.param.Nodes) + "Nodes";
                         });

}  // namespace
