// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/RouteListing.h"

// Lists the nodes from index 1, each but the last followed by the weight to the next; a Count of 0
// gives empty text.
std::string RouteListing(const TPathRec& route, const TWeightMatrix& weights)
{
    std::string listing;
    for (int i = 1; i <= route.Count; ++i) {
        listing += "NODO " + std::to_string(route.Nodes[i]);
        if (i < route.Count) {
            listing += "\r\n   Peso = " + std::to_string(weights[route.Nodes[i]][route.Nodes[i + 1]]);
            listing += "\r\n";
        }
    }
    return listing;
}
