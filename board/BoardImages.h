// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the board is built from: node balls, node numbers, the empty background.
#pragma once

#include "board/Bitmap.h"
#include "core/BoardModel.h"

#include <QPoint>
#include <QString>

class TCanvas;

// The node balls, 20x19, drawn without their black corners.
TBitmap LoadBallBitmap();
TBitmap LoadRouteBallBitmap();

// The number of node n (1..99) as a two-colour picture 9 pixels high whose
// digit strokes draw in the canvas font colour and nothing else.
TBitmap NumberBitmap(int n);

// Where the top-left corner of the logo lies on the board.
inline constexpr QPoint LogoAt(45, 110);

// The empty board: white, with the pale logo and the grey credit line.
TBitmap ComposeBackground();
// The logo and the credit line of the empty board, onto a white board.
void PaintBackground(TCanvas& canvas);
// The credit line alone.
void PaintCredit(TCanvas& canvas);

// The author credit line of the background and the About box.
QString CreditText();
