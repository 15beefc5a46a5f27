// SPDX-License-Identifier: GPL-3.0-or-later
// Exercises over thousands of seeds, written to a graph file, read back and
// measured as they are drawn: with geometry of this test's own, the board
// font's real text boxes and the ball picture's real size, and the steps of
// the one route search.
#include "board/BoardImages.h"
#include "board/BoardPainter.h"
#include "board/Fonts.h"
#include "core/Exercise.h"
#include "core/StepTrace.h"
#include "io/GraphMLReader.h"
#include "io/GraphMLWriter.h"
#include "tests/support/StoryPrinter.h"

#include <QFile>
#include <QFontMetrics>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <set>
#include <string>

namespace {

using enum TExerciseLevel;

struct TVector {
    double X, Y;
};

TVector At(TPoint p) { return {double(p.X), double(p.Y)}; }
TVector Minus(TVector a, TVector b) { return {a.X - b.X, a.Y - b.Y}; }
double Dot(TVector a, TVector b) { return a.X * b.X + a.Y * b.Y; }
double Cross(TVector a, TVector b) { return a.X * b.Y - a.Y * b.X; }
double Length(TVector a) { return std::sqrt(Dot(a, a)); }

double DistanceToSegment(TVector p, TVector a, TVector b)
{
    const TVector ab = Minus(b, a);
    const double t = std::clamp(Dot(Minus(p, a), ab) / Dot(ab, ab), 0.0, 1.0);
    return Length(Minus(p, {a.X + t * ab.X, a.Y + t * ab.Y}));
}

// Whether the segments share a point; both have length.
bool Cross(TVector a, TVector b, TVector c, TVector d)
{
    const TVector r = Minus(b, a);
    const TVector s = Minus(d, c);
    const double denominator = Cross(r, s);
    if (denominator == 0) {
        // Parallel: they share a point only when in line and overlapping.
        if (Cross(Minus(c, a), r) != 0)
            return false;
        const double t0 = Dot(Minus(c, a), r) / Dot(r, r);
        const double t1 = Dot(Minus(d, a), r) / Dot(r, r);
        return std::max(t0, t1) >= 0 && std::min(t0, t1) <= 1;
    }
    const double t = Cross(Minus(c, a), s) / denominator;
    const double u = Cross(Minus(c, a), r) / denominator;
    return t >= 0 && t <= 1 && u >= 0 && u <= 1;
}

// Whether a line drawn from a to b puts a pixel into box: whether the segment
// comes within half a pixel of a pixel centre in it, found by clipping the
// segment to the box grown by that half pixel (Liang and Barsky).
bool LineTouches(TVector a, TVector b, const QRect& box)
{
    const TVector d = Minus(b, a);
    double enter = 0;
    double leave = 1;
    // Each side as a limit on how far along d the segment is inside.
    const std::pair<double, double> sides[] = {
        {-d.X, a.X - (box.left() - 0.5)},
        {d.X, (box.right() + 0.5) - a.X},
        {-d.Y, a.Y - (box.top() - 0.5)},
        {d.Y, (box.bottom() + 0.5) - a.Y},
    };
    for (const auto& [towards, room] : sides) {
        if (towards == 0) {
            if (room < 0)
                return false;
            continue;
        }
        const double t = room / towards;
        if (towards < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
    }
    return enter <= leave;
}

class ExerciseBoardsTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("ejercicio.graphml"));
    const QFontMetrics metrics{BoardFont()};
    const QSize ballSize = LoadBallBitmap().Image().size();

    // The exercise as a file holds it.
    TBoardModel WrittenAndRead(const TExercise& exercise)
    {
        TBoardModel made;
        made.Replay(exercise.Story);
        // The writer the program saves with, but without the waits for the
        // disk that saving safely, or overwriting, takes thousands of times over.
        QFile::remove(file);
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        WriteGraphML(made, out);
        out.close();
        TGraphFileError readFault;
        const std::optional<TBoardStory> story = ReadGraphFile(file, readFault);
        EXPECT_TRUE(story) << readFault.Text().toStdString();
        TBoardModel read;
        if (story) {
            EXPECT_EQ(*story, exercise.Story) << "read back as made";
            read.Replay(*story);
        }
        return read;
    }

    QRect WeightRect(const TBoardModel& board, int a, int b) const
    {
        const TPoint p = board.NodePos[a];
        const TPoint q = board.NodePos[b];
        const QString text = QString::number(board.Weights[a][b]);
        return {QPoint((p.X + q.X) / 2, (p.Y + q.Y) / 2), QSize(metrics.horizontalAdvance(text), metrics.height())};
    }

    QRect BallRect(TPoint centre) const { return {QPoint(centre.X - 10, centre.Y - 10), ballSize}; }

