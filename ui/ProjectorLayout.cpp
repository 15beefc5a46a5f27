// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ProjectorLayout.h"

#include "core/BoardModel.h"

#include <algorithm>
#include <map>

namespace {

// Shares of the screen's shorter side: 36, 22 and 16 pixels at 1080 lines.
constexpr int LargestShare = 30;
constexpr int ComfortableShare = 48;
constexpr int LegibleShare = 64;
// Below this no screen reads, whatever its size.
constexpr int SmallestText = 12;

}  // namespace

TProjectorText ProjectorText(QSize room)
{
    const int shorter = std::min(room.width(), room.height());
    const auto share = [&](int parts) { return std::max(shorter / parts, SmallestText); };
    return {share(LargestShare), share(ComfortableShare), share(LegibleShare)};
}

TProjectorLayout ProjectorLayout(QSize room, const TTableMeasure& tableAt, int gap)
{
    const bool wide = room.width() > room.height();
    std::map<int, QSize> measured;
    // The largest scale, 0 for none, that leaves the table at pixels its room
    // in the arrangement given.
    const auto scaleFor = [&](int pixels, bool beside) {
        auto [at, isNew] = measured.try_emplace(pixels);
        if (isNew)
            at->second = tableAt(pixels);
        const QSize table = at->second;
        if (beside ? table.height() > room.height() : table.width() > room.width())
            return 0;
        const int boardRoom = beside ? std::min(room.height(), room.width() - gap - table.width())
                                     : std::min(room.width(), room.height() - gap - table.height());
        return std::max(boardRoom / BoardSize, 0);
    };
    // The better arrangement at pixels: the larger board, the screen's own
    // shape on a tie (beside on a wide screen).
    const auto bestAt = [&](int pixels) {
        const int natural = scaleFor(pixels, wide);
        const int other = scaleFor(pixels, !wide);
        return other > natural ? TProjectorLayout{other, !wide, pixels} : TProjectorLayout{natural, wide, pixels};
    };

    const TProjectorText text = ProjectorText(room);
    const TProjectorLayout comfortable = bestAt(text.Comfortable);
    if (comfortable.Scale >= 1) {
        for (int pixels = text.Largest; pixels > text.Comfortable; --pixels) {
            const TProjectorLayout larger = bestAt(pixels);
            if (larger.Scale >= comfortable.Scale)
                return larger;
        }
        return comfortable;
    }
    for (int pixels = text.Comfortable - 1; pixels >= text.Legible; --pixels) {
        const TProjectorLayout smaller = bestAt(pixels);
        if (smaller.Scale >= 1)
            return smaller;
    }
    return {1, wide, text.Legible};
}
