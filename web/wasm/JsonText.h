// SPDX-License-Identifier: GPL-3.0-or-later
// Core values handed to the page as JSON text: one string crosses into
// JavaScript instead of a call per value, which costs more than the search.
#pragma once

#include "core/BoardModel.h"
#include "core/StepTrace.h"

#include <string>
#include <vector>

// [{"x":…,"y":…}] for nodes 1..n of model.
std::string NodesJson(const TBoardModel& model);
// [{"a":…,"b":…,"w":…}] in the order the links were first made.
std::string LinksJson(const TBoardModel& model);
// [{"kind":…,"x":…,"y":…,"a":…,"b":…,"w":…}], the story's steps in order.
std::string StoryJson(const TBoardStory& story);
// [{"settled":…,"line":…,"improved":[…],"cells":[…],"dists":[…],"vias":[…],"settledNodes":[…]}]:
// each step's settled node, the line of the algorithm it stands on, the nodes
// it improved, and nodes 1..n's labels as written (LabelText) and as values
// (dist -1 for ∞).
std::string StepsJson(const std::vector<TSearchStep>& steps, int n);
// ["…", …] for texts of UTF-8.
std::string TextsJson(const std::vector<std::string>& texts);
std::string IntsJson(const std::vector<int>& values);
