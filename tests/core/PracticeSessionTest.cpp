// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PracticeSession.h"
#include "tests/support/TestBoards.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// 2 and 3 are both 1 from the start 1, and 4 is 1 from each; end 4.
TBoardModel Square()
{
    // Both ways to 4 cost 2, so the route found depends on which of 2 and 3 is settled first.
    TBoardModel board = Board(4, {{1, 2, 1}, {1, 3, 1}, {2, 4, 1}, {3, 4, 1}});
    board.PickStart(1);
    board.PickEnd(4);
    return board;
}

// Start 1, end 6. Step 1 settles 2 (10), step 2 settles 3 (13), which lowers
// 5 from 28 to 13 + 14 = 27 and 6 from 30 to 29; through 4 (25), 5 would cost 28.
TBoardModel Lesson()
{
    // The whole order is 1 (0), 2 (10), 3 (13), 4 (25), 5 (27), 6 (29). The end comes last, so a
    // full practice takes six steps.
    TBoardModel board
        = Board(6, {{1, 2, 10}, {1, 3, 13}, {1, 4, 25}, {1, 5, 28}, {2, 6, 20}, {3, 5, 14}, {3, 6, 16}, {4, 5, 3}});
    board.PickStart(1);
    board.PickEnd(6);
    return board;
}

TPracticeSession Session(const TBoardModel& board, TPracticeMode mode)
{
    return {board.Weights, board.StartNode, board.EndNode, board.NodeCount, mode};
}

std::vector<int> Settled(const TPracticeSession& session)
{
    std::vector<int> nodes;
    // Steps count from 0, and step 0 settles the start, so the list begins with the start once
    // anything has been answered.
    for (int step = 0; step < session.StepsTaken(); ++step)
        nodes.push_back(session.TakenStep(step).Settled);
    return nodes;
}

// Naming nodes, by clicks and typed numbers: the tie, a double click, two
// wrong answers, "Mostrar" and the summary.
TEST(PracticeSession, NextNodeThroughATieToTheSummary)
{
    TPracticeSession session = Session(Square(), TPracticeMode::NextNode);
    struct Answer {
        const char* name;
        std::function<void()> give;
        const char* told;
        // The nodes settled after this answer, not just the one it adds.
        std::vector<int> settled;
        // "Mostrar" opens with the second wrong node on the same step. Here that is 4, after 3 was
        // typed again; the press beside the nodes and the "x" in between don't count towards it.
        bool canShow;
    };
    // The answers form one run on one session, which the lambdas capture by reference. Each row
    // relies on the steps taken by the rows above it, so their order can't change.
    const Answer answers[] = {
        {"the start",
         [&] { session.AnswerClick(1); },
         "Bien: en el paso 0 se fija 1, a distancia 0. Bajan: 2 a 1 (1), 3 a 1 (1).",
         {1},
         false},
        {"either of a tie",
         [&] { session.AnswerTyped(" 3 "); },
         "Bien: en el paso 1 se fija 3, a distancia 1. Bajan: 4 a 2 (3).",
         {1, 3},
         false},
        {"typed again is an answer", [&] { session.AnswerTyped("3"); }, "Mal: 3 ya está fijado.", {1, 3}, false},
        {"a press beside the nodes", [&] { session.AnswerClick(NoNode); }, "Haga clic sobre un nodo.", {1, 3}, false},
        {"not a number", [&] { session.AnswerTyped("x"); }, "Escriba el número de un nodo.", {1, 3}, false},
        {"farther",
         [&] { session.AnswerClick(4); },
         "Mal: 4 no tiene la menor distancia provisional: 2 tiene 1 y 4 tiene 2.",
         {1, 3},
         true},
        {"not a node", [&] { session.AnswerTyped("9"); }, "Mal: 9 no es un nodo del grafo.", {1, 3}, true},
        {"Mostrar", [&] { session.ShowStep(); }, "Paso 2: se fija 2, a distancia 1.", {1, 3, 2}, false},
        {"the end",
         [&] { session.AnswerClick(4); },
         "Bien: en el paso 3 se fija 4, a distancia 2.",
         {1, 3, 2, 4},
         false},
    };
    EXPECT_EQ(session.Instruction(),
              "Paso 0: ¿qué nodo se fija ahora? Haga clic en él en el tablero o escriba su número.");
    // Marks describe the last step taken, so there are none until the start is settled.
    EXPECT_FALSE(session.Marks());
    for (const Answer& a : answers) {
        SCOPED_TRACE(a.name);
        a.give();
        EXPECT_EQ(session.Feedback(), a.told);
        EXPECT_EQ(Settled(session), a.settled);
        EXPECT_EQ(session.CanShow(), a.canShow);
        // The summary stays empty until the search is over, checked after every answer.
        EXPECT_EQ(session.Summary().empty(), !session.Done());
    }
    EXPECT_TRUE(session.Done());
    EXPECT_EQ(session.Instruction(), "Búsqueda terminada.");
    // Node 4 got its distance 2 from 3, which was settled first. When 2 is settled it offers 1 + 1
    // = 2 as well, but an equal offer doesn't replace the earlier one, so the route keeps 3.
    EXPECT_EQ(session.Route(), (std::vector<int>{1, 3, 4}));
    // In order: steps right at the first try, steps shown, wrong nodes, wrong labels. Steps 0, 1
    // and 3 were right at once, step 2 was shown, and the wrong nodes were 3, 4 and 9.
    EXPECT_EQ(session.Score(), (TPracticeScore{3, 1, 3, 0}));
    EXPECT_EQ(session.Summary(), "Ruta de 1 a 4: 1 – 3 – 4, distancia 2.\n"
                                 "3 de 4 pasos a la primera; errores: 3 nodos mal elegidos; 1 paso mostrado.");
    const std::optional<TPracticeMarks> marks = session.Marks();
    ASSERT_TRUE(marks);
    EXPECT_EQ(marks->Step.Settled, 4);
    EXPECT_EQ(marks->Route, session.Route());

    // Answers given once the search is over change nothing, not even the feedback, so the last
    // message stays on view.
    session.AnswerClick(2);
    session.AnswerTyped("2");
    EXPECT_EQ(session.Feedback(), "Bien: en el paso 3 se fija 4, a distancia 2.") << "the search is over";
}

