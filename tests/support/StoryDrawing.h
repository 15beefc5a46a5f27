// SPDX-License-Identifier: GPL-3.0-or-later
// What of a board's story paints its picture.
#pragma once

#include "core/BoardStory.h"

#include <algorithm>
#include <iterator>

// The nodes placed and the links drawn, in their order: the board is painted
// from these alone.
inline TBoardStory DrawingOf(const TBoardStory& story)
{
    TBoardStory drawing;
    std::copy_if(story.begin(), story.end(), std::back_inserter(drawing), [](const TStoryStep& step) {
        return step.Kind == TStoryStep::TKind::PlaceNode || step.Kind == TStoryStep::TKind::SetLink;
    });
    return drawing;
}
