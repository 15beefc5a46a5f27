// SPDX-License-Identifier: GPL-3.0-or-later
// A labelling table read back from a PDF, checked against the steps it shows.
#pragma once

#include "core/StepTrace.h"
#include "tests/support/DocumentTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

using TPdfRows = std::vector<std::vector<TPdfRun>>;

// The step window's cell for label, spelled out here rather than taken from
// the program: "∞", or "d (p)" with "–" for the start, and " *" once settled.
inline QString ExpectedCell(const TNodeLabel& label)
{
    if (label.Dist == NoLink)
        return QStringLiteral("∞");
    const QString via = label.Via == NoNode ? QStringLiteral("–") : QString::number(label.Via);
    return QStringLiteral("%1 (%2)%3").arg(label.Dist).arg(via, label.Settled ? QStringLiteral(" *") : QString());
}

// The header of a table of nodes firstNode..lastNode: "Paso", "Fijado", the
// node numbers.
inline QStringList HeaderCells(int firstNode, int lastNode)
{
    QStringList cells{QStringLiteral("Paso"), QStringLiteral("Fijado")};
    for (int n = firstNode; n <= lastNode; ++n)
        cells << QString::number(n);
    return cells;
}

// The texts of a row's cells, left to right.
template <typename TCell> QStringList CellTexts(const std::vector<TCell>& row)
{
    QStringList texts;
    for (const TCell& cell : row)
        texts << cell.Text;
    return texts;
}

// The index of the table's header row, the first beginning with "Paso";
// rows.size() when there is none.
inline std::size_t HeaderRowOf(const TPdfRows& rows)
{
    const auto header = std::find_if(rows.begin(), rows.end(), [](const std::vector<TPdfRun>& row) {
        return !row.empty() && row.front().Text == QLatin1String("Paso");
    });
    return std::size_t(header - rows.begin());
}

// rows from header on: "Paso", "Fijado" and the node numbers, then a row per
// step with its number, the node it settles and every node's cell, bold
// exactly where settled. A blank table has the step numbers alone. A table
// spread over pages shows nodes firstNode..lastNode of nodeCount on each.
inline void ExpectLabelTable(const TPdfRows& rows, std::size_t header, const std::vector<TSearchStep>& steps,
                             int nodeCount, bool filled, int firstNode = 1, int lastNode = 0)
{
    if (lastNode == 0)
        lastNode = nodeCount;
    ASSERT_GE(rows.size(), header + steps.size() + 1);
    EXPECT_EQ(CellTexts(rows[header]), HeaderCells(firstNode, lastNode));
    for (std::size_t s = 0; s < steps.size(); ++s) {
        SCOPED_TRACE(testing::Message() << "step " << s);
        const std::vector<TPdfRun>& row = rows[header + 1 + s];
        ASSERT_EQ(row.size(), filled ? std::size_t(lastNode - firstNode + 3) : 1U);
        EXPECT_EQ(row[0].Text, QString::number(s));
        if (!filled)
            continue;
        EXPECT_EQ(row[1].Text, QString::number(steps[s].Settled));
        for (int n = firstNode; n <= lastNode; ++n) {
            const TNodeLabel& label = steps[s].Labels[std::size_t(n)];
            const TPdfRun& cell = row[std::size_t(n - firstNode + 2)];
            EXPECT_EQ(cell.Text, ExpectedCell(label)) << "node " << n;
            EXPECT_EQ(cell.Bold, label.Settled) << "node " << n;
        }
    }
}

// A cell of the compact LaTeX table as a page shows it: the distance (or
// "∞"), the smaller text beside it below and above, and whether the
// distance is bold.
struct TCompactCell {
    QString Text;
    QString Below;
    QString Above;
    bool Bold = false;
};

