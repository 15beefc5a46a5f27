// SPDX-License-Identifier: GPL-3.0-or-later
// Core values handed to the page as plain JavaScript arrays and objects.
#pragma once

#include "core/StepTrace.h"

#include <emscripten/val.h>

#include <string>
#include <vector>

inline emscripten::val IntArray(const std::vector<int>& values)
{
    emscripten::val array = emscripten::val::array();
    for (int v : values)
        array.call<void>("push", v);
    return array;
}

inline emscripten::val TextArray(const std::vector<std::string>& texts)
{
    emscripten::val array = emscripten::val::array();
    for (const std::string& text : texts)
        array.call<void>("push", text);
    return array;
}

// One step as the page shows it: the node it settled, the nodes it improved,
// and nodes 1..n's labels, as written (LabelText) and as values.
emscripten::val StepValue(const TSearchStep& step, int n);