// A double click on the right node answers once; a press on the node just
// settled after another answer is an answer again.
TEST(PracticeSession, TheSecondPressOfADoubleClickIsNoAnswer)
{
    TPracticeSession session = Session(Square(), TPracticeMode::NextNode);
    session.AnswerClick(1);
    session.AnswerClick(1);
    EXPECT_EQ(session.Feedback(), "Bien: en el paso 0 se fija 1, a distancia 0. Bajan: 2 a 1 (1), 3 a 1 (1).");
    // The repeated press costs nothing: the wrong nodes, third in the score, are still 0.
    EXPECT_EQ(session.Score(), (TPracticeScore{1, 0, 0, 0}));
    // A press beside the nodes ends the double click, so the next press on 1 is judged and counted
    // as a wrong node.
    session.AnswerClick(NoNode);
    session.AnswerClick(1);
    EXPECT_EQ(session.Feedback(), "Mal: 1 ya está fijado.");
    EXPECT_EQ(session.Score(), (TPracticeScore{1, 0, 1, 0}));
}

// A default verdict means a right cell with no message, so a test fills in only the wrong ones.
std::vector<TCellVerdict> AllRight(int cells) { return std::vector<TCellVerdict>(std::size_t(cells)); }

// Writing each row, starting from the row before: cells checked one by one,
// a wrong node, "Mostrar", and the summary.
TEST(PracticeSession, WholeRowsCheckedCellByCell)
{
    TPracticeSession session = Session(Lesson(), TPracticeMode::WholeRow);
    // A row has one cell more than the board has nodes: cell 0 takes the node to settle and cell i
    // the label of node i. Before step 0 every label is ∞.
    EXPECT_EQ(session.RowToWrite(), (std::vector<std::string>{"", "∞", "∞", "∞", "∞", "∞", "∞"}));
    // A plain hyphen passes for the dash in the start's label, and the star of a settled node may
    // be left out.
    EXPECT_TRUE(session.CheckRow({"1", "0 (-)", "10 (1)", "13 (1)", "25 (1)", "28 (1)", "∞"}));
    EXPECT_EQ(session.Feedback(),
              "Bien: en el paso 0 se fija 1, a distancia 0. Bajan: 2 a 10 (1), 3 a 13 (1), 4 a 25 (1), 5 a 28 (1).");
    // The next row starts from the labels of the row before, with the settled node starred and
    // cell 0 blank for the new answer.
    EXPECT_EQ(session.RowToWrite(),
              (std::vector<std::string>{"", "0 (–) *", "10 (1)", "13 (1)", "25 (1)", "28 (1)", "∞"}));

    // Only the last cell is wrong: node 6 through 2 costs 10 + 20 = 30, not 31.
    EXPECT_FALSE(session.CheckRow({"2", "0 (–) *", "10 (1)", "13 (1)", "25 (1)", "28 (1)", "31 (2)"}));
    EXPECT_EQ(session.Feedback(), "6 de 7 celdas bien:\n"
                                  "Nodo 6: por 2 se llega a 6 con 10 + 20 = 30, menos que ∞.");
    std::vector<TCellVerdict> verdicts = AllRight(7);
    // Index 6 is node 6, because cell 0 holds the settled node.
    verdicts[6] = {false, "por 2 se llega a 6 con 10 + 20 = 30, menos que ∞."};
    EXPECT_EQ(session.CellVerdicts(), verdicts);
    // A row with any wrong cell takes no step, so the same step has to be written again.
    EXPECT_EQ(session.StepsTaken(), 1);
    // "30/2" is read as the label 30 (2), and the star that marks 2 as settled is accepted.
    EXPECT_TRUE(session.CheckRow({"2", "0 (–) *", "10 (1) *", "13 (1)", "25 (1)", "28 (1)", "30/2"}));
    EXPECT_TRUE(session.CellVerdicts().empty());

    // Settles 4 at 25 though 3 has 13, and leaves 5 and 6 at their old labels. With the node cell
    // that makes three wrong cells of seven.
    const std::vector<std::string> wrongNode{"4", "0 (–) *", "10 (1) *", "13 (1)", "25 (1)", "28 (1)", "30 (2)"};
    EXPECT_FALSE(session.CheckRow(wrongNode));
    EXPECT_FALSE(session.CanShow());
    // Checking the same row again counts as a second mistake on this step, and that is what opens
    // "Mostrar".
    EXPECT_FALSE(session.CheckRow(wrongNode));
    EXPECT_EQ(session.Feedback(), "4 de 7 celdas bien:\n"
                                  "Nodo que se fija: 4 no tiene la menor distancia provisional: 3 tiene 13 y 4 tiene "
                                  "25.\n"
                                  "Nodo 5: por 3 se llega a 5 con 13 + 14 = 27, menos que 28.\n"
                                  "Nodo 6: por 3 se llega a 6 con 13 + 16 = 29, menos que 30.");
    EXPECT_FALSE(session.CellVerdicts()[0].Right);
    // Cells are judged one by one: the label 25 (1) is right for this step even though 4 was
    // wrongly named as the settled node.
    EXPECT_TRUE(session.CellVerdicts()[4].Right);
    ASSERT_TRUE(session.CanShow());
    session.ShowStep();
    EXPECT_EQ(session.Feedback(), "Paso 2: se fija 3, a distancia 13. Bajan: 5 a 27 (3), 6 a 29 (3).");

    // From here no label falls: through 4, node 5 would cost 25 + 3 = 28, more than its 27, and
    // the neighbours of 5 are already settled. Filling in the node is enough, with the row read
    // afresh each time.
    for (const char* node : {"4", "5", "6"}) {
        std::vector<std::string> row = session.RowToWrite();
        row.front() = node;
        EXPECT_TRUE(session.CheckRow(row)) << node;
    }
    EXPECT_TRUE(session.Done());
    // Mistakes add up per check. The row with 4 was checked twice, giving 2 wrong nodes and 4
    // wrong labels, and the 31 (2) before it makes 5 labels. Steps 1 and 2 were not right at once,
    // which leaves 4 of 6.
    EXPECT_EQ(session.Summary(), "Ruta de 1 a 6: 1 – 3 – 6, distancia 29.\n"
                                 "4 de 6 pasos a la primera; errores: 2 nodos mal elegidos, 5 etiquetas; "
                                 "1 paso mostrado.");
}