    // Every fault of the drawing, one line each.
    std::string DrawingFaults(const TBoardModel& board) const
    {
        std::string faults;
        const auto fault = [&](const std::string& text) { faults += text + "\n"; };
        const int n = board.NodeCount;
        const double spacing = n <= 12 ? 40 : 30;
        for (int i = 1; i <= n; ++i) {
            const TPoint p = board.NodePos[i];
            if (std::min({p.X, p.Y, BoardSize - 1 - p.X, BoardSize - 1 - p.Y}) < 20)
                fault("node " + std::to_string(i) + " nearer than 20 px to an edge");
            for (int j = i + 1; j <= n; ++j) {
                if (Length(Minus(At(p), At(board.NodePos[j]))) < spacing)
                    fault("nodes " + std::to_string(i) + " and " + std::to_string(j) + " too close");
            }
        }
        const std::vector<TLinkEnds> links = board.Links();
        std::vector<QRect> weights;
        for (const auto& [a, b] : links)
            weights.push_back(WeightRect(board, a, b));
        const auto name
            = [&](std::size_t i) { return std::to_string(links[i].first) + "-" + std::to_string(links[i].second); };
        for (std::size_t i = 0; i < links.size(); ++i) {
            const auto [a, b] = links[i];
            const TVector p = At(board.NodePos[a]);
            const TVector q = At(board.NodePos[b]);
            for (int c = 1; c <= n; ++c) {
                if (c != a && c != b && DistanceToSegment(At(board.NodePos[c]), p, q) < 12)
                    fault("link " + name(i) + " within 12 px of node " + std::to_string(c));
                if (weights[i].intersects(BallRect(board.NodePos[c])))
                    fault("weight of " + name(i) + " over the ball of " + std::to_string(c));
            }
            for (std::size_t j = 0; j < links.size(); ++j) {
                const auto [c, d] = links[j];
                const bool sharesEnd = c == a || c == b || d == a || d == b;
                if (!sharesEnd && Cross(p, q, At(board.NodePos[c]), At(board.NodePos[d])))
                    fault("links " + name(i) + " and " + name(j) + " cross");
                if (j != i && weights[i].intersects(weights[j]))
                    fault("weights of " + name(i) + " and " + name(j) + " overlap");
                if (j != i && LineTouches(At(board.NodePos[c]), At(board.NodePos[d]), weights[i]))
                    fault("link " + name(j) + " through the weight of " + name(i));
            }
        }
        return faults;
    }

