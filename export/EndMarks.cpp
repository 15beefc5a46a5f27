// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/EndMarks.h"

#include "board/BoardPainter.h"
#include "board/Fonts.h"
#include "export/LabelPlacement.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

namespace {

// A ring a pixel and a half outside the ball's rim, so that the rim and the
// ring read as the double circle TikZ draws.
constexpr double RingRadius = 12;
constexpr double RingWidth = 1.2;
// What a label keeps clear of: the ring, and a pixel and a half around.
constexpr double MarkReach = RingRadius + RingWidth / 2;
constexpr double LabelClearance = 1.5;
constexpr int LabelPixelSize = 10;

QFont LabelFont()
{
    QFont font = SansFont(8);
    font.setPixelSize(LabelPixelSize);
    return font;
}

}  // namespace

void PaintEndMarks(QPainter& painter, const TBoardModel& model)
{
    // The weights' boxes as the drawing writes them: top-left at the link's
    // midpoint, in the board's font.
    const QFontMetrics weightMetrics(BoardFont());
    const TDrawnBoard drawn = DrawnBoardOf(model, MarkReach, [&](int a, int b) {
        const QString weight = QString::number(model.Weights[std::size_t(a)][std::size_t(b)]);
        return QRectF(WeightPlace(model.NodePos[a], model.NodePos[b]),
                      QSizeF(weightMetrics.horizontalAdvance(weight), weightMetrics.height()));
    });
    const QFont font = LabelFont();
    const QFontMetricsF labelMetrics(font);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    const auto size = [&](const QString& text) {
        return QSizeF(labelMetrics.horizontalAdvance(text), labelMetrics.height());
    };
    for (const TEndLabel& label : PlaceEndLabels(model, drawn, size, LabelClearance)) {
        painter.setPen(QPen(Qt::black, RingWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(model.NodePos[label.Node].X, model.NodePos[label.Node].Y), RingRadius, RingRadius);
        painter.drawText(label.Box, Qt::AlignCenter, label.Text);
    }
    painter.restore();
}
