// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures as text, one character a pixel, so raster tests read like the picture.
#pragma once

#include <QImage>
#include <QRect>

#include <map>
#include <string>

// '.' white, '#' black, 'B' route blue, 'b' digit blue (0, 0, 255), '?' anything else.
std::string PixelArt(const QImage& image, const QRect& area);
std::string PixelArt(const QImage& image);

// A picture drawn from rows of the same characters ('?' is not allowed).
QImage FromPixelArt(std::initializer_list<const char*> rows);

// Colour counts of an area, for checks such as "only white and grey here".
std::map<QRgb, int> ColourCounts(const QImage& image, const QRect& area);
