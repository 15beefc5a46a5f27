// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/TikzPicture.h"

#include "export/LabelPlacement.h"

#include <QStringList>

#include <algorithm>
#include <set>

namespace {

// A node is as wide as the board's 20-pixel ball, 5 mm at this scale. The
// route's colour is the board's own blue, defined inside the picture so that
// the picture alone carries it.
const QString PictureStart
    = QStringLiteral("\\begin{tikzpicture}[\n"
                     "    nodo/.style={circle, draw, fill=black!10, minimum size=5mm, inner sep=0pt, font=\\small},\n"
                     "    extremo/.style={double, double distance=1pt},\n"
                     "    peso/.style={fill=white, inner sep=1pt, font=\\footnotesize},\n"
                     "    rotulo/.style={inner sep=1pt, font=\\scriptsize},\n"
                     "    ruta/.style={draw=azulruta, very thick},\n"
                     "    nodo ruta/.style={ruta, fill=azulruta!15}]\n"
                     "  \\definecolor{azulruta}{RGB}{0,0,202}\n");

// What the picture draws, measured in board pixels (a point is 40/28.45 of
// them) from the sizes TeX gives its fonts, with room for sans fonts a
// little wider: a node drawn double reaches 13 pixels from its centre; a
// weight's white box is 4.25 points a digit and 2 more wide and 9 points
// high; "inicio" and "fin" are about 3.2 points a letter and 6.2 high.
constexpr double PixelsPerPoint = TikzPixelsPerCm / (72 / 2.54);
constexpr double NodeReach = 13;
constexpr double DigitWidth = 4.25 * PixelsPerPoint;
constexpr double WeightMargin = 2 * PixelsPerPoint;
constexpr double WeightHeight = 9 * PixelsPerPoint;
constexpr double LetterWidth = 3.2 * PixelsPerPoint;
constexpr double LabelHeight = 6.2 * PixelsPerPoint;
// Kept clear around an "inicio" or "fin": a point, more than half of any line.
constexpr double LabelClearance = 1 * PixelsPerPoint;

QString Centimetres(double pixels) { return QString::number(pixels / TikzPixelsPerCm, 'f', 3); }

// TikZ's y grows upwards, the board's downwards.
QString TikzPoint(QPointF board)
{
    return QStringLiteral("(%1,%2)").arg(Centimetres(board.x()), Centimetres(BoardSize - board.y()));
}

QString NodeName(int n) { return QStringLiteral("n%1").arg(n); }

QString NodeLine(const TBoardModel& model, int n, bool onRoute)
{
    QStringList styles{QStringLiteral("nodo")};
    if (onRoute)
        styles << QStringLiteral("nodo ruta");
    if (n == model.StartNode || n == model.EndNode)
        styles << QStringLiteral("extremo");
    const TPoint at = model.NodePos[n];
    return QStringLiteral("  \\node[%1] (%2) at %3 {%4};\n")
        .arg(styles.join(QStringLiteral(", ")), NodeName(n), TikzPoint(QPointF(at.X, at.Y)))
        .arg(n);
}

// "inicio" beside the start and "fin" beside the end, each where the picture
// draws nothing else: clear of every node, line and weight, and of each other.
QString EndLabels(const TBoardModel& model)
{
    TDrawnBoard drawn = DrawnBoardOf(model, NodeReach, [&](int a, int b) {
        const TPoint from = model.NodePos[a];
        const TPoint to = model.NodePos[b];
        const QString weight = QString::number(model.Weights[std::size_t(a)][std::size_t(b)]);
        QRectF box(0, 0, weight.size() * DigitWidth + WeightMargin, WeightHeight);
        box.moveCenter(QPointF(from.X + to.X, from.Y + to.Y) / 2);
        return box;
    });
    QString labels;
    const auto size = [](const QString& text) { return QSizeF(text.size() * LetterWidth, LabelHeight); };
    for (const TEndLabel& label : PlaceEndLabels(model, std::move(drawn), size, LabelClearance))
        labels += QStringLiteral("  \\node[rotulo] at %1 {%2};\n").arg(TikzPoint(label.Box.center()), label.Text);
    return labels;
}

}  // namespace

QString TikzPicture(const TBoardModel& model, const TPathRec& route)
{
    std::set<int> routeNodes;
    std::set<TLinkEnds> routeLinks;
    for (int i = 1; i <= route.Count; ++i) {
        routeNodes.insert(route.Nodes[std::size_t(i)]);
        if (i > 1) {
            const int from = route.Nodes[std::size_t(i - 1)];
            const int to = route.Nodes[std::size_t(i)];
            routeLinks.insert({std::min(from, to), std::max(from, to)});
        }
    }

    QString picture = PictureStart;
    for (int n = 1; n <= model.NodeCount; ++n)
        picture += NodeLine(model, n, routeNodes.contains(n));
    // Every line before any weight, so that no line crosses a weight.
    const std::vector<TLinkEnds> links = model.Links();
    for (const auto& [a, b] : links) {
        const QString style = routeLinks.contains({a, b}) ? QStringLiteral("[ruta]") : QString();
        picture += QStringLiteral("  \\draw%1 (%2) -- (%3);\n").arg(style, NodeName(a), NodeName(b));
    }
    for (const auto& [a, b] : links) {
        picture += QStringLiteral("  \\path (%1) -- node[peso] {%2} (%3);\n")
                       .arg(NodeName(a))
                       .arg(model.Weights[std::size_t(a)][std::size_t(b)])
                       .arg(NodeName(b));
    }
    return picture + EndLabels(model) + QStringLiteral("\\end{tikzpicture}\n");
}

QString TikzDocument(const TBoardModel& model, const TPathRec& route)
{
    return QStringLiteral("% Tablero de Nodalia, dibujado con TikZ.\n"
                          "\\documentclass[a4paper]{article}\n"
                          "\\usepackage[utf8]{inputenc}\n"
                          "\\usepackage{tikz}\n"
                          "\\pagestyle{empty}\n"
                          "\\begin{document}\n"
                          "\\begin{center}\n")
           + TikzPicture(model, route)
           + QStringLiteral("\\end{center}\n"
                            "\\end{document}\n");
}
