// SPDX-License-Identifier: GPL-3.0-or-later
// The GraphML reader's inside: a document as read, and how it is told as a board story.
#pragma once

#include "core/BoardStory.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QXmlStreamReader>

#include <cstdint>
#include <optional>
#include <vector>

// Reading (GraphMLReader.cpp) keeps the document's keys, graph, nodes and
// edges and the order they came in; telling (GraphMLStory.cpp) gives them
// their meaning. Either may fail, leaving the line and the reason.
class TGraphMLParser {
public:
    explicit TGraphMLParser(const QByteArray& bytes)
        : Xml(bytes)
    {
    }

    // Reads the document into Keys, Graph, Nodes, Edges and Order.
    bool Read();
    // Makes story the board story they tell.
    bool Tell(TBoardStory& story);

    qint64 FaultLine = 0;
    QString Fault;

    // More edges are refused; earlier drawings past this many drawings in all
    // are left out. A board file never has so many; a hostile one would keep
    // the board drawing for minutes.
    static constexpr int MaxEdges = 5000;

private:
    // A piece of text from the file and the line it is on.
    struct TValue {
        QString Text;
        qint64 Line = 0;
    };

    // A value elements of one kind (node, edge, graph) may give, and its default.
    struct TField {
        QStringView Domain;
        QStringView Name;
        const TValue* Default = nullptr;
    };

    // A declared value: Name is its attr.name, For the kind of element it is for.
    struct TKey {
        QString For;
        QString Name;
        std::optional<TValue> Default;

        bool Applies(const TField& field) const;
    };

    struct TData {
        QString Key;
        TValue Value;
    };

    struct TCentre {
        double X = 0;
        double Y = 0;
    };

    struct TElement {
        qint64 Line = 0;
        std::vector<TData> Data;
    };

    struct TNode : TElement {
        QString Id;
        std::optional<TCentre> Geometry;  // yEd's
    };

    struct TEdge : TElement {
        QString Source;
        QString Target;
    };

    // A node, an edge or a datum of the graph, as the index of its list, in
    // the order the document gives them.
    struct TItem {
        enum class TKind : std::uint8_t { Node, Edge, GraphData };
        TKind Kind = TKind::Node;
        qsizetype Index = 0;
    };

    // A link as the document draws it: its ends as node numbers.
    struct TLink {
        int A = 0;
        int B = 0;
        std::optional<std::int32_t> Weight;  // none: the proposed one
    };

    static QString Quoted(QStringView text);

    bool Fail(qint64 line, const QString& reason)
    {
        FaultLine = line;
        Fault = reason;
        return false;
    }
    bool Fail(const QString& reason) { return Fail(Xml.lineNumber(), reason); }

    // Reading.
    bool Next();
    template <class TOnChild> bool ReadChildren(TOnChild&& onChild, QString* text = nullptr);
    bool Skip(std::optional<TCentre>* geometry = nullptr);
    bool ReadKey();
    bool ReadGraph();
    bool ReadNode();
    bool ReadEdge();
    bool ReadData(TElement& element, std::optional<TCentre>* geometry = nullptr);
    bool ReadGeometry(std::optional<TCentre>& geometry);
    QString Attribute(const char* name) const { return Xml.attributes().value(QLatin1StringView(name)).toString(); }
    bool IsGraphML(QStringView name) const { return Xml.name() == name && Xml.namespaceUri() == Namespace; }

    // Telling.
    // The field with the default of its key; of several, the later.
    TField Field(QStringView domain, QStringView name) const;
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
    bool NodeNumber(const TValue* value, const QString& which, int& number);

    QXmlStreamReader Xml;
    int Depth = 0;
    QString Namespace;  // the root's: GraphML elements are in it

    std::vector<TKey> Keys;
    QHash<QString, qsizetype> KeyIndex;
    std::optional<TElement> Graph;
    std::vector<TNode> Nodes;
    QHash<QString, int> NodeNumbers;
    std::vector<TEdge> Edges;
    std::vector<TItem> Order;
};
