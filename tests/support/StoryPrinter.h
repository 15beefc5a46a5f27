// SPDX-License-Identifier: GPL-3.0-or-later
// Story steps as GoogleTest prints them in failures.
#pragma once

#include "core/BoardStory.h"

#include <ostream>

// Writes a step as a short phrase holding just the fields its kind uses, so a link of 1 and 2
// weighing 7 reads "link 1-2 = 7". GoogleTest finds PrintTo through the argument's type, so it
// must stay in that type's namespace.
inline void PrintTo(const TStoryStep& step, std::ostream* out)
{
    switch (step.Kind) {
    case TStoryStep::TKind::PlaceNode:
        *out << "node at (" << step.At.X << "," << step.At.Y << ")";
        break;
    case TStoryStep::TKind::SetLink:
        *out << "link " << step.A << "-" << step.B << " = " << step.Weight;
        break;
    case TStoryStep::TKind::PickStart:
        *out << "start " << step.A;
        break;
    case TStoryStep::TKind::PickEnd:
        *out << "end " << step.A;
        break;
    case TStoryStep::TKind::FixEnd:
        *out << "end fixed";
        break;
    }
}
