// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/StepCheck.h"
#include "core/CheckTexts.h"
#include "core/TableReader.h"
#include "core/TraceTable.h"
#include "tests/support/TableGrid.h"
#include "tests/support/TestBoards.h"
#include "tests/support/TextbookTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Start 1. Step 1 settles 2 (10), step 2 settles 3 (13), which lowers 5 from
// 28 to 13 + 14 = 27 and 6 from 30 to 29; step 3 settles 4 (25), through
// which 5 would cost 28.
TBoardModel Lesson()
{
    return Board(6, {{1, 2, 10}, {1, 3, 13}, {1, 4, 25}, {1, 5, 28}, {2, 6, 20}, {3, 5, 14}, {3, 6, 16}, {4, 5, 3}});
}

// 2, 3 and 4 are all 1 from the start; 5 is 1 from 2 and 3; 6 is 1 from 4 and 5.
TBoardModel Ties() { return Board(6, {{1, 2, 1}, {1, 3, 1}, {1, 4, 1}, {2, 5, 1}, {3, 5, 1}, {4, 6, 1}, {5, 6, 1}}); }

// The start is held beside the board because the tracer and the checker both take it as an
// argument of its own.
struct TBoardCase {
    const char* name;
    TBoardModel board;
    int start;
};

// The boards stay small because EveryRun lists each way of choosing and FlagsExactlyTheCellChanged
// then alters the cells of each resulting table one by one. A board with many ties multiplies
// both.
std::vector<TBoardCase> Boards()
{
    return {
        {"lesson", Lesson(), 1},
        {"ties", Ties(), 1},
        {"a node never reached", Board(5, {{1, 2, 5}, {2, 4, 9}, {1, 3, 3}, {3, 4, 12}}), 1},
        {"zero weights from the last node", Board(4, {{1, 2, 0}, {2, 3, 0}, {3, 4, 7}, {1, 4, 0}}), 4},
        {"one node", Board(1, {}), 1},
    };
}

// Every table a correct run may give: one per way of choosing among the nearest.
std::vector<std::vector<TSearchStep>> EveryRun(const TBoardModel& board, int start)
{
    std::vector<std::vector<TSearchStep>> runs;
    // A prefix is the list of choices a run must repeat before it may choose freely. The single
    // empty prefix starts the first run, which takes the front of the list at each choice.
    std::vector<std::vector<int>> pending{{}};
    while (!pending.empty()) {
        const std::vector<int> prefix = pending.back();
        pending.pop_back();
        // The choices of the current run in the order they were asked for. Its size tells choose
        // how far along the prefix it is, so the step number it is given can be ignored.
        std::vector<int> made;
        const auto choose = [&](int, const std::vector<int>& nearest) {
            // Replaying the same choices on the same board leads to the same state, so each stored
            // node is again among the nearest when its turn comes.
            if (made.size() < prefix.size()) {
                made.push_back(prefix[made.size()]);
                return made.back();
            }
            // A choice not made before: this run takes the first, the others are runs of their own.
            for (std::size_t i = 1; i < nearest.size(); ++i) {
                // made does not hold this run's own choice yet, so the copy is the shared path and
                // the alternative is added to its end. With {2, 3, 4} on offer, two prefixes are
                // queued, ending in 3 and in 4, and this run goes on with 2. Since prefixes part
                // at their last entry, no run is made twice.
                pending.push_back(made);
                pending.back().push_back(nearest[i]);
            }
            made.push_back(nearest.front());
            return made.back();
        };
        // choose refers to made and prefix by reference, so the table has to be built within this
        // round of the loop.
        runs.push_back(TextbookTable(board.Weights, start, board.NodeCount, choose));
    }
    return runs;
}

// Turns table text into rows for the checker. A text that can't be read fails the test with its
// fault and line, then gives no rows, so the caller still gets a verdict to look at. EXPECT is
// used because ASSERT can't leave a function that returns a value.
std::vector<TWrittenRow> Read(const std::string& text, int n)
{
    TTableError error;
    const std::optional<std::vector<TWrittenRow>> rows = ReadTable(text, n, error);
    EXPECT_TRUE(rows) << int(error.Fault) << " on line " << error.Line;
    return rows.value_or(std::vector<TWrittenRow>{});
}

// Goes through the text, as a student's table would, so these tests cover the reader and the
// checker together.
TTableVerdict Check(const TBoardModel& board, int start, const std::string& text)
{
    return CheckTable(board.Weights, start, board.NodeCount, Read(text, board.NodeCount));
}

