// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LabelText.h"

// Turns a distance or a whole node label into display text; a NoLink distance gives the infinity
// sign alone, without node or star.
std::string DistText(std::int32_t dist) { return dist == NoLink ? "∞" : std::to_string(dist); }

std::string LabelText(const TNodeLabel& label)
{
    if (label.Dist == NoLink)
        return DistText(label.Dist);
    const std::string via = label.Via == NoNode ? "–" : std::to_string(label.Via);
    return DistText(label.Dist) + " (" + via + ")" + (label.Settled ? " *" : "");
}
