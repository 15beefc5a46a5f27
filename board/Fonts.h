// SPDX-License-Identifier: GPL-3.0-or-later
// The program's fonts: the Liberation families where installed, else the system's own.
#pragma once

#include <QFont>

// Proportional text of the windows and the board, at the given point size.
QFont SansFont(int pointSize, bool bold = false);
// The route listing.
QFont MonoFont(int pointSize, bool bold = false);
// The board's own text: 8 points at the 96 dpi the board is drawn for.
QFont BoardFont();
