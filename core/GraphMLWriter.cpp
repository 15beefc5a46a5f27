// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the board as GraphML, line by line, byte for byte as the desktop always has.
#include "core/GraphML.h"

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Every value written is a node id or a whole number, and every name is
// fixed, so nothing needs escaping.
std::string NodeId(int n) { return "n" + std::to_string(n); }

// A key whose id is its attr.name, as other tools match keys by the name.
std::string KeyLine(std::string_view domain, std::string_view name, std::string_view type)
{
    std::string line = "    <key id=\"";
    line.append(name).append("\" for=\"").append(domain).append("\" attr.name=\"").append(name);
    line.append("\" attr.type=\"").append(type).append("\"/>\n");
    return line;
}

std::string DataLine(std::string_view indent, std::string_view key, std::string_view value)
{
    std::string line(indent);
    line.append("<data key=\"").append(key).append("\">").append(value).append("</data>\n");
    return line;
}

}  // namespace

std::string WriteGraphML(const TBoardModel& model)
{
    // Of the drawings of each linked pair, the last is the pair's one edge;
    // the ones before it only the picture needs.
    const TBoardStory& story = model.Story;
    std::vector<bool> lastDrawing(story.size(), false);
    std::set<TLinkEnds> drawnLater;
    bool drawnAgain = false;
    for (std::size_t i = story.size(); i-- > 0;) {
        if (story[i].Kind != TStoryStep::TKind::SetLink)
            continue;
        lastDrawing[i] = drawnLater.insert(std::minmax(story[i].A, story[i].B)).second;
        drawnAgain = drawnAgain || !lastDrawing[i];
    }

    std::string graph;
    constexpr std::string_view InGraph = "        ";
    constexpr std::string_view InElement = "            ";
    if (model.StartNode != NoNode)
        graph += DataLine(InGraph, "start", NodeId(model.StartNode));
    if (model.EndNode != NoNode)
        graph += DataLine(InGraph, "end", NodeId(model.EndNode));
    int placed = 0;
    for (std::size_t i = 0; i < story.size(); ++i) {
        const TStoryStep& step = story[i];
        if (step.Kind == TStoryStep::TKind::PlaceNode) {
            graph.append(InGraph).append("<node id=\"").append(NodeId(++placed)).append("\">\n");
            graph += DataLine(InElement, "x", std::to_string(step.At.X));
            graph += DataLine(InElement, "y", std::to_string(step.At.Y));
            graph.append(InGraph).append("</node>\n");
        } else if (step.Kind == TStoryStep::TKind::SetLink && lastDrawing[i]) {
            graph.append(InGraph).append("<edge source=\"").append(NodeId(step.A));
            graph.append("\" target=\"").append(NodeId(step.B)).append("\">\n");
            graph += DataLine(InElement, "weight", std::to_string(step.Weight));
            graph.append(InGraph).append("</edge>\n");
        } else if (step.Kind == TStoryStep::TKind::SetLink) {
            graph += DataLine(InGraph, EarlierLinkName,
                              NodeId(step.A) + " " + NodeId(step.B) + " " + std::to_string(step.Weight));
        }
    }

    std::string document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\" "
                           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                           "xsi:schemaLocation=\"http://graphml.graphdrawing.org/xmlns "
                           "http://graphml.graphdrawing.org/xmlns/1.0/graphml.xsd\">\n";
    document += KeyLine("node", "x", "int");
    document += KeyLine("node", "y", "int");
    document += KeyLine("edge", "weight", "int");
    document += KeyLine("graph", "start", "string");
    document += KeyLine("graph", "end", "string");
    if (drawnAgain)
        document += KeyLine("graph", EarlierLinkName, "string");
    // A graph with nothing in it is an empty element.
    constexpr std::string_view GraphTag = "    <graph id=\"G\" edgedefault=\"undirected\"";
    if (graph.empty())
        document.append(GraphTag).append("/>\n");
    else
        document.append(GraphTag).append(">\n").append(graph).append("    </graph>\n");
    document += "</graphml>\n";
    return document;
}
