// SPDX-License-Identifier: GPL-3.0-or-later
// The GraphML reader's inside: a document as read, and how it is told as a board story.
#pragma once

#include "core/BoardStory.h"
#include "core/XmlReader.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reading (GraphMLReader.cpp) keeps the document's keys, graph, nodes and
// edges and the order they came in; telling (GraphMLStory.cpp) gives them
// their meaning. Either may fail, leaving the line and the reason.
class TGraphMLParser {
public:
    explicit TGraphMLParser(std::string_view bytes)
        : Xml(bytes)
    {
    }

    // Reads the document into Keys, Graph, Nodes, Edges and Order.
    bool Read();
    // Makes story the board story they tell.
    bool Tell(TBoardStory& story);

    std::size_t FaultLine = 0;
    std::string Fault;

private:
    // A piece of text from the file and the line it is on.
    struct TValue {
        std::string Text;
        std::size_t Line = 0;
    };

    // A value elements of one kind (node, edge, graph) may give, and its default.
    struct TField {
        std::string_view Domain;
        std::string_view Name;
        const TValue* Default = nullptr;
    };

    // A declared value: Name is its attr.name, For the kind of element it is for.
    struct TKey {
        std::string For;
        std::string Name;
        std::optional<TValue> Default;

        bool Applies(const TField& field) const;
    };

    struct TData {
        std::string Key;
        TValue Value;
    };

    struct TCentre {
        double X = 0;
        double Y = 0;
    };

    struct TElement {
        std::size_t Line = 0;
        std::vector<TData> Data;
    };

    struct TNode : TElement {
        std::string Id;
        std::optional<TCentre> Geometry;  // yEd's
    };

    struct TEdge : TElement {
        std::string Source;
        std::string Target;
    };

    // A node, an edge or a datum of the graph, as the index of its list, in
    // the order the document gives them.
    struct TItem {
        enum class TKind : std::uint8_t { Node, Edge, GraphData };
        TKind Kind = TKind::Node;
        std::size_t Index = 0;
    };

    // A link as the document draws it: its ends as node numbers.
    struct TLink {
        int A = 0;
        int B = 0;
        std::optional<std::int32_t> Weight;  // none: the proposed one
    };

    bool Fail(std::size_t line, std::string reason)
    {
        FaultLine = line;
        Fault = std::move(reason);
        return false;
    }
    bool Fail(std::string reason) { return Fail(Xml.Line(), std::move(reason)); }

    // Reading.
    bool Next();
    template <class TOnChild> bool ReadChildren(TOnChild&& onChild, std::string* text = nullptr);
    bool Skip(std::optional<TCentre>* geometry = nullptr);
    bool ReadKey();
    bool ReadGraph();
    bool ReadNode();
    bool ReadEdge();
    bool ReadData(TElement& element, std::optional<TCentre>* geometry = nullptr);
    bool ReadGeometry(std::optional<TCentre>& geometry);
    std::string Attribute(std::string_view name) const { return std::string(Xml.Attribute(name)); }
    bool IsGraphML(std::string_view name) const { return Xml.Name() == name && Xml.NamespaceUri() == Namespace; }

    // Telling.
    // The field with the default of its key; of several, the later.
    TField Field(std::string_view domain, std::string_view name) const;
    // Whether data gives field.
    bool Gives(const TData& data, const TField& field) const;
    // What element's data gives for field, else its default; of several, the later.
    const TValue* Value(const TElement& element, const TField& field) const;
    bool ReadCoordinate(const TValue& value, double& coordinate);
    // The nodes' centres: their own when all lie on the board, else on a circle.
    bool Centres(std::vector<TPoint>& centres);
    // The edges as links, in document order.
    bool Links(std::vector<TLink>& links);
    // An earlier drawing of a link, when value is one: "source target weight".
    std::optional<TLink> EarlierDrawing(const TValue& value) const;
    bool NodeNumber(const TValue* value, std::string_view which, int& number);
    int NumberOf(std::string_view id) const;

    TXmlReader Xml;
    std::string Namespace;  // the root's: GraphML elements are in it

    std::vector<TKey> Keys;
    std::map<std::string, std::size_t, std::less<>> KeyIndex;
    std::optional<TElement> Graph;
    std::vector<TNode> Nodes;
    std::map<std::string, int, std::less<>> NodeNumbers;
    std::vector<TEdge> Edges;
    std::vector<TItem> Order;
};
