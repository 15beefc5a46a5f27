// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ProjectorLayout.h"

#include "core/BoardModel.h"

#include <algorithm>
#include <optional>

namespace {

// Shares of the screen's shorter side: 36, 22 and 16 pixels at 1080 lines.
constexpr int LargestShare = 30;
constexpr int ComfortableShare = 48;
constexpr int LegibleShare = 64;
// Below this no screen reads, whatever its size.
constexpr int SmallestText = 12;
// The board's font, 8 points at 96 dpi, as the board draws it at its own size.
constexpr int BoardOwnTextPixels = 11;

}  // namespace

TProjectorText ProjectorText(QSize room)
{
    const int shorter = std::min(room.width(), room.height());
    const auto share = [&](int parts) { return std::max(shorter / parts, SmallestText); };
    return {share(LargestShare), share(ComfortableShare), share(LegibleShare)};
}

int BoardTextPixels(int board) { return board * BoardOwnTextPixels / BoardSize; }

TProjectorLayout ProjectorLayout(QSize room, const TTableMeasure& tableAt, int gap)
{
    const bool wide = room.width() > room.height();
    const TProjectorText text = ProjectorText(room);
    std::optional<TProjectorLayout> best;
    int bestRead = 0;
    for (int pixels = text.Largest; pixels >= text.Legible; --pixels) {
        const QSize table = tableAt(pixels);
        for (const bool beside : {wide, !wide}) {
            if (beside ? table.height() > room.height() : table.width() > room.width())
                continue;
            const int board = beside ? std::min(room.height(), room.width() - gap - table.width())
                                     : std::min(room.width(), room.height() - gap - table.height());
            if (board < 1)
                continue;
            const int read = std::min(pixels, BoardTextPixels(board));
            if (!best || read > bestRead || (read == bestRead && board > best->Board)) {
                best = TProjectorLayout{board, beside, pixels};
                bestRead = read;
            }
        }
    }
    // Else, or when the board would read less, the table at Legible scrolls
    // beside a board whose numbers are as large, as far as room allows.
    const int legibleBoard = (text.Legible * BoardSize + BoardOwnTextPixels - 1) / BoardOwnTextPixels;
    const TProjectorLayout scrolling{std::min({legibleBoard, room.width(), room.height()}), wide, text.Legible};
    if (!best || std::min(text.Legible, BoardTextPixels(scrolling.Board)) > bestRead)
        return scrolling;
    return *best;
}
