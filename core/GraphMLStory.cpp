// SPDX-License-Identifier: GPL-3.0-or-later
// Telling a GraphML document as a board story: its values, its layout, its order.
#include "core/BoardGeometry.h"
#include "core/BoardModel.h"
#include "core/DecimalNumber.h"
#include "core/GraphML.h"
#include "core/GraphMLParser.h"
#include "core/TextPieces.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace {

// Nodes that need a layout go on a circle around the board's centre, far
// enough from its edges for the 20-pixel balls to show whole.
constexpr double LayoutRadius = BoardSize / 2 - BallWidth;

// A weight as an integer MinWeight..MaxWeight, possibly written as a float
// (NetworkX writes 12.0).
std::optional<std::int32_t> WholeWeight(std::string_view text)
{
    // A file may write the weight as an integer or a float: "12.0" equals its truncation and gives
    // 12, while "12.5" does not and gives nothing. The range is tested first, as a negated
    // condition so that a NaN would fail it too, and only a number inside it reaches the integer
    // conversion.
    const std::optional<double> number = ReadDecimal(text);
    if (!number || !(*number >= MinWeight && *number <= MaxWeight) || *number != std::trunc(*number))
        return std::nullopt;
    return std::int32_t(*number);
}

}  // namespace

bool TGraphMLParser::TKey::Applies(const TField& field) const
{
    // ReadKey stores "all" for a key without a "for", so such a key serves nodes, edges and the
    // graph alike.
    return Name == field.Name && (For == field.Domain || For == "all");
}

TGraphMLParser::TField TGraphMLParser::Field(std::string_view domain, std::string_view name) const
{
    // Default points into Keys, so a field holds only while Keys is left as Read filled it.
    TField field{domain, name, nullptr};
    for (const TKey& key : Keys) {
        if (key.Default && key.Applies(field))
            field.Default = &*key.Default;
    }
    return field;
}

bool TGraphMLParser::Gives(const TData& data, const TField& field) const
{
    // A datum whose key was never declared gives no field and is passed over without a fault.
    const auto key = KeyIndex.find(data.Key);
    return key != KeyIndex.end() && Keys[key->second].Applies(field);
}

const TGraphMLParser::TValue* TGraphMLParser::Value(const TElement& element, const TField& field) const
{
    // The default stands until a datum replaces it, so null comes back only when the element has
    // no such datum and no key declares a default.
    const TValue* value = field.Default;
    for (const TData& data : element.Data) {
        if (Gives(data, field))
            value = &data.Value;
    }
    return value;
}

bool TGraphMLParser::ReadCoordinate(const TValue& value, double& coordinate)
{
    // Also used by ReadGeometry while the document is being read. The fault takes the value's own
    // line because, by the time of telling, the XML reader has already reached the end.
    const std::optional<double> number = ReadDecimal(value.Text);
    if (!number)
        return Fail(value.Line, "la posición " + Quoted(value.Text) + " no es un número");
    coordinate = *number;
    return true;
}

int TGraphMLParser::NumberOf(std::string_view id) const
{
    const auto found = NodeNumbers.find(id);
    return found == NodeNumbers.end() ? NoNode : found->second;
}

// The node value names, or NoNode when there is no value or it is empty.
bool TGraphMLParser::NodeNumber(const TValue* value, std::string_view which, int& number)
{
    // Set before the early return, so that a missing or blank value succeeds with the pick left
    // unset.
    number = NoNode;
    const std::string_view id = value ? TrimBlanks(value->Text) : std::string_view();
    if (id.empty())
        return true;
    number = NumberOf(id);
    // value cannot be null here: a null one gave an empty id and returned above.
    if (number == NoNode)
        return Fail(value->Line, std::string(which) + " nombra un nodo que no existe: " + Quoted(id));
    return true;
}

