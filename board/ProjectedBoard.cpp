// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/ProjectedBoard.h"

#include <cassert>

QImage ProjectedBoard(const QImage& picture, const TBoardModel& model, const std::optional<TStepMarks>& marks,
                      int scale)
{
    assert(scale >= 1);
    QImage marked = picture.convertToFormat(QImage::Format_RGB32);
    if (marks) {
        QPainter painter(&marked);
        PaintStepMarks(painter, model, *marks);
    }
    // Qt::FastTransformation takes the nearest pixel, which at a whole factor
    // repeats each one into a square.
    return marked.scaled(marked.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}