// A wrong node says what was written, and the summary names the nodes the
// search never reaches.
TEST(PracticeSession, MistakesSayWhatWasWrittenAndTheSummaryNamesNodesNeverReached)
{
    // Nodes 4 and 5 have no links, so the search ends after settling 1, 2 and 3 without reaching
    // the end 5.
    TBoardModel twoAway = Board(5, {{1, 2, 3}, {2, 3, 4}});
    twoAway.PickStart(1);
    twoAway.PickEnd(5);
    TPracticeSession byNode = Session(twoAway, TPracticeMode::NextNode);
    // Unlike text that isn't a number, a number outside the board counts as a wrong node. Step 0
    // therefore loses its first try and the summary says 2 of 3.
    byNode.AnswerTyped("0");
    EXPECT_EQ(byNode.Feedback(), "Mal: 0 no es un nodo del grafo.");
    for (const char* node : {"1", "2", "3"})
        byNode.AnswerTyped(node);
    ASSERT_TRUE(byNode.Done());
    EXPECT_EQ(byNode.Summary(), "Desde 1 no se llega a 5.\n"
                                "Nodos que no se alcanzan desde 1: 4 y 5.\n"
                                "2 de 3 pasos a la primera; errores: 1 nodo mal elegido.");

    // The end is reached here and just one node is not, which gives the singular wording in the
    // summary.
    TBoardModel oneAway = Board(4, {{1, 2, 3}, {2, 3, 4}});
    oneAway.PickStart(1);
    oneAway.PickEnd(3);
    TPracticeSession byRow = Session(oneAway, TPracticeMode::WholeRow);
    // All four labels are right for step 0, so each try below fails in the node cell alone and
    // reports 4 of 5.
    const std::vector<std::string> labels{"0 (–)", "3 (1)", "∞", "∞"};
    // An empty cell, a word and a number outside the board each get their own message. The blanks
    // around "uno" are dropped before it is quoted. All three count as wrong nodes in the summary.
    for (const auto& [node, told] :
         {std::pair{"", "falta el nodo que se fija."}, std::pair{" uno ", "«uno» no es un número de nodo."},
          std::pair{"7", "7 no es un nodo del grafo."}}) {
        std::vector<std::string> row{node};
        row.insert(row.end(), labels.begin(), labels.end());
        EXPECT_FALSE(byRow.CheckRow(row));
        EXPECT_EQ(byRow.Feedback(), std::string("4 de 5 celdas bien:\nNodo que se fija: ") + told);
    }
    EXPECT_TRUE(byRow.CheckRow({"1", "0 (–)", "3 (1)", "∞", "∞"}));
    for (const char* node : {"2", "3"}) {
        std::vector<std::string> row = byRow.RowToWrite();
        row.front() = node;
        // Settling 2 lowers node 3 from ∞ to 3 + 4 = 7, written in cell 3. Settling 3 lowers
        // nothing, so that row needs only its node.
        if (row.front() == "2")
            row[3] = "7 (2)";
        EXPECT_TRUE(byRow.CheckRow(row)) << byRow.Feedback();
    }
    ASSERT_TRUE(byRow.Done());
    EXPECT_EQ(byRow.Summary(), "Ruta de 1 a 3: 1 – 2 – 3, distancia 7.\n"
                               "Nodo que no se alcanza desde 1: 4.\n"
                               "2 de 3 pasos a la primera; errores: 3 nodos mal elegidos.");
}

