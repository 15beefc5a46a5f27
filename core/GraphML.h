// SPDX-License-Identifier: GPL-3.0-or-later
// Graph files in GraphML: reading one into a board story, writing a board as one.
#pragma once

#include "core/BoardModel.h"
#include "core/BoardStory.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Limits that keep a hostile file from hanging the program or eating its
// memory. A board file of MaxNodes nodes and every link between them, as
// verbose as yEd writes it, stays well below each.
inline constexpr std::size_t MaxGraphFileBytes = 8 * 1024 * 1024;
// More edges are refused; earlier drawings past this many drawings in all are
// left out. A board file never has so many; a hostile one would keep the
// board drawing for minutes.
inline constexpr int MaxGraphEdges = 5000;

// The graph datum, by attr.name, that gives an earlier drawing of a link whose
// edge comes later: "source target weight", node ids and the weight drawn then.
inline constexpr std::string_view EarlierLinkName = "nodalia.earlier-link";

// Why a graph file cannot be read.
struct TGraphFault {
    std::size_t Line = 0;  // from 1; 0 when the fault has no line (the file is too big)
    std::string Reason;  // Spanish, UTF-8, starting in lower case, without a final stop
};

// How a fault is told: "«fileName», línea 6: reason", or "«fileName»: reason"
// when it has no line. fileName is the name as the user gave it.
std::string GraphFaultText(std::string_view fileName, const TGraphFault& fault);

// The story of the board a GraphML document describes: its nodes (numbered
// from 1 in document order whatever their ids) and links drawn in document
// order, an edge from its source (a pair given again keeps the later weight;
// an edge naming a node given later waits for it), then its start and end
// picks, the end fixed unless it is the last node. Values go by their keys'
// attr.name: a node's x and y (its centre in board pixels; else yEd's node
// geometry), an edge's weight (an integer MinWeight..MaxWeight; else proposed
// from the centres), the graph's start and end (node ids) and its earlier
// drawings, each drawn where it stands when that is after both its nodes and
// before its pair's last edge (else left out: only the picture needs it). When
// a node has no position or lies off the board, all go evenly on a circle.
// Edges are links whatever their direction.
// bytes are the file's, as TXmlReader reads them. On a fault, nullopt and
// fault says what and where: a document that is not such a graph, or one a
// hostile hand may have made (any DTD, too big, too deep), is refused.
std::optional<TBoardStory> ReadGraphML(std::string_view bytes, TGraphFault& fault);

// The board as UTF-8 GraphML: its start and end when set, then its nodes (ids
// n1..nN, centres as x and y) and links in the order its story drew them, each
// edge from the node it was drawn from. A pair drawn more than once is one
// edge, where it was last drawn, with its weight; each earlier drawing is an
// EarlierLinkName datum of the graph where it happened, so that the file
// opens to the same picture. Indented by four spaces a level.
std::string WriteGraphML(const TBoardModel& model);