// The cells a verdict flags: (row, node), node 0 for the settled node's cell.
std::set<std::pair<int, int>> Flagged(const TTableVerdict& verdict)
{
    // Nodes count from 1, which leaves 0 free for the settled node's cell. Being a set, it
    // compares equal whatever order the mistakes are listed in.
    std::set<std::pair<int, int>> cells;
    for (std::size_t r = 0; r < verdict.Rows.size(); ++r) {
        // Node holds a value only when the settled node is wrong, while Labels lists just the
        // wrong labels, so a right row adds nothing here.
        if (verdict.Rows[r].Node)
            cells.insert({int(r), 0});
        for (const TLabelMistake& m : verdict.Rows[r].Labels)
            cells.insert({int(r), m.Node});
    }
    return cells;
}

// Prints each possible run as text and checks it again. Where several nodes are equally near, the
// checker must follow the choice the table made instead of insisting on the lowest number.
TEST(CheckTable, AcceptsEveryOrderAmongTheNearest)
{
    for (const TBoardCase& b : Boards()) {
        SCOPED_TRACE(b.name);
        const std::vector<std::vector<TSearchStep>> runs = EveryRun(b.board, b.start);
        if (std::string(b.name) == "ties") {
            // 3! orders for 2, 3 and 4, times 2 for 5 and 6, which are both 2 away by then: 6 * 2
            // = 12. This also guards EveryRun against leaving runs out.
            EXPECT_EQ(runs.size(), 12u);  // 2, 3, 4 in any order, then 5 and 6 in either
        }
        for (const std::vector<TSearchStep>& run : runs) {
            const std::string table = TraceTable(run, b.board.NodeCount);
            SCOPED_TRACE(table);
            const TTableVerdict verdict = Check(b.board, b.start, table);
            EXPECT_TRUE(verdict.AllRight());
            // A row has 1 + n cells that count, the settled node and one label per node; the step
            // number is not counted. The lesson board gives 6 * 7 = 42.
            EXPECT_EQ(verdict.Right, int(run.size()) * (1 + b.board.NodeCount));
            EXPECT_EQ(verdict.Cells, verdict.Right);
            EXPECT_EQ(verdict.Missing, 0u);
            EXPECT_EQ(verdict.Extra, 0u);
        }
    }
}

// A cell's mutation: the new text, and whether that makes the cell wrong.
struct TMutation {
    const char* name;
    std::string text;
    bool wrong;
};

// Builds rewritings of one right label, each marked with whether the checker should object. For 13
// via 1, unsettled, on 6 nodes, the wrong ones include 14/1, 13/2, ∞ and 13/1*, while 13 (1) is
// the same label in another form and must pass.
std::vector<TMutation> LabelMutations(const TNodeLabel& label, int n)
{
    const std::string star = label.Settled ? "*" : "";
    std::vector<TMutation> mutations{{"blank", "", true}, {"not a label", "x", true}};
    // An unreached node has no distance or previous node to vary, so it gets a list of its own and
    // returns before NoLink could be printed as if it were a distance.
    if (label.Dist == NoLink) {
        mutations.push_back({"reached", "0/1", true});
        mutations.push_back({"marked settled", "∞*", true});
        mutations.push_back({"written inf", "inf", false});
        return mutations;
    }
    const std::string dist = std::to_string(label.Dist);
    // The start has a distance but no node before it, which is written as a dash.
    const std::string via = label.Via == NoNode ? "-" : std::to_string(label.Via);
    // Must differ from the right node yet stay on the board, so that only the choice of node is
    // wrong: on 6 nodes, 2 becomes 3 and 6 wraps round to 1.
    const std::string otherVia = label.Via == n ? "1" : std::to_string(label.Via + 1);
    mutations.push_back({"one more", std::to_string(label.Dist + 1) + "/" + via + star, true});
    mutations.push_back({"another node before", dist + "/" + otherVia + star, true});
    mutations.push_back({"unreached", "∞", true});
    mutations.push_back({"written d (p)", dist + " (" + via + ")" + star, false});
    // The star is judged one way only: leaving it off a settled label is accepted, but putting it
    // on an unsettled one is a mistake.
    if (label.Settled)
        mutations.push_back({"no star", dist + "/" + via, false});
    else
        mutations.push_back({"marked settled", dist + "/" + via + "*", true});
    return mutations;
}

