// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ProjectorLayout.h"

#include "core/BoardModel.h"

#include <algorithm>

namespace {

// A 1080-line screen gets 30-pixel text. Projected, every screen fills the
// same wall, so the text keeps its share of the screen's height; only a
// window far smaller than any screen meets the floor.
constexpr int LinesOfText = 36;
constexpr int SmallestText = 14;

}  // namespace

TProjectorLayout ProjectorLayout(QSize room, QSize tableMinimum, int gap)
{
    const bool beside = room.width() > room.height();
    // Along the row (or column) the board shares with the table, and across it.
    const int along = beside ? room.width() : room.height();
    const int across = beside ? room.height() : room.width();
    const int tableAlong = beside ? tableMinimum.width() : tableMinimum.height();
    const int boardRoom = std::min(across, along - gap - tableAlong);
    return {std::max(boardRoom / BoardSize, 1), beside};
}

int ProjectorTextPixels(QSize room)
{
    return std::max(std::min(room.width(), room.height()) / LinesOfText, SmallestText);
}
