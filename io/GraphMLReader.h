// SPDX-License-Identifier: GPL-3.0-or-later
// Reading GraphML graph files into a board story.
#pragma once

#include "BoardStory.h"
#include "GraphFileError.h"

#include <QIODevice>
#include <QString>

#include <optional>

// The story of the board a GraphML document describes: its nodes placed in
// document order (numbered from 1 whatever their ids), its links in document
// order (a pair given again keeps the later weight), then its start and end
// picks, the end fixed unless it is the last node. Values go by their keys'
// attr.name: a node's x and y (its centre in board pixels; else yEd's node
// geometry), an edge's weight (an integer MinWeight..MaxWeight; else proposed
// from the centres) and the graph's start and end (node ids). When a node has
// no position or lies off the board, all go evenly on a circle. Edges are
// links whatever their direction.
// fileName only names the document in errors. On a fault, nullopt and error
// says what and where: a document that is not such a graph, or one a hostile
// hand may have made (any DTD, too big, too deep), is refused.
std::optional<TBoardStory> ReadGraphML(QIODevice& device, const QString& fileName, TGraphFileError& error);

// The same for a file on disk.
std::optional<TBoardStory> ReadGraphFile(const QString& fileName, TGraphFileError& error);
