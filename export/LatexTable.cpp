// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/LatexTable.h"

#include <QStringList>

namespace {

// Narrower than LaTeX's 6pt, so that ten nodes fit an article's text width;
// the cells stay apart by twice this.
const QString ColumnSeparation = QStringLiteral("3pt");

// In math mode, so that the node before and the star are set small beside
// the distance, one above the other, with the document's own fonts.
QString Cell(const TNodeLabel& label)
{
    if (label.Dist == NoLink)
        return QStringLiteral("$\\infty$");
    const QString via = label.Via == NoNode ? QStringLiteral("-") : QString::number(label.Via);
    if (label.Settled)
        return QStringLiteral("$\\mathbf{%1}^{*}_{\\mathbf{%2}}$").arg(label.Dist).arg(via);
    return QStringLiteral("$%1_{%2}$").arg(label.Dist).arg(via);
}

QString Row(const QStringList& cells) { return cells.join(QStringLiteral(" & ")) + QStringLiteral(" \\\\\n"); }

}  // namespace

QString LatexTable(const std::vector<TSearchStep>& steps, int nodeCount)
{
    QString table = QStringLiteral("{\\setlength{\\tabcolsep}{%1}%\n\\begin{tabular}{r|r|%2}\n")
                        .arg(ColumnSeparation, QString(nodeCount, QLatin1Char('c')));
    QStringList header{QStringLiteral("Paso"), QStringLiteral("Fijado")};
    for (int n = 1; n <= nodeCount; ++n)
        header << QString::number(n);
    table += Row(header) + QStringLiteral("\\hline\n");
    for (std::size_t row = 0; row < steps.size(); ++row) {
        QStringList cells{QString::number(row), QString::number(steps[row].Settled)};
        for (int n = 1; n <= nodeCount; ++n)
            cells << Cell(steps[row].Labels[std::size_t(n)]);
        table += Row(cells);
    }
    return table + QStringLiteral("\\end{tabular}}\n");
}