// What the session answers depends on its mode, and without a start there is nothing to practise.
TEST(PracticeSession, AnswersOfTheOtherModeAndNoStart)
{
    TPracticeSession byNode = Session(Lesson(), TPracticeMode::NextNode);
    // This row is right in the other mode. Here it must be turned away without a step or any
    // feedback.
    EXPECT_FALSE(byNode.CheckRow({"1", "0 (-)", "10 (1)", "13 (1)", "25 (1)", "28 (1)", "∞"}));
    EXPECT_EQ(byNode.StepsTaken(), 0);
    EXPECT_EQ(byNode.Feedback(), "");

    TPracticeSession byRow = Session(Lesson(), TPracticeMode::WholeRow);
    byRow.AnswerClick(1);
    byRow.AnswerTyped("1");
    EXPECT_EQ(byRow.StepsTaken(), 0);
    EXPECT_EQ(byRow.Instruction(), "Paso 0: escriba el nodo que se fija y cambie las etiquetas que bajan, como "
                                   "d\u00A0(p); luego, Comprobar (Intro).");

    const TBoardModel board = Lesson();
    // Built directly and without a mode, since the helper would pass the board's own start. With
    // NoNode as start, every answer and "Mostrar" leave the session as it is, with no steps,
    // summary or marks.
    TPracticeSession none(board.Weights, NoNode, board.EndNode, board.NodeCount);
    EXPECT_FALSE(none.HasStart());
    EXPECT_FALSE(none.Practising());
    EXPECT_EQ(none.Instruction(), "Elija un nodo de empiezo en el tablero para practicar.");
    none.AnswerClick(1);
    none.ShowStep();
    EXPECT_EQ(none.StepsTaken(), 0);
    EXPECT_EQ(none.Summary(), "");
    EXPECT_FALSE(none.Marks());
}

}  // namespace
