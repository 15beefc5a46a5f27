// SPDX-License-Identifier: GPL-3.0-or-later
// Telling a GraphML document as a board story: its values, its layout, its order.
#include "core/BoardModel.h"
#include "io/GraphMLParser.h"
#include "io/GraphMLReader.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace {

// Nodes that need a layout go on a circle around the board's centre, far
// enough from its edges for the 20-pixel balls to show whole.
constexpr int BallSize = 20;
constexpr double LayoutRadius = BoardSize / 2 - BallSize;

// A weight as an integer MinWeight..MaxWeight, possibly written as a float
// (NetworkX writes 12.0).
std::optional<std::int32_t> WholeWeight(const QString& text)
{
    // A NaN fails the negated range test, and a fraction differs from its truncation: within the
    // range, "12.0" gives 12 and "12.5" gives nothing.
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    if (!ok || !(number >= MinWeight && number <= MaxWeight) || number != std::trunc(number))
        return std::nullopt;
    return std::int32_t(number);
}

}  // namespace

bool TGraphMLParser::TKey::Applies(const TField& field) const
{
    // A key declared for "all" serves nodes, edges and the graph alike.
    return Name == field.Name && (For == field.Domain || For == u"all");
}

TGraphMLParser::TField TGraphMLParser::Field(QStringView domain, QStringView name) const
{
    // Default points into Keys, so the field holds only while Keys is left unchanged. A later key
    // without a default does not cancel an earlier one's.
    TField field{domain, name, nullptr};
    for (const TKey& key : Keys) {
        if (key.Default && key.Applies(field))
            field.Default = &*key.Default;
    }
    return field;
}

bool TGraphMLParser::Gives(const TData& data, const TField& field) const
{
    // Data naming an undeclared key gives no field and is passed over without a fault.
    const auto key = KeyIndex.constFind(data.Key);
    return key != KeyIndex.cend() && Keys[*key].Applies(field);
}

const TGraphMLParser::TValue* TGraphMLParser::Value(const TElement& element, const TField& field) const
{
    // Starting from the default means null comes back only when neither the element nor a key has
    // a value. The pointer belongs to the element or to Keys.
    const TValue* value = field.Default;
    for (const TData& data : element.Data) {
        if (Gives(data, field))
            value = &data.Value;
    }
    return value;
}

bool TGraphMLParser::ReadCoordinate(const TValue& value, double& coordinate)
{
    bool ok = false;
    coordinate = value.Text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(coordinate))
        return Fail(value.Line, QStringLiteral("la posición %1 no es un número").arg(Quoted(value.Text)));
    return true;
}

// The node value names, or NoNode when there is no value or it is empty.
bool TGraphMLParser::NodeNumber(const TValue* value, const QString& which, int& number)
{
    // A missing or blank value succeeds with NoNode; only an id that matches no node is a fault.
    number = NoNode;
    const QString id = value ? value->Text.trimmed() : QString();
    if (id.isEmpty())
        return true;
    number = NodeNumbers.value(id, NoNode);
    if (number == NoNode)
        return Fail(value->Line, QStringLiteral("%1 nombra un nodo que no existe: %2").arg(which, Quoted(id)));
    return true;
}

// One node without a place, or off the board, sends all of them to the circle. The loop still goes
// on through the rest, so a coordinate that is not a number fails the reading either way.
bool TGraphMLParser::Centres(std::vector<TPoint>& centres)
{
    const TField fields[2] = {Field(u"node", u"x"), Field(u"node", u"y")};
    bool layOut = false;
    for (const TNode& node : Nodes) {
        double at[2] = {};
        for (int i = 0; i < 2; ++i) {
            if (const TValue* value = Value(node, fields[i])) {
                if (!ReadCoordinate(*value, at[i]))
                    return false;
            } else if (node.Geometry) {
                // Each coordinate falls back on its own: x may come from the data and y from the
                // geometry.
                at[i] = i == 0 ? node.Geometry->X : node.Geometry->Y;
            } else {
                layOut = true;
            }
            // Rounded before the range test, so -0.4 counts as 0 and stays on the board, while
            // BoardSize - 0.5 becomes BoardSize and does not.
            at[i] = std::round(at[i]);
            layOut = layOut || !(at[i] >= 0 && at[i] <= BoardSize - 1);
        }
        // Once a layout is needed only the number of centres matters. The placeholder also keeps a
        // value outside the range from being cast to an integer.
        centres.push_back(layOut ? TPoint{} : TPoint{std::int32_t(at[0]), std::int32_t(at[1])});
    }
    if (!layOut)
        return true;
    // Node 1 at the top, then clockwise (Y grows downwards).
    const int count = int(centres.size());
    // With four nodes, i = 0 has sine 0 and cosine 1, straight above the centre; i = 1 has sine 1
    // and cosine 0, to its right. An empty graph has returned already, so count is not zero.
    for (int i = 0; i < count; ++i) {
        const double angle = 2 * std::numbers::pi * i / count;
        centres[i] = {BoardSize / 2 + std::int32_t(std::lround(LayoutRadius * std::sin(angle))),
                      BoardSize / 2 - std::int32_t(std::lround(LayoutRadius * std::cos(angle)))};
    }
    return true;
}