bool TGraphMLParser::Centres(std::vector<TPoint>& centres)
{
    const TField fields[2] = {Field("node", "x"), Field("node", "y")};
    // Once set it stays set, since one node without a usable position sends all of them to the
    // circle. The loop still goes on, so a malformed coordinate in a later node is refused all the
    // same.
    bool layOut = false;
    for (const TNode& node : Nodes) {
        double at[2] = {};
        for (int i = 0; i < 2; ++i) {
            // Each coordinate is settled by itself: a node may take x from its data or the key's
            // default and y from yEd's geometry.
            if (const TValue* value = Value(node, fields[i])) {
                if (!ReadCoordinate(*value, at[i]))
                    return false;
            } else if (node.Geometry) {
                at[i] = i == 0 ? node.Geometry->X : node.Geometry->Y;
            } else {
                layOut = true;
            }
            at[i] = std::round(at[i]);
            // Tested after rounding, so -0.4 counts as 0 and stays on the board. The negated form
            // sends a NaN to the circle as well, and nothing out of range reaches the integer
            // conversion below.
            layOut = layOut || !(at[i] >= 0 && at[i] <= BoardSize - 1);
        }
        // The empty point only keeps one entry for each node, which the circle below counts and
        // overwrites.
        centres.push_back(layOut ? TPoint{} : TPoint{std::int32_t(at[0]), std::int32_t(at[1])});
    }
    if (!layOut)
        return true;
    // Node 1 at the top, then clockwise (Y grows downwards).
    const int count = int(centres.size());
    for (int i = 0; i < count; ++i) {
        // With four nodes, node 2 has i = 1 and a quarter turn: sine 1 and cosine 0 put it
        // straight to the right of the centre. count is not zero here, as only a node can set
        // layOut.
        const double angle = 2 * std::numbers::pi * i / count;
        centres[std::size_t(i)] = {BoardSize / 2 + std::int32_t(std::lround(LayoutRadius * std::sin(angle))),
                                   BoardSize / 2 - std::int32_t(std::lround(LayoutRadius * std::cos(angle)))};
    }
    return true;
}

bool TGraphMLParser::Links(std::vector<TLink>& links)
{
    const TField weightField = Field("edge", "weight");
    for (const TEdge& edge : Edges) {
        if (edge.Source.empty() || edge.Target.empty())
            return Fail(edge.Line, "el enlace no dice qué nodos une");
        const int a = NumberOf(edge.Source);
        const int b = NumberOf(edge.Target);
        if (a == NoNode || b == NoNode) {
            const std::string missing = Quoted(a == NoNode ? edge.Source : edge.Target);
            return Fail(edge.Line, "el enlace nombra un nodo que no existe: " + missing);
        }
        if (a == b)
            return Fail(edge.Line, "el enlace une el nodo " + Quoted(edge.Source) + " consigo mismo");
        TLink link{a, b, std::nullopt};
        if (const TValue* value = Value(edge, weightField)) {
            link.Weight = WholeWeight(value->Text);
            if (!link.Weight)
                return Fail(value->Line, "el peso " + Quoted(value->Text) + " no es un número entero de "
                                             + std::to_string(MinWeight) + " a " + std::to_string(MaxWeight));
        }
        // One link for each edge, in the same order, so that an Order index into Edges also finds
        // its link.
        links.push_back(link);
    }
    return true;
}

std::optional<TGraphMLParser::TLink> TGraphMLParser::EarlierDrawing(const TValue& value) const
{
    // Anything amiss gives nullopt rather than a fault, unlike an edge's weight. "n1 n2 7" is
    // nodes n1 and n2 with weight 7; an id with a blank inside splits into more words and cannot
    // be named.
    const std::vector<std::string_view> parts = BlankSeparatedWords(value.Text);
    if (parts.size() != 3)
        return std::nullopt;
    const int a = NumberOf(parts[0]);
    const int b = NumberOf(parts[1]);
    const std::optional<std::int32_t> weight = WholeWeight(parts[2]);
    if (a == NoNode || b == NoNode || a == b || !weight)
        return std::nullopt;
    return TLink{a, b, weight};
}