    // Each weight's digits as drawn on the board: painted as the program paints
    // the story, but each link's line in a colour of its own, so that every
    // pixel next to a digit tells which line it belongs to. A line may touch
    // the digits of its own weight at one pixel, where it leaves the text,
    // and never another link's; no line is drawn over a digit.
    std::string WeightFaults(const TBoardModel& board) const
    {
        const auto lineColour = [](std::size_t link) { return qRgb(255, 0, int(link)); };
        TBitmap picture(BoardSize, BoardSize);
        TCanvas canvas(picture);
        const TBitmap ball = LoadBallBitmap();
        TBoardModel drawn;
        // The painter keeps a reference to the tool mode, so it needs a named one.
        const TToolMode connect = tlConnect;
        TBoardPainter painter(drawn, connect, canvas, ball, ball);
        std::vector<TLinkEnds> links;
        for (const TStoryStep& step : board.Story) {
            drawn.Apply(step);
            if (step.Kind == TStoryStep::TKind::PlaceNode) {
                painter.StampNode(drawn.NodeCount, ball);
            } else if (step.Kind == TStoryStep::TKind::SetLink) {
                canvas.PenColor = lineColour(links.size());
                links.emplace_back(step.A, step.B);
                painter.PaintLink(step.A, step.B);
                painter.PaintWeight(step.A, step.B);
            }
        }
        const QImage& image = picture.Image();

        std::string faults;
        for (std::size_t i = 0; i < links.size(); ++i) {
            const auto [a, b] = links[i];
            const std::string name = std::to_string(a) + "-" + std::to_string(b);
            const QRect box = WeightRect(drawn, a, b);
            // The digits alone, as they come out on an empty board.
            TBitmap alone(BoardSize, BoardSize);
            TCanvas(alone).TextOut(box.topLeft(), QString::number(drawn.Weights[a][b]));
            std::set<std::pair<int, int>> ownContacts;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x) {
                    if (alone.Image().pixel(x, y) != qRgb(0, 0, 0))
                        continue;
                    if (image.pixel(x, y) != qRgb(0, 0, 0))
                        faults += "a line over a digit of the weight of " + name + "\n";
                    for (int ny = y - 1; ny <= y + 1; ++ny) {
                        for (int nx = x - 1; nx <= x + 1; ++nx) {
                            const QRgb near = image.valid(nx, ny) ? image.pixel(nx, ny) : qRgb(255, 255, 255);
                            if (qRed(near) != 255 || qGreen(near) != 0)
                                continue;
                            if (std::size_t(qBlue(near)) == i)
                                ownContacts.emplace(nx, ny);
                            else
                                faults += "another link touches the weight of " + name + "\n";
                        }
                    }
                }
            }
            if (ownContacts.size() > 1)
                faults += "link " + name + " runs along its weight, " + std::to_string(ownContacts.size())
                          + " pixels next to its digits\n";
        }
        return faults;
    }

    // What the search from the start does, from its step trace.
    static std::string SearchFaults(const TBoardModel& board, TExerciseLevel level)
    {
        std::string faults;
        const auto fault = [&](const std::string& text) { faults += text + "\n"; };
        const int n = board.NodeCount;
        const std::vector<TSearchStep> steps = TraceSearch(board.Weights, board.StartNode, n);
        int lowered = 0;
        int choiceTies = 0;
        int reachTies = 0;
        for (std::size_t i = 1; i < steps.size(); ++i) {
            const auto& before = steps[i - 1].Labels;
            const auto& after = steps[i].Labels;
            const int u = steps[i].Settled;
            bool tie = false;
            for (int k = 1; k <= n; ++k) {
                if (before[k].Dist != NoLink && after[k].Dist < before[k].Dist)
                    ++lowered;
                if (k == u || before[k].Settled || before[k].Dist == NoLink)
                    continue;
                if (before[k].Dist < before[u].Dist)
                    fault("step " + std::to_string(i) + " passed over a nearer node");
                tie = tie || before[k].Dist == before[u].Dist;
                const std::int32_t w = board.Weights[u][k];
                reachTies += w != NoLink && before[u].Dist + w == before[k].Dist ? 1 : 0;
            }
            choiceTies += tie ? 1 : 0;
        }
        TPathRec route;
        ShortestRoute(board.Weights, route, board.StartNode, board.EndNode, board.NodeCount);
        const TLevelRules& rules = LevelRules(level);
        if (!RouteFound(route, board.StartNode, board.EndNode) || route.Count - 1 < rules.MinRouteLinks)
            fault("route of " + std::to_string(route.Count - 1) + " links");
        if (lowered < rules.MinLowered)
            fault(std::to_string(lowered) + " distances lowered");
        if (rules.UniqueTable && (choiceTies > 0 || reachTies > 0))
            fault(std::to_string(choiceTies) + " ties in the choice, " + std::to_string(reachTies) + " in reaching");
        if (rules.NeedsChoiceTie && choiceTies == 0)
            fault("no tie in the choice of the next node");
        // Unique tables: every node but the start has exactly one node before
        // it on a cheapest path, by the final distances.
        const auto& last = steps.back().Labels;
        for (int k = 1; k <= n && rules.UniqueTable; ++k) {
            int ways = 0;
            for (int v = 1; v <= n; ++v)
                ways += v != k && board.Weights[v][k] != NoLink && last[v].Dist + board.Weights[v][k] == last[k].Dist;
            if (k != board.StartNode && ways != 1)
                fault("node " + std::to_string(k) + " has " + std::to_string(ways) + " nodes before it");
        }
        return faults;
    }

    static bool Connected(const TBoardModel& board)
    {
        std::vector<bool> seen(std::size_t(board.NodeCount) + 1);
        std::deque<int> queue{1};
        seen[1] = true;
        int reached = 1;
        for (; !queue.empty(); queue.pop_front()) {
            for (int k = 1; k <= board.NodeCount; ++k) {
                if (!seen[k] && board.Weights[queue.front()][k] != NoLink) {
                    seen[k] = true;
                    ++reached;
                    queue.push_back(k);
                }
            }
        }
        return reached == board.NodeCount;
    }

    void Measure(std::uint64_t seed, TExerciseLevel level, int nodes)
    {
        SCOPED_TRACE(testing::Message() << "--seed " << seed << " --level " << LevelRules(level).Name << " --nodes "
                                        << nodes);
        const std::optional<TExercise> exercise = MakeExercise(seed, level, nodes);
        ASSERT_TRUE(exercise);
        const TBoardModel board = WrittenAndRead(*exercise);
        ASSERT_EQ(board.NodeCount, nodes);
        ASSERT_NE(board.StartNode, NoNode);
        ASSERT_NE(board.EndNode, NoNode);
        EXPECT_TRUE(Connected(board));
        for (const auto& [a, b] : board.Links()) {
            EXPECT_GE(board.Weights[a][b], 1);
            EXPECT_LE(board.Weights[a][b], ExerciseMaxWeight(level, nodes));
        }
        EXPECT_EQ(DrawingFaults(board), "");
        EXPECT_EQ(WeightFaults(board), "");
        EXPECT_EQ(SearchFaults(board, level), "");
    }
};

TEST_F(ExerciseBoardsTest, EveryLevelsOwnBoardsAreReadableAndWorthDoing)
{
    for (const TExerciseLevel level : {Easy, Medium, Hard}) {
        for (std::uint64_t seed = 0; seed < 500; ++seed)
            Measure(seed * 2654435761u + 12345, level, LevelRules(level).NodeCount);
    }
}

TEST_F(ExerciseBoardsTest, BoardsOfEveryNodeCountAreReadableAndWorthDoing)
{
    for (const TExerciseLevel level : {Easy, Medium, Hard}) {
        for (int nodes = LevelRules(level).MinNodes; nodes <= MaxExerciseNodes; ++nodes) {
            for (std::uint64_t seed = 0; seed < 8; ++seed)
                Measure(seed * 40503u + std::uint64_t(nodes), level, nodes);
        }
    }
}

}  // namespace