bool TGraphMLParser::Links(std::vector<TLink>& links)
{
    const TField weightField = Field(u"edge", u"weight");
    for (const TEdge& edge : Edges) {
        // Tested before the lookup, so an edge lacking an end is told apart from one naming an
        // unknown node.
        if (edge.Source.isEmpty() || edge.Target.isEmpty())
            return Fail(edge.Line, QStringLiteral("el enlace no dice qué nodos une"));
        const int a = NodeNumbers.value(edge.Source, NoNode);
        const int b = NodeNumbers.value(edge.Target, NoNode);
        if (a == NoNode || b == NoNode) {
            const QString missing = Quoted(a == NoNode ? edge.Source : edge.Target);
            return Fail(edge.Line, QStringLiteral("el enlace nombra un nodo que no existe: %1").arg(missing));
        }
        if (a == b)
            return Fail(edge.Line, QStringLiteral("el enlace une el nodo %1 consigo mismo").arg(Quoted(edge.Source)));
        TLink link{a, b, std::nullopt};
        // The value may be the key's default. With neither, Weight stays empty and the board
        // proposes one when Tell draws the link.
        if (const TValue* value = Value(edge, weightField)) {
            link.Weight = WholeWeight(value->Text);
            if (!link.Weight)
                return Fail(value->Line,
                            QStringLiteral("el peso %1 no es un número entero de %2 a %3")
                                .arg(Quoted(value->Text), QString::number(MinWeight), QString::number(MaxWeight)));
        }
        // Every edge adds exactly one link or the whole reading fails, so links[i] belongs to
        // Edges[i]; Tell indexes links by the edge numbers in Order.
        links.push_back(link);
    }
    return true;
}

std::optional<TGraphMLParser::TLink> TGraphMLParser::EarlierDrawing(const TValue& value) const
{
    // Runs of white space count as one, so "  a   b 12 " gives three parts. An id that itself
    // holds a space cannot be read back from this form.
    const QStringList parts = value.Text.simplified().split(u' ');
    if (parts.size() != 3)
        return std::nullopt;
    const int a = NodeNumbers.value(parts[0], NoNode);
    const int b = NodeNumbers.value(parts[1], NoNode);
    const std::optional<std::int32_t> weight = WholeWeight(parts[2]);
    // Nothing here is a fault: whatever does not name two different known nodes and a valid weight
    // is just no drawing.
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
    // Everything that can fail is done before the board is built. Graph must hold a value by now,
    // so Tell needs a Read that succeeded.
    if (!Centres(centres) || !Links(links)
        || !NodeNumber(Value(*Graph, Field(u"graph", u"start")), QStringLiteral("el inicio"), start)
        || !NodeNumber(Value(*Graph, Field(u"graph", u"end")), QStringLiteral("el final"), end))
        return false;

    // An earlier drawing must come before its link's last edge, whose weight
    // is then the link's, as every other program reads it.
    std::map<TLinkEnds, std::size_t> lastEdgeAt;
    for (std::size_t i = 0; i < Order.size(); ++i) {
        if (Order[i].Kind == TItem::TKind::Edge) {
            // minmax puts the ends in order, so 2-1 and 1-2 share one entry; a later edge
            // overwrites the position of an earlier one.
            const TLink& link = links[Order[i].Index];
            lastEdgeAt[std::minmax(link.A, link.B)] = i;
        }
    }

    TBoardModel board;
    // Nodes are placed in number order, so a link can be drawn once the higher of its two ends is
    // on the board.
    const auto placed = [&board](const TLink& link) { return std::max(link.A, link.B) <= board.NodeCount; };
    const auto draw = [&board](const TLink& link) {
        const std::int32_t weight = link.Weight ? *link.Weight : board.ProposeWeight(link.A, link.B);
        board.Apply(TStoryStep::SetLink(link.A, link.B, weight));
    };
    // Edges naming a node the document gives later wait for it.
    std::vector<TLink> waiting;
    const TField earlierField = Field(u"graph", EarlierLinkName);
    // Every edge has its room set aside from the start: with 4990 edges, at most 10 earlier
    // drawings are taken.
    std::size_t drawings = Edges.size();
    for (std::size_t i = 0; i < Order.size(); ++i) {
        const TItem item = Order[i];
        if (item.Kind == TItem::TKind::Node) {
            board.Apply(TStoryStep::PlaceNode(centres[item.Index]));
            // The partition is stable so that links freed by the same node are drawn in document
            // order. An edge 1-3 given before node 3 is drawn right after it.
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
            const auto last = link ? lastEdgeAt.find(std::minmax(link->A, link->B)) : lastEdgeAt.end();
            // If the link's last edge is item 5, a drawing at item 3 is kept and one at item 7 is
            // left out, since it would replace the final weight.
            if (last != lastEdgeAt.end() && last->second > i && placed(*link) && drawings < std::size_t(MaxEdges)) {
                draw(*link);
                ++drawings;
            }
        }
    }

    // The picks wait until every node is placed, since start and end may name any of them.
    board.Apply(TStoryStep::PickStart(start));
    // The end follows new nodes only when it is the last node (on an empty
    // board, unset), as on a board drawn by hand.
    if (end != board.NodeCount)
        board.Apply(TStoryStep::FixEnd());
    board.Apply(TStoryStep::PickEnd(end));
    // The only write to story: a failed Tell leaves the caller's as it was.
    story = std::move(board.Story);
    return true;
}
