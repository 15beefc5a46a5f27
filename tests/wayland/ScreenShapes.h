// SPDX-License-Identifier: GPL-3.0-or-later
// What a screenshot of a desktop shows: the windows on a plain background and
// the buttons drawn as hollow boxes, the way a maximise button is.
#pragma once

#include <QImage>
#include <QRect>

// The bounds of the largest run of connected pixels unlike the background.
QRect LargestWindow(const QImage& screen, QRgb background);

// Outlined rectangles with nothing inside, at least 6 by 6, in the area.
// Ink is whatever is much darker than the area's commonest colour.
int HollowBoxes(const QImage& screen, const QRect& area);