// The rows of a compact table on a page, read from its words: the words
// that begin where another ends are set beside it, the rest are the cells,
// in rows top to bottom. pdftotext makes one word of a star above and a sign
// below set in the same font; its star is taken as above, the rest below.
inline std::vector<std::vector<TCompactCell>> CompactTableRows(const std::vector<TPdfWord>& words,
                                                               const std::vector<QRectF>& boldBoxes)
{
    const auto besideOf = [&](const TPdfWord& small, const TPdfWord& word) {
        return &small != &word && std::abs(small.Box.left() - word.Box.right()) < 0.6
               && small.Box.top() < word.Box.bottom() && small.Box.bottom() > word.Box.top();
    };
    const auto isBeside = [&](const TPdfWord& small) {
        return std::any_of(words.begin(), words.end(), [&](const TPdfWord& word) { return besideOf(small, word); });
    };
    std::vector<const TPdfWord*> cells;
    for (const TPdfWord& word : words) {
        if (!isBeside(word))
            cells.push_back(&word);
    }
    std::stable_sort(cells.begin(), cells.end(),
                     [](const TPdfWord* a, const TPdfWord* b) { return a->Box.bottom() < b->Box.bottom(); });
    std::vector<std::vector<TCompactCell>> rows;
    std::vector<const TPdfWord*> row;
    const auto finishRow = [&] {
        if (row.empty())
            return;
        std::sort(row.begin(), row.end(),
                  [](const TPdfWord* a, const TPdfWord* b) { return a->Box.left() < b->Box.left(); });
        rows.emplace_back();
        for (const TPdfWord* word : row) {
            TCompactCell cell{word->Text, {}, {}, false};
            for (const QRectF& bold : boldBoxes)
                cell.Bold = cell.Bold || bold.adjusted(-1, -1, 1, 1).contains(word->Centre);
            for (const TPdfWord& small : words) {
                if (!besideOf(small, *word))
                    continue;
                const bool both = small.Box.top() < word->Box.top() && small.Box.bottom() > word->Box.bottom()
                                  && small.Text.startsWith(QStringLiteral("∗"));
                if (both) {
                    cell.Above += small.Text.left(1);
                    cell.Below += small.Text.mid(1);
                } else {
                    (small.Centre.y() < word->Centre.y() ? cell.Above : cell.Below) += small.Text;
                }
            }
            rows.back().push_back(cell);
        }
        row.clear();
    };
    for (const TPdfWord* word : cells) {
        if (!row.empty() && std::abs(word->Box.bottom() - row.back()->Box.bottom()) > 2)
            finishRow();
        row.push_back(word);
    }
    finishRow();
    return rows;
}

// rows of a compact table, as CompactTableRows reads them: "Paso", "Fijado"
// and the node numbers, then a row per step with its number, the node it
// settles and every node's cell: "∞", or the distance with the node before
// below it ("−" for the start) and, once settled, in bold with "∗" above.
inline void ExpectCompactTable(const std::vector<std::vector<TCompactCell>>& rows,
                               const std::vector<TSearchStep>& steps, int nodeCount)
{
    ASSERT_EQ(rows.size(), steps.size() + 1);
    EXPECT_EQ(CellTexts(rows[0]), HeaderCells(1, nodeCount));
    for (std::size_t s = 0; s < steps.size(); ++s) {
        SCOPED_TRACE(testing::Message() << "step " << s);
        const std::vector<TCompactCell>& row = rows[1 + s];
        ASSERT_EQ(row.size(), std::size_t(nodeCount + 2));
        EXPECT_EQ(row[0].Text, QString::number(s));
        EXPECT_EQ(row[1].Text, QString::number(steps[s].Settled));
        for (int n = 1; n <= nodeCount; ++n) {
            SCOPED_TRACE(testing::Message() << "node " << n);
            const TNodeLabel& label = steps[s].Labels[std::size_t(n)];
            const TCompactCell& cell = row[std::size_t(n + 1)];
            if (label.Dist == NoLink) {
                EXPECT_EQ(cell.Text, QStringLiteral("∞"));
                EXPECT_EQ(cell.Below + cell.Above, QString());
                continue;
            }
            EXPECT_EQ(cell.Text, QString::number(label.Dist));
            EXPECT_EQ(cell.Below, label.Via == NoNode ? QStringLiteral("−") : QString::number(label.Via));
            EXPECT_EQ(cell.Above, label.Settled ? QStringLiteral("∗") : QString());
            EXPECT_EQ(cell.Bold, label.Settled);
        }
    }
}
