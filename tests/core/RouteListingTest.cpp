// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/RouteListing.h"

#include <gtest/gtest.h>

namespace {

TEST(RouteListing, NamesEachNodeWithTheWeightOfEachHop)
{
    TBoardModel board;
    for (int i = 0; i < 4; ++i)
        board.AddNode({10 * i, 0});
    // The route 1, 4, 2 is not in number order, so a listing that went by node number instead of
    // by route would fail.
    board.SetLink(1, 4, 7);
    board.SetLink(4, 2, 3);

    struct Case {
        const char* name;
        std::vector<int> nodes;
        std::string listing;
    };
    const Case cases[] = {
        {"two hops", {1, 4, 2}, "NODO 1\r\n   Peso = 7\r\nNODO 4\r\n   Peso = 3\r\nNODO 2"},
        {"one hop", {4, 2}, "NODO 4\r\n   Peso = 3\r\nNODO 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPathRec route;
        route.Count = static_cast<std::int32_t>(c.nodes.size());
        // Route nodes begin at index 1, hence the shift by one.
        for (std::size_t i = 0; i < c.nodes.size(); ++i)
            route.Nodes[i + 1] = static_cast<std::uint8_t>(c.nodes[i]);
        // Lines are joined by \r\n with none after the last node, which has no hop to give a
        // weight for.
        EXPECT_EQ(RouteListing(route, board.Weights), c.listing);
    }
}

}  // namespace
