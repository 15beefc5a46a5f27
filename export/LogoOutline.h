// SPDX-License-Identifier: GPL-3.0-or-later
// The board's logo drawn as outlines, for documents that are read at any size.
#pragma once

class QPainter;

// The logo where the empty board has it, in board pixels from painter's
// origin: one filled path in the logo's ink, traced from the logo's picture
// where its ink reaches half strength. No picture goes into the document.
void PaintLogoOutline(QPainter& painter);
