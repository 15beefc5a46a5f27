// SPDX-License-Identifier: GPL-3.0-or-later
// Reading GraphML graph files into a board story.
#pragma once

#include "core/BoardStory.h"
#include "io/GraphFileError.h"

#include <QIODevice>
#include <QString>
#include <QStringView>

#include <optional>

// The graph datum, by attr.name, that gives an earlier drawing of a link whose
// edge comes later: "source target weight", node ids and the weight drawn then.
inline constexpr QStringView EarlierLinkName = u"nodalia.earlier-link";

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
// fileName only names the document in errors. On a fault, nullopt and error
// says what and where: a document that is not such a graph, or one a hostile
// hand may have made (any DTD, too big, too deep), is refused.
std::optional<TBoardStory> ReadGraphML(QIODevice& device, const QString& fileName, TGraphFileError& error);

// The same for a file on disk.
std::optional<TBoardStory> ReadGraphFile(const QString& fileName, TGraphFileError& error);
