// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing onto a TBitmap with a pen, a brush and a font that persist between calls.
#pragma once

#include "Bitmap.h"

#include <QFont>
#include <QPoint>
#include <QRect>

// Ordinals of the raster modes, as the pen mode is known elsewhere.
enum class TPenMode { Copy = 4, NotXor = 15 };

// Every drawing call returns the rectangle of the target it may have changed.
// Lines are 1 pixel wide and leave out their end point; with the black pen in
// NotXor mode, drawing the same line twice restores every pixel.
class TCanvas {
public:
    explicit TCanvas(TBitmap& target);

    QRgb PenColor = BoardColours::Black;
    TPenMode PenMode = TPenMode::Copy;
    QRgb BrushColor = BoardColours::White;
    QRgb FontColor = BoardColours::Black;
    QFont Font;

    void MoveTo(QPoint p) { penPos = p; }
    QPoint PenPos() const { return penPos; }
    // From the pen position to p, which becomes the pen position.
    QRect LineTo(QPoint p);

    // Unscaled, top-left at `at`. A transparent picture skips its key colour;
    // a two-colour picture paints its black pixels in the font colour.
    QRect Draw(QPoint at, const TBitmap& picture);

    // Text in the canvas font with its top-left at `at`, on an opaque box in
    // the brush colour.
    QRect TextOut(QPoint at, const QString& text);

    QRect CopyRect(const QRect& dest, const TBitmap& source, const QRect& sourceRect);

private:
    TBitmap* target;
    QPoint penPos;
};
