// SPDX-License-Identifier: GPL-3.0-or-later
// A labelling table read back from a PDF, checked against the steps it shows.
#pragma once

#include "core/StepTrace.h"
#include "tests/support/DocumentTools.h"

#include <gtest/gtest.h>

#include <algorithm>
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
// exactly where settled. A blank table has the step numbers alone.
inline void ExpectLabelTable(const TPdfRows& rows, std::size_t header, const std::vector<TSearchStep>& steps,
                             int nodeCount, bool filled)
{
    ASSERT_GE(rows.size(), header + steps.size() + 1);
    QStringList headerRead;
    for (const TPdfRun& cell : rows[header])
        headerRead << cell.Text;
    QStringList headerWanted{QStringLiteral("Paso"), QStringLiteral("Fijado")};
    for (int n = 1; n <= nodeCount; ++n)
        headerWanted << QString::number(n);
    EXPECT_EQ(headerRead, headerWanted);
    for (std::size_t s = 0; s < steps.size(); ++s) {
        SCOPED_TRACE(testing::Message() << "step " << s);
        const std::vector<TPdfRun>& row = rows[header + 1 + s];
        ASSERT_EQ(row.size(), filled ? std::size_t(nodeCount + 2) : 1U);
        EXPECT_EQ(row[0].Text, QString::number(s));
        if (!filled)
            continue;
        EXPECT_EQ(row[1].Text, QString::number(steps[s].Settled));
        for (int n = 1; n <= nodeCount; ++n) {
            const TNodeLabel& label = steps[s].Labels[std::size_t(n)];
            EXPECT_EQ(row[std::size_t(n + 1)].Text, ExpectedCell(label)) << "node " << n;
            EXPECT_EQ(row[std::size_t(n + 1)].Bold, label.Settled) << "node " << n;
        }
    }
}
