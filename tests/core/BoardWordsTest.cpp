// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/BoardWords.h"

#include <gtest/gtest.h>

namespace {

// 1 - 2 (5), 2 - 3 (7), 2 - 4 (12); node 5 alone.
TBoardModel Board()
{
    // Nodes get their numbers from the order of AddNode, so the loop makes 1 to 5 and nothing
    // links 5.
    TBoardModel board;
    for (int i = 0; i < 5; ++i)
        board.AddNode({20 + 40 * i, 40});
    board.SetLink(1, 2, 5);
    // Given with the higher number first, yet node 2's words still list 3 between 1 and 4: the
    // order of the ends doesn't matter.
    board.SetLink(3, 2, 7);
    board.SetLink(2, 4, 12);
    board.PickStart(2);
    board.PickEnd(4);
    return board;
}

TEST(BoardWords, NodeSummaryNamesEachLinkWithItsWeightAndThePartInTheSearch)
{
    const TBoardModel board = Board();
    struct Case {
        int node;
        const char* words;
    };
    const Case cases[] = {
        {1, "Nodo 1: enlace con 2, peso 5"},
        {2, "Nodo 2: enlaces con 1, peso 5, con 3, peso 7, y con 4, peso 12; nodo de empiezo"},
        {4, "Nodo 4: enlace con 2, peso 12; nodo de fin"},
        {5, "Nodo 5: sin enlaces"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        EXPECT_EQ(NodeSummary(board, c.node), c.words);
    }

    // With 2-3 gone, node 2 has just two links. Picking it as end while it is also the start
    // covers the joined "y de fin" wording.
    TBoardModel two = Board();
    two.DeleteLink(2, 3);
    two.PickEnd(2);
    EXPECT_EQ(NodeSummary(two, 2), "Nodo 2: enlaces con 1, peso 5, y con 4, peso 12; nodo de empiezo y de fin");
}

TEST(BoardWords, NodeListHasALinePerNode)
{
    EXPECT_EQ(NodeList(TBoardModel{}), "");
    const std::string list = NodeList(Board());
    EXPECT_EQ(list.substr(0, list.find('\n')), "Nodo 1: enlace con 2, peso 5");
    // This also shows that no newline follows the last line: with one, rfind would stop there and
    // substr would give "".
    EXPECT_EQ(list.substr(list.rfind('\n') + 1), "Nodo 5: sin enlaces");
}

TEST(BoardWords, BoardSummaryCountsNodesAndLinksAndNamesTheShownRoute)
{
    TBoardModel one;
    one.AddNode({40, 40});
    EXPECT_EQ(BoardSummary(one, nullptr), "1 nodo, 0 enlaces");
    EXPECT_EQ(BoardSummary(TBoardModel{}, nullptr), "0 nodos, 0 enlaces");

    const TBoardModel board = Board();
    TPathRec route;
    // Route nodes fill Nodes from index 1 up to Count. The cost is 5 + 12 = 17.
    route.Count = 3;
    route.Nodes[1] = 1;
    route.Nodes[2] = 2;
    route.Nodes[3] = 4;
    route.Cost = 17;
    EXPECT_EQ(BoardSummary(board, &route), "5 nodos, 3 enlaces; ruta 1\u20132\u20134, distancia 17");
}

}  // namespace