// Whether node may be settled after before: unsettled, reached and nearest,
// read off the table as the textbook says.
bool MayBeSettled(const TSearchStep& before, int node, int n)
{
    // The range is tested first because node then indexes Labels. The callers' texts x and the
    // empty one arrive here as 0, and 7 is past the end of every board.
    if (node < 1 || node > n || before.Labels[node].Settled || before.Labels[node].Dist == NoLink)
        return false;
    for (int k = 1; k <= n; ++k) {
        // Strictly less, so nodes at equal distance may all be settled. An unreached k must not
        // count as nearer, which relies on NoLink comparing above real distances.
        if (!before.Labels[k].Settled && before.Labels[k].Dist < before.Labels[node].Dist)
            return false;
    }
    return true;
}

// Changes one cell at a time in each correct table and checks the whole table again. The verdict
// must name that cell and no other, so one slip may not spread to the rest of its row or to later
// rows. This holds among ties too: with the settled node's cell blank or wrong, the labels still
// have to be judged by the choice the run really made.
TEST(CheckTable, FlagsExactlyTheCellChanged)
{
    int changes = 0;
    for (const TBoardCase& b : Boards()) {
        const int n = b.board.NodeCount;
        for (const std::vector<TSearchStep>& run : EveryRun(b.board, b.start)) {
            const std::string table = TraceTable(run, n);
            const TTableGrid grid = SplitTable(table);
            for (int r = 0; r < int(run.size()); ++r) {
                // These depend only on the row, so they are built once before the columns are gone
                // through.
                std::vector<TMutation> nodeMutations;
                const std::string settled = std::to_string(run[r].Settled);
                for (const char* node : {"0", "1", "2", "3", "4", "5", "6", "7", "x", ""}) {
                    // Row 0 has no row before it and allows the start alone. Later rows are judged
                    // by the labels of the row before, since those are what the choice is made
                    // from.
                    const bool may
                        = r == 0 ? node == std::to_string(b.start) : MayBeSettled(run[r - 1], std::atoi(node), n);
                    // Another of the nearest is right too, but makes another table.
                    if (node != settled && !may)
                        nodeMutations.push_back({"settled node", node, true});
                }
                // Column 0 holds the step number and is left alone. Column 1 is the settled node,
                // and node k's label is in column k + 1, hence the column - 1 below.
                for (int column = 1; column <= 1 + n; ++column) {
                    const std::vector<TMutation> mutations
                        = column == 1 ? nodeMutations : LabelMutations(run[r].Labels[column - 1], n);
                    for (const TMutation& m : mutations) {
                        SCOPED_TRACE(::testing::Message() << b.name << ": row " << r << ", column " << column << ", "
                                                          << m.name << " «" << m.text << "» in\n"
                                                          << table);
                        // A fresh copy each time keeps earlier changes from adding up.
                        TTableGrid changed = grid;
                        // Row 0 of the grid is the header, so step r is in row 1 + r.
                        changed[1 + r][column] = m.text;
                        const TTableVerdict verdict = Check(b.board, b.start, JoinTable(changed));
                        // column - 1 is 0 for the settled node's cell and the node's number for a
                        // label, the same pairs that Flagged returns.
                        const std::set<std::pair<int, int>> expected
                            = m.wrong ? std::set<std::pair<int, int>>{{r, column - 1}}
                                      : std::set<std::pair<int, int>>{};
                        EXPECT_EQ(Flagged(verdict), expected);
                        EXPECT_EQ(verdict.Right, verdict.Cells - int(m.wrong));
                        EXPECT_EQ(verdict.Missing + verdict.Extra, 0u);
                        ++changes;
                    }
                }
            }
        }
    }
    // Guards against loops that hardly run: with no boards or no mutations, the checks above would
    // pass without testing anything.
    EXPECT_GT(changes, 1000);
}

