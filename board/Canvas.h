// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing onto a TBitmap with a pen, a brush and a font that persist between calls.
#pragma once

#include "board/Bitmap.h"

#include <QFont>
#include <QPoint>
#include <QRect>


class QPainter;

// Ordinals of the raster modes, as the pen mode is known elsewhere.
enum class TPenMode { Copy = 4, NotXor = 15 };

// Every drawing call returns the rectangle of the target it may have changed.
// On a board picture, lines are 1 pixel wide and leave out their end point;
// with the black pen in NotXor mode, drawing the same line twice restores
// every pixel. Over a painter on any other device (SVG, PDF) the same calls
// draw shapes instead of pixels: lines from pixel centre to pixel centre,
// pictures as images, text as text, and a picture that reads as text as that
// text. NotXor has no place there.
class TCanvas {
public:
    explicit TCanvas(TBitmap& target);
    // painter's coordinates are board pixels; it must outlive the canvas, and
    // each call leaves its state as it found it.
    explicit TCanvas(QPainter& painter);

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
    // Runs paint with a painter on the target, on the picture or the one given.
    template <typename TPaint> void Paint(TPaint paint);
    void RasterLine(QPoint from, QPoint to);

    TBitmap* target = nullptr;
    QPainter* painter = nullptr;
    QPoint penPos;
};
