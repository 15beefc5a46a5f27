// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/TikzPicture.h"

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
                     "    ruta/.style={draw=azulruta, very thick},\n"
                     "    nodo ruta/.style={ruta, fill=azulruta!15}]\n"
                     "  \\definecolor{azulruta}{RGB}{0,0,202}\n");

QString Centimetres(int pixels) { return QString::number(double(pixels) / TikzPixelsPerCm, 'f', 3); }

QString NodeName(int n) { return QStringLiteral("n%1").arg(n); }

QString NodeLine(const TBoardModel& model, int n, bool onRoute)
{
    QStringList styles{QStringLiteral("nodo")};
    if (onRoute)
        styles << QStringLiteral("nodo ruta");
    QStringList labels;
    if (n == model.StartNode)
        labels << QStringLiteral("inicio");
    if (n == model.EndNode)
        labels << QStringLiteral("fin");
    if (!labels.isEmpty())
        styles << QStringLiteral("extremo")
               << QStringLiteral("label={[font=\\scriptsize]above:%1}").arg(labels.join(QStringLiteral(", ")));
    const TPoint at = model.NodePos[n];
    return QStringLiteral("  \\node[%1] (%2) at (%3,%4) {%5};\n")
        .arg(styles.join(QStringLiteral(", ")), NodeName(n), Centimetres(at.X), Centimetres(BoardSize - at.Y))
        .arg(n);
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
    for (const auto& [a, b] : model.Links()) {
        const QString style = routeLinks.contains({a, b}) ? QStringLiteral("[ruta]") : QString();
        picture += QStringLiteral("  \\draw%1 (%2) -- node[peso] {%3} (%4);\n")
                       .arg(style, NodeName(a))
                       .arg(model.Weights[std::size_t(a)][std::size_t(b)])
                       .arg(NodeName(b));
    }
    return picture + QStringLiteral("\\end{tikzpicture}\n");
}

QString TikzDocument(const TBoardModel& model, const TPathRec& route)
{
    return QStringLiteral("% Tablero de Nodalia, dibujado con TikZ.\n"
                          "\\documentclass{article}\n"
                          "\\usepackage[utf8]{inputenc}\n"
                          "\\usepackage{tikz}\n"
                          "\\pagestyle{empty}\n"
                          "\\begin{document}\n"
                          "\\begin{center}\n")
           + TikzPicture(model, route)
           + QStringLiteral("\\end{center}\n"
                            "\\end{document}\n");
}
