// SPDX-License-Identifier: GPL-3.0-or-later
// The board as a TikZ picture, and as a LaTeX document that holds it.
#pragma once

#include "core/BoardModel.h"

#include <QString>

// Board pixels become centimetres at 40 pixels to the centimetre (the board
// is 8 cm a side) with y upwards: a node at (x, y) is at (x/40, (320 - y)/40).
inline constexpr int TikzPixelsPerCm = 40;

// The tikzpicture environment alone, for pasting into a document: every node
// as a circle with its number, every link's line and then every weight on its
// line, on a white box that no line crosses, the start and the end drawn
// double and labelled "inicio" and "fin" where the picture draws nothing
// else, and the route's nodes and links in the board's blue. route.Count 0
// shows none. Needs only the tikz package; ASCII, ends in a newline.
QString TikzPicture(const TBoardModel& model, const TPathRec& route);

// A complete document around TikzPicture that pdflatex compiles as it is with
// LaTeX's base packages and TikZ (an A4 article, no page number). UTF-8.
QString TikzDocument(const TBoardModel& model, const TPathRec& route);
