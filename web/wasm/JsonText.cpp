// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/wasm/JsonText.h"

#include "core/LabelText.h"
#include "core/StepTexts.h"

#include <charconv>

namespace {

// Turns board, story and search data into JSON text by appending to one growing string. Listed
// writes the brackets and commas and hands each item to a callback; for objects the callback
// writes the braces, AppendField adds the integer fields, and AppendText quotes and escapes
// strings. The public functions differ in the items they pass and the fields they write. No state
// is kept between calls, and an empty list comes out as [].
void AppendInt(std::string& json, long long v)
{
    char digits[24];
    const auto [end, fault] = std::to_chars(digits, digits + sizeof digits, v);
    json.append(digits, end);
}

// Appends "name":v, with a comma before it unless it opens the object.
void AppendField(std::string& json, const char* name, long long v)
{
    // Reads the last character, so json must not be empty here; callers append '{' first.
    if (json.back() != '{')
        json += ',';
    json += '"';
    json += name;
    json += "\":";
    AppendInt(json, v);
}

void AppendText(std::string& json, const std::string& text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    json += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20) {
            json += "\\u00";
            json += Hex[byte >> 4];
            json += Hex[byte & 15];
        } else {
            json += c;
        }
    }
    json += '"';
}

template <typename T, typename F>
std::string Listed(const std::vector<T>& items, F append)
{
    std::string json = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            json += ',';
        append(json, items[i]);
    }
    return json + ']';
}

}  // namespace

std::string TextsJson(const std::vector<std::string>& texts) { return Listed(texts, AppendText); }

std::string IntsJson(const std::vector<int>& values)
{
    return Listed(values, [](std::string& json, int v) { AppendInt(json, v); });
}

std::string NodesJson(const TBoardModel& model)
{
    // Slot 0 is skipped because nodes count from 1: with NodeCount 3 this copies slots 1 to 3, so
    // NodePos needs at least NodeCount + 1 entries.
    std::vector<TPoint> nodes(model.NodePos.begin() + 1, model.NodePos.begin() + 1 + model.NodeCount);
    return Listed(nodes, [](std::string& json, TPoint p) {
        json += '{';
        AppendField(json, "x", p.X);
        AppendField(json, "y", p.Y);
        json += '}';
    });
}

std::string LinksJson(const TBoardModel& model)
{
    return Listed(model.Links(), [&model](std::string& json, const TLinkEnds& link) {
        json += '{';
        AppendField(json, "a", link.first);
        AppendField(json, "b", link.second);
        AppendField(json, "w", model.Weights[std::size_t(link.first)][std::size_t(link.second)]);
        json += '}';
    });
}

std::string StoryJson(const TBoardStory& story)
{
    return Listed(story, [](std::string& json, const TStoryStep& s) {
        json += '{';
        AppendField(json, "kind", int(s.Kind));
        AppendField(json, "x", s.At.X);
        AppendField(json, "y", s.At.Y);
        AppendField(json, "a", s.A);
        AppendField(json, "b", s.B);
        AppendField(json, "w", s.Weight);
        json += '}';
    });
}

std::string StepsJson(const std::vector<TSearchStep>& steps, int n)
{
    return Listed(steps, [n, &steps](std::string& json, const TSearchStep& step) {
        std::vector<std::string> cells;
        std::vector<int> dists;
        std::vector<int> vias;
        std::vector<int> settled;
        for (int i = 1; i <= n; ++i) {
            const TNodeLabel& label = step.Labels[std::size_t(i)];
            cells.push_back(LabelText(label));
            dists.push_back(label.Dist == NoLink ? -1 : label.Dist);
            vias.push_back(label.Via);
            settled.push_back(label.Settled ? 1 : 0);
        }
        json += '{';
        AppendField(json, "settled", step.Settled);
        // The step's index comes from its address, which works only because Listed passes
        // references into steps itself, not copies.
        AppendField(json, "line", int(AlgorithmLine(std::size_t(&step - steps.data()), step)));
        // Spelling out the first pair fixes the element type that the braced ones convert to. Each
        // key can start with a comma because settled and line are already written.
        for (const auto& [name, list] : {std::pair{"improved", &step.Improved}, {"dists", &dists}, {"vias", &vias},
                                         {"settledNodes", &settled}}) {
            json += ",\"";
            json += name;
            json += "\":";
            json += IntsJson(*list);
        }
        json += ",\"cells\":";
        json += TextsJson(cells);
        json += '}';
    });
}
