// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/Canvas.h"

#include "board/Fonts.h"
#include "core/BoardGeometry.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cassert>
#include <cstdlib>

namespace {

// The only place that applies the pen mode to a pixel.
QRgb PenPixel(TPenMode mode, QRgb pen, QRgb destination)
{
    if (mode == TPenMode::NotXor)
        return Opaque(~(pen ^ destination));
    return Opaque(pen);
}

// A drawable copy of picture in which the skipped pixels are fully transparent.
QImage Sprite(const TBitmap& picture, QRgb fontColour, QRgb brushColour)
{
    // Read as 32-bit rows: pixel() per pixel of a palette picture is slow.
    const QImage source = picture.Image().convertToFormat(QImage::Format_RGB32);
    QImage sprite(source.size(), QImage::Format_ARGB32);
    const QRgb key = picture.TransparentColor();
    const int width = source.width();
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(sprite.scanLine(y));
        for (int x = 0; x < width; ++x) {
            QRgb pixel = Opaque(in[x]);
            if (picture.IsTransparent() && pixel == key) {
                line[x] = 0;
                continue;
            }
            if (picture.IsTwoColour())
                pixel = pixel == BoardColours::Black ? fontColour : brushColour;
            line[x] = pixel;
        }
    }
    return sprite;
}

}  // namespace

TCanvas::TCanvas(TBitmap& target)
    : Font(BoardFont())
    , target(&target)
{
}

TCanvas::TCanvas(QPainter& painter)
    : Font(BoardFont())
    , painter(&painter)
{
}

template <typename TPaint> void TCanvas::Paint(TPaint paint)
{
    if (painter == nullptr) {
        QPainter onPicture(&target->Image());
        paint(onPicture);
        return;
    }
    painter->save();
    paint(*painter);
    painter->restore();
}

QRect TCanvas::LineTo(QPoint p)
{
    const QPoint from = penPos;
    penPos = p;
    if (from == p)
        return {};
    if (painter == nullptr) {
        RasterLine(from, p);
    } else {
        assert(PenMode == TPenMode::Copy);
        Paint([&](QPainter& onDevice) {
            QPen pen(QColor::fromRgb(PenColor), 1);
            pen.setCapStyle(Qt::FlatCap);
            onDevice.setPen(pen);
            // Pixel centres, so that shown at the board's size the line
            // covers the pixels the board's own line does.
            const QPointF centre(0.5, 0.5);
            onDevice.drawLine(QPointF(from) + centre, QPointF(p) + centre);
        });
    }
    return QRect(QPoint(std::min(from.x(), p.x()), std::min(from.y(), p.y())),
                 QPoint(std::max(from.x(), p.x()), std::max(from.y(), p.y())));
}

void TCanvas::RasterLine(QPoint from, QPoint to)
{
    // Stopping before the end point, so that lines joined end to start never
    // paint a pixel twice.
    QImage& image = target->Image();
    assert(image.depth() == 32);
    const QRect bounds = image.rect();
    uchar* const bits = image.bits();  // detached once, not per pixel
    const qsizetype rowBytes = image.bytesPerLine();
    ForEachLinePixel({from.x(), from.y()}, {to.x(), to.y()}, [&](TPoint at) {
        if (bounds.contains(at.X, at.Y)) {
            auto* pixel = reinterpret_cast<QRgb*>(bits + at.Y * rowBytes) + at.X;
            *pixel = PenPixel(PenMode, PenColor, *pixel);
        }
    });
}

QRect TCanvas::Draw(QPoint at, const TBitmap& picture)
{
    const QRect box(at, picture.Image().size());
    if (painter != nullptr && !picture.Text().isEmpty()) {
        // A font's digits are about three quarters of its pixel size: these
        // stand as tall as the picture's, centred where it would be, and are
        // narrowed to its width where they would be wider.
        Paint([&](QPainter& onDevice) {
            QFont font = Font;
            font.setPixelSize(box.height() * 4 / 3);
            const double width = QFontMetricsF(font).horizontalAdvance(picture.Text());
            const double narrowing = std::min(1.0, box.width() / width);
            onDevice.translate(QRectF(box).center());
            onDevice.scale(narrowing, 1);
            onDevice.setFont(font);
            onDevice.setPen(QColor::fromRgb(FontColor));
            const QRectF centred(-width / 2, -box.height() / 2.0, width, box.height());
            onDevice.drawText(centred, Qt::AlignCenter | Qt::TextDontClip, picture.Text());
        });
        return box;
    }
    const bool plain = !picture.IsTransparent() && !picture.IsTwoColour();
    Paint([&](QPainter& onDevice) {
        if (plain) {
            // Vector devices have no composition modes, and an opaque image needs none.
            if (painter == nullptr)
                onDevice.setCompositionMode(QPainter::CompositionMode_Source);
            onDevice.drawImage(at, picture.Image());
        } else {
            onDevice.drawImage(at, Sprite(picture, FontColor, BrushColor));
        }
    });
    return box;
}

QRect TCanvas::TextOut(QPoint at, const QString& text)
{
    const QFontMetrics metrics(Font);
    const QRect box(at, QSize(metrics.horizontalAdvance(text), metrics.height()));
    Paint([&](QPainter& onDevice) {
        onDevice.fillRect(box, QColor::fromRgb(BrushColor));
        onDevice.setFont(Font);
        onDevice.setPen(QColor::fromRgb(FontColor));
        onDevice.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
    });
    return box;
}

QRect TCanvas::CopyRect(const QRect& dest, const TBitmap& source, const QRect& sourceRect)
{
    Paint([&](QPainter& onDevice) {
        if (painter == nullptr)
            onDevice.setCompositionMode(QPainter::CompositionMode_Source);
        onDevice.drawImage(dest, source.Image(), sourceRect);
    });
    return dest;
}
