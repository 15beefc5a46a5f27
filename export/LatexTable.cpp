// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/LatexTable.h"

#include "core/LabelText.h"

#include <QStringList>

namespace {

// The label as students see it, typeset in plain ASCII.
QString Cell(const TNodeLabel& label)
{
    // Both symbols outside ASCII are replaced before any bold is added: a text of 7 (–) becomes 7
    // (--).
    const QString text = QString::fromStdString(LabelText(label))
                             .replace(QStringLiteral("∞"), QStringLiteral("$\\infty$"))
                             .replace(QStringLiteral("–"), QStringLiteral("--"));
    return label.Settled ? QStringLiteral("\\textbf{%1}").arg(text) : text;
}

// The escapes yield two backslashes, LaTeX's end of row, and then a line break.
QString Row(const QStringList& cells) { return cells.join(QStringLiteral(" & ")) + QStringLiteral(" \\\\\n"); }

}  // namespace

QString LatexTable(const std::vector<TSearchStep>& steps, int nodeCount)
{
    // The column count must match the cells of each row: 3 nodes give r|c|ccc, five columns for
    // step, settled node and three labels.
    QString table = QStringLiteral("\\begin{tabular}{r|c|%1}\n").arg(QString(nodeCount, QLatin1Char('c')));
    QStringList header{QStringLiteral("Paso"), QStringLiteral("Fijado")};
    for (int n = 1; n <= nodeCount; ++n)
        header << QString::number(n);
    table += Row(header) + QStringLiteral("\\hline\n");
    for (std::size_t row = 0; row < steps.size(); ++row) {
        QStringList cells{QString::number(row), QString::number(steps[row].Settled)};
        // Labels is indexed by node number from 1, so each step needs at least nodeCount + 1
        // entries.
        for (int n = 1; n <= nodeCount; ++n)
            cells << Cell(steps[row].Labels[std::size_t(n)]);
        table += Row(cells);
    }
    return table + QStringLiteral("\\end{tabular}\n");
}