TEST(CheckTable, MissingAndExtraRows)
{
    const TBoardModel board = Lesson();
    const std::string table = TraceTable(TraceSearch(board.Weights, 1, 6), 6);
    const TTableGrid grid = SplitTable(table);
    // The counts below rest on this size, so the test stops here if it is off.
    ASSERT_EQ(grid.size(), 7u);  // the header and six steps

    // Without its last two rows the table keeps the header and steps 0 to 3.
    TTableGrid cut(grid.begin(), grid.end() - 2);
    const TTableVerdict missing = Check(board, 1, JoinTable(cut));
    EXPECT_FALSE(missing.AllRight());
    EXPECT_EQ(missing.Missing, 2u);
    EXPECT_EQ(missing.Rows.size(), 4u);
    EXPECT_EQ(missing.Right, 4 * 7);
    // Missing rows still count towards the total: 28 cells right out of 42, not out of 28.
    EXPECT_EQ(missing.Cells, 6 * 7);
    // The verdict still carries the whole run, including the steps the table lacks.
    EXPECT_EQ(missing.Steps.size(), 6u);

    TTableGrid longer = grid;
    longer.push_back(grid.back());
    // Steps count from 0, so a seventh row has to be numbered 6.
    longer.back()[0] = "6";
    const TTableVerdict extra = Check(board, 1, JoinTable(longer));
    EXPECT_FALSE(extra.AllRight());
    EXPECT_EQ(extra.Extra, 1u);
    // An extra row adds no cells, so Right equals Cells although the table is not all right. Equal
    // counts alone do not prove a correct table.
    EXPECT_EQ(extra.Right, extra.Cells);

    // A header alone is a readable table with no steps, not a reading error.
    const TTableVerdict none = Check(board, 1, "paso,nodo,1,2,3,4,5,6\n");
    EXPECT_EQ(none.Missing, 6u);
    EXPECT_EQ(none.Right, 0);
}

// The lesson's table with the cell at (step, column) replaced.
std::string LessonWith(int step, int column, const std::string& text)
{
    const TBoardModel board = Lesson();
    TTableGrid grid = SplitTable(TraceTable(TraceSearch(board.Weights, 1, 6), 6));
    grid[1 + step][column] = text;
    return JoinTable(grid);
}

TEST(CheckTable, SaysWhyANodeIsWrong)
{
    struct Case {
        const char* name;
        int step;
        const char* written;
        TNodeMistake mistake;
    };
    // After the rule come the node written, the node that should be settled, their two distances
    // in that order, and the text when it was no number. In the last case 4 is 25 away while 3 is
    // only 13. Values left out keep their defaults, which the comparison covers as well.
    const Case cases[] = {
        {"not the start", 0, "2", {TNodeRule::NotTheStart, 2, 1}},
        {"not a node", 1, "7", {TNodeRule::NotANode, 7, 2}},
        {"no number", 1, "dos", {TNodeRule::NotANumber, NoNode, 2, NoLink, NoLink, "dos"}},
        {"nothing", 1, " ", {TNodeRule::NoneWritten, NoNode, 2}},
        {"0", 1, "0", {TNodeRule::NotANode, 0, 2}},
        {"settled before", 2, "2", {TNodeRule::AlreadySettled, 2, 3, 10, 13}},
        {"unreached", 1, "6", {TNodeRule::Unreached, 6, 2, NoLink, 10}},
        {"farther", 2, "4", {TNodeRule::NotNearest, 4, 3, 25, 13}},
    };
    const TBoardModel board = Lesson();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TTableVerdict verdict = Check(board, 1, LessonWith(c.step, 1, c.written));
        // Node is dereferenced next, so a verdict without a mistake has to stop the test.
        ASSERT_TRUE(verdict.Rows[c.step].Node);
        EXPECT_EQ(*verdict.Rows[c.step].Node, c.mistake);
    }
}

