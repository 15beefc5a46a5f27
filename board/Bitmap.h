// SPDX-License-Identifier: GPL-3.0-or-later
// A picture of the board or of one of its pieces: a QImage plus how it is drawn.
#pragma once

#include <QImage>
#include <QRgb>
#include <QString>

namespace BoardColours {
inline constexpr QRgb Black = qRgb(0, 0, 0);
inline constexpr QRgb White = qRgb(255, 255, 255);
inline constexpr QRgb RouteBlue = qRgb(0, 0, 202);
inline constexpr QRgb CreditGrey = qRgb(190, 190, 190);
}  // namespace BoardColours

// A colour with full alpha, to compare colours whatever alpha a picture's
// format reports.
inline QRgb Opaque(QRgb colour) { return colour | 0xff000000u; }

class TBitmap {
public:
    TBitmap() = default;
    // A blank white 32-bit picture.
    TBitmap(int width, int height);

    // The picture of an embedded bitmap resource (":/BMPBOLA"), in its own
    // size and pixel format.
    static TBitmap FromResource(const QString& name);

    int Width() const { return image.width(); }
    int Height() const { return image.height(); }
    QRect Rect() const { return image.rect(); }

    // Growing keeps the old pixels at the top-left and whitens the new area;
    // shrinking crops to the top-left part.
    void SetSize(int width, int height);

    // From now on drawing skips the pixels of TransparentColor().
    void SetTransparentAuto() { transparent = true; }
    bool IsTransparent() const { return transparent; }
    // White for a two-colour picture, else the colour of the bottom-left pixel.
    QRgb TransparentColor() const;

    // Turns the picture into a two-colour one: pixels of the given colour
    // become white, all others black.
    void Mask(QRgb colour);
    bool IsTwoColour() const { return image.format() == QImage::Format_Mono; }

    const QImage& Image() const { return image; }
    QImage& Image() { return image; }

    // What the picture reads as ("12" for a node number), so that targets
    // which keep text (SVG, PDF) write that text instead; empty for a
    // picture that is only a picture.
    const QString& Text() const { return text; }
    void SetText(const QString& newText) { text = newText; }

private:
    QImage image;
    bool transparent = false;
    QString text;
};