bool TGraphMLParser::Tell(TBoardStory& story)
{
    std::vector<TPoint> centres;
    std::vector<TLink> links;
    int start = NoNode;
    int end = NoNode;
    // Everything that can fail is checked before the board is drawn, so a refused document leaves
    // story untouched. Graph is dereferenced freely because Read fails without one.
    if (!Centres(centres) || !Links(links) || !NodeNumber(Value(*Graph, Field("graph", "start")), "el inicio", start)
        || !NodeNumber(Value(*Graph, Field("graph", "end")), "el final", end))
        return false;

    // An earlier drawing must come before its link's last edge, whose weight
    // is then the link's, as every other program reads it.
    std::map<TLinkEnds, std::size_t> lastEdgeAt;
    for (std::size_t i = 0; i < Order.size(); ++i) {
        if (Order[i].Kind == TItem::TKind::Edge) {
            const TLink& link = links[Order[i].Index];
            // The smaller number goes first, so edges 1-3 and 3-1 share an entry, and each later
            // edge overwrites the position of the one before.
            lastEdgeAt[std::minmax(link.A, link.B)] = i;
        }
    }

    TBoardModel board;
    // Nodes are placed in number order, so a link can be drawn once the count reaches its higher
    // end.
    const auto placed = [&board](const TLink& link) { return std::max(link.A, link.B) <= board.NodeCount; };
    const auto draw = [&board](const TLink& link) {
        const std::int32_t weight = link.Weight ? *link.Weight : board.ProposeWeight(link.A, link.B);
        board.Apply(TStoryStep::SetLink(link.A, link.B, weight));
    };
    // Edges naming a node the document gives later wait for it.
    std::vector<TLink> waiting;
    const TField earlierField = Field("graph", EarlierLinkName);
    // Every edge gets drawn, so all are counted beforehand and earlier drawings share what is
    // left: 4990 edges leave room for 10.
    std::size_t drawings = Edges.size();
    for (std::size_t i = 0; i < Order.size(); ++i) {
        const TItem item = Order[i];
        if (item.Kind == TItem::TKind::Node) {
            board.Apply(TStoryStep::PlaceNode(centres[item.Index]));
            // Stable, so links freed by the same node are drawn in document order. An edge 1-3
            // given before node 3 is drawn right after that node is placed.
            const auto ready = std::stable_partition(waiting.begin(), waiting.end(), placed);
            std::for_each(waiting.begin(), ready, draw);
            waiting.erase(waiting.begin(), ready);
        } else if (item.Kind == TItem::TKind::Edge) {
            if (placed(links[item.Index]))
                draw(links[item.Index]);
            else
                waiting.push_back(links[item.Index]);
        } else if (const TData& data = Graph->Data[item.Index]; Gives(data, earlierField)) {
            // Only the picture needs it, so one that does not fit is left out.
            const std::optional<TLink> link = EarlierDrawing(data.Value);
            // end() stands both for a datum that is no drawing and for a pair that has no edge.
            const auto last = link ? lastEdgeAt.find(std::minmax(link->A, link->B)) : lastEdgeAt.end();
            if (last != lastEdgeAt.end() && last->second > i && placed(*link)
                && drawings < std::size_t(MaxGraphEdges)) {
                draw(*link);
                ++drawings;
            }
        }
    }

    // Picked after the loop, when every node is on the board; no edge is left waiting either,
    // since Links found both ends of each.
    board.Apply(TStoryStep::PickStart(start));
    // The end follows new nodes only when it is the last node (on an empty
    // board, unset), as on a board drawn by hand.
    if (end != board.NodeCount)
        board.Apply(TStoryStep::FixEnd());
    // With five nodes, an end of 5 is picked without fixing, while an end of 3 is fixed first.
    board.Apply(TStoryStep::PickEnd(end));
    story = std::move(board.Story);
    return true;
}