TEST(CheckTable, SaysWhyALabelIsWrong)
{
    // A label left at its defaults is that of a node not reached yet, shown as ∞.
    const TNodeLabel unreached;
    struct Case {
        const char* name;
        int step;
        int node;
        const char* written;
        TLabelRule rule;
        TNodeLabel right;
        TNodeLabel before;
        int settled;
        std::int32_t settledDist;
        std::int32_t weight;
    };
    // After the rule come the right label, the label one step earlier, the node settled in this
    // step with its distance, and the weight of its link to the labelled node. That weight is
    // NoLink where the two are not linked, as with 2 and 3, and 0 where they are the same node. At
    // step 2, 3 is settled at 13 and its link to 5 weighs 14, so 27 replaces 28.
    const Case cases[] = {
        {"blank", 1, 3, "", TLabelRule::Unreadable, {13, 1}, {13, 1}, 2, 10, NoLink},
        {"the start's", 0, 1, "0/1*", TLabelRule::StartLabel, {0, NoNode, true}, unreached, 1, 0, 0},
        {"lowered, not written", 2, 5, "28/1", TLabelRule::Lowered, {27, 3}, {28, 1}, 3, 13, 14},
        {"reached from the start", 0, 2, "∞", TLabelRule::Lowered, {10, 1}, unreached, 1, 0, 10},
        {"the wrong node before", 2, 6, "29/2", TLabelRule::WrongVia, {29, 3}, {30, 2}, 3, 13, 16},
        {"lowered by a longer path", 3, 5, "28/4", TLabelRule::NotLowered, {27, 3}, {27, 3}, 4, 25, 3},
        {"lowered with no link", 1, 4, "20/2", TLabelRule::NotLinked, {25, 1}, {25, 1}, 2, 10, NoLink},
        {"a settled label changed",
         3,
         3,
         "12/1*",
         TLabelRule::AlreadySettled,
         {13, 1, true},
         {13, 1, true},
         4,
         25,
         NoLink},
        {"the settled node's own", 2, 3, "27/2*", TLabelRule::Settling, {13, 1, true}, {13, 1}, 3, 13, 0},
        {"marked settled too soon", 1, 3, "13/1*", TLabelRule::NotSettled, {13, 1}, {13, 1}, 2, 10, NoLink},
    };
    const TBoardModel board = Lesson();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Node's label is one column to the right of its number, because column 1 holds the
        // settled node.
        const TTableVerdict verdict = Check(board, 1, LessonWith(c.step, 1 + c.node, c.written));
        // Exactly one mistake is expected, which also makes front() below valid.
        ASSERT_EQ(verdict.Rows[c.step].Labels.size(), 1u);
        const TLabelMistake& m = verdict.Rows[c.step].Labels.front();
        EXPECT_EQ(m.Node, c.node);
        EXPECT_EQ(m.Rule, c.rule);
        EXPECT_EQ(m.Written, ReadLabel(c.written));
        EXPECT_EQ(m.Right, c.right);
        EXPECT_EQ(m.Before, c.before);
        EXPECT_EQ(m.Settled, c.settled);
        EXPECT_EQ(m.SettledDist, c.settledDist);
        EXPECT_EQ(m.Weight, c.weight);
    }
}

// Taken a step at a time, as the practice window does: a wrong node is told,
// any of the nearest may be taken, and the rest follows it.
TEST(StudentRun, StepByStep)
{
    TStudentRun run(Ties().Weights, 1, 6);
    // The number of steps is known before any is taken, since ties change the order but not how
    // many nodes are reached.
    EXPECT_EQ(run.StepCount(), 6);
    EXPECT_EQ(run.CheckNode(2)->Rule, TNodeRule::NotTheStart);
    run.Take(1);
    // An empty answer means the node may be taken. Asking takes no step, so several nodes can be
    // tried in turn.
    EXPECT_FALSE(run.CheckNode(4));
    EXPECT_FALSE(run.CheckNode(2));
    EXPECT_EQ(run.CheckNode(1)->Rule, TNodeRule::AlreadySettled);
    run.Take(4);
    EXPECT_EQ(run.Steps()[1].Settled, 4);
    // 6 is now 2 away through 4, like 5 will be: still farther than 2 and 3.
    const std::optional<TNodeMistake> far = run.CheckNode(6);
    ASSERT_TRUE(far);
    // 6 is 2 away, while 2 and 3 are 1 away; of these two the mistake names the lower number.
    EXPECT_EQ(*far, (TNodeMistake{TNodeRule::NotNearest, 6, 2, 2, 1}));
    EXPECT_EQ(run.Nearest(), (std::vector<int>{2, 3}));
    run.Take(2);
    // 5 is reached through 2 at 1 + 1 = 2.
    EXPECT_EQ(run.Steps()[2].Labels[5], (TNodeLabel{2, 2}));
    EXPECT_EQ(run.StepsTaken(), 3);
    // 3 offers 5 the same total of 2. An equal offer changes nothing, so 5 keeps 2 as its previous
    // node, as the last row confirms.
    run.Take(3);
    EXPECT_EQ(run.Nearest(), (std::vector<int>{5, 6}));
    EXPECT_FALSE(run.CheckNode(6));
    run.Take(6);
    // 6 keeps 4 as its previous node, the one that reached it first.
    EXPECT_EQ(run.Steps()[4].Labels[6], (TNodeLabel{2, 4, true}));
    run.Take(5);
    EXPECT_TRUE(run.Done());
    EXPECT_EQ(run.Steps().back().Labels[5], (TNodeLabel{2, 2, true}));
}

