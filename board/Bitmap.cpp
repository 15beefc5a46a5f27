// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/Bitmap.h"

#include "board/ResourceImage.h"

#include <QPainter>

#include <cassert>

// Wraps a QImage with the board's drawing needs: loading, resizing, a transparent colour and a
// two-colour mask. Colours are compared through Opaque, so alpha plays no part.
TBitmap::TBitmap(int width, int height)
    : image(width, height, QImage::Format_RGB32)
{
    image.fill(BoardColours::White);
}

TBitmap TBitmap::FromResource(const QString& name)
{
    TBitmap bitmap;
    bitmap.image = ReadResourceImage(name, "BMP");
    return bitmap;
}

void TBitmap::SetSize(int width, int height)
{
    // Both sides must fit for a plain crop, which keeps the pixel format. Going from 10x10 to 20x5
    // takes the path below, where the painter clips the lower rows.
    if (width <= image.width() && height <= image.height()) {
        image = image.copy(0, 0, width, height);
        return;
    }
    // Palette pictures cannot be painted on; a grown picture is 32-bit.
    TBitmap grown(width, height);
    QPainter painter(&grown.image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, image);
    painter.end();
    image = std::move(grown.image);
}

QRgb TBitmap::TransparentColor() const
{
    if (IsTwoColour() || image.isNull())
        return BoardColours::White;
    return Opaque(image.pixel(0, image.height() - 1));
}

void TBitmap::Mask(QRgb colour)
{
    QImage mask(image.size(), QImage::Format_Mono);
    // Index 0 is black and index 1 white, as setPixel below relies on.
    mask.setColorTable({BoardColours::Black, BoardColours::White});
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            mask.setPixel(x, y, Opaque(image.pixel(x, y)) == Opaque(colour) ? 1 : 0);
    }
    image = std::move(mask);
}
