// SPDX-License-Identifier: GPL-3.0-or-later
// Why a step or a label is wrong, said in Spanish from the checker's values.
#pragma once

#include "core/StepCheck.h"

#include <string>

// The rule a wrong settled node breaks, with its numbers, in lower case
// without a final stop: "2 ya está fijado". UTF-8.
std::string NodeReason(const TNodeMistake& mistake);

// The same for a wrong label: "por 3 se llega a 5 con 13 + 14 = 27, menos que 28".
std::string LabelReason(const TLabelMistake& mistake);