// Builds the mistakes by hand, so the wording is tested apart from the checker that normally fills
// them in. Each sentence has to quote the right numbers from the mistake, and comparing whole
// strings means that changing a word in a text requires changing it here too.
TEST(CheckTexts, SayTheRuleAndItsNumbers)
{
    struct NodeCase {
        TNodeMistake mistake;
        const char* text;
    };
    const NodeCase nodeCases[] = {
        {{TNodeRule::NotANode, 9, 2}, "9 no es un nodo del grafo"},
        {{TNodeRule::NotANode, 0, 2}, "0 no es un nodo del grafo"},
        {{TNodeRule::NotANumber, NoNode, 2, NoLink, NoLink, "dos"}, "«dos» no es un número de nodo"},
        {{TNodeRule::NoneWritten, NoNode, 2}, "falta el nodo que se fija"},
        {{TNodeRule::NotTheStart, 2, 1}, "la búsqueda empieza fijando el nodo de empiezo, 1"},
        {{TNodeRule::AlreadySettled, 2, 3, 10, 13}, "2 ya está fijado"},
        {{TNodeRule::Unreached, 6, 2, NoLink, 10}, "6 aún no tiene distancia provisional (∞)"},
        {{TNodeRule::NotNearest, 4, 3, 25, 13}, "4 no tiene la menor distancia provisional: 3 tiene 13 y 4 tiene 25"},
    };
    for (const NodeCase& c : nodeCases)
        EXPECT_EQ(NodeReason(c.mistake), c.text);

    // Passes the written text through ReadLabel, so a label that can't be read still carries the
    // text its sentence quotes.
    const auto label = [](TLabelRule rule, int node, const char* written, TNodeLabel right, TNodeLabel before,
                          int settled, std::int32_t settledDist, std::int32_t weight) {
        return TLabelMistake{node, rule, ReadLabel(written), right, before, settled, settledDist, weight};
    };
    struct LabelCase {
        TLabelMistake mistake;
        const char* text;
    };
    // One rule can lead to different sentences: Unreadable says the label is missing when the cell
    // is blank and quotes the text otherwise. Empty braces stand for an unreached label, which the
    // sentences show as ∞.
    const LabelCase labelCases[] = {
        {label(TLabelRule::Unreadable, 3, "", {13, 1}, {13, 1}, 2, 10, NoLink), "falta la etiqueta"},
        {label(TLabelRule::Unreadable, 3, "13-1", {13, 1}, {13, 1}, 2, 10, NoLink),
         "«13-1» no es una etiqueta (d/p, d (p) o ∞)"},
        {label(TLabelRule::StartLabel, 1, "1", {0, NoNode, true}, {}, 1, 0, 0),
         "el nodo de empiezo tiene distancia 0 y ningún nodo anterior"},
        {label(TLabelRule::Lowered, 5, "28/1", {27, 3}, {28, 1}, 3, 13, 14),
         "por 3 se llega a 5 con 13 + 14 = 27, menos que 28"},
        {label(TLabelRule::Lowered, 2, "∞", {10, 1}, {}, 1, 0, 10), "por 1 se llega a 2 con 0 + 10 = 10, menos que ∞"},
        {label(TLabelRule::WrongVia, 6, "29/2", {29, 3}, {30, 2}, 3, 13, 16), "el nodo anterior de 6 es 3"},
        {label(TLabelRule::NotLowered, 5, "30/4", {28, 2}, {28, 2}, 4, 27, 3),
         "d(5) no baja: 27 + 3 = 30 no es menor que 28"},
        {label(TLabelRule::NotLinked, 4, "20/2", {25, 1}, {25, 1}, 2, 10, NoLink),
         "2 no está enlazado con 4: d(4) sigue en 25"},
        {label(TLabelRule::NotLinked, 6, "5/1", {}, {}, 1, 0, NoLink), "1 no está enlazado con 6: d(6) sigue en ∞"},
        {label(TLabelRule::AlreadySettled, 3, "12/1", {13, 1, true}, {13, 1, true}, 4, 25, NoLink),
         "3 ya está fijado: su etiqueta no cambia"},
        {label(TLabelRule::Settling, 3, "27/2", {13, 1, true}, {13, 1}, 3, 13, 0),
         "3 se fija con la etiqueta que ya tenía"},
        {label(TLabelRule::NotSettled, 3, "13/1*", {13, 1}, {13, 1}, 2, 10, NoLink), "3 aún no está fijado"},
    };
    for (const LabelCase& c : labelCases)
        EXPECT_EQ(LabelReason(c.mistake), c.text);
}

}  // namespace
