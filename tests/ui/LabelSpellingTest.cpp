// SPDX-License-Identifier: GPL-3.0-or-later
// A label reads the same wherever students see it: in --check's answers, the practice window and the solution sheet.
#include "tests/support/LabelTableRows.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TableGrid.h"
#include "ui/PracticeWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

using TCell = std::pair<int, int>;  // step, node

TProgramRun Nodalia(const QStringList& arguments) { return RunProgram(QStringLiteral(NODALIA_PROGRAM), arguments); }

// Every label of a --dificil exercise (ties, nodes settled, reached and not):
// --check told of each cell written wrong, the practice window taken through
// the same steps, and the solution sheet of the same seed.
TEST(LabelSpelling, CheckPracticeAndSheetsWriteALabelAlike)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString graph = folder.filePath(QStringLiteral("ejercicio.graphml"));
    const QString sheet = folder.filePath(QStringLiteral("hoja.pdf"));
    const QString solutions = folder.filePath(QStringLiteral("soluciones.pdf"));
    const QString table = folder.filePath(QStringLiteral("tabla.csv"));
    const QStringList exercise{QStringLiteral("--seed"), QStringLiteral("7"), QStringLiteral("--level"),
                               QStringLiteral("dificil")};
    ASSERT_EQ(Nodalia(QStringList{QStringLiteral("--exercise")} + exercise + QStringList{graph}).Status, 0);
    ASSERT_EQ(
        Nodalia(QStringList{QStringLiteral("--sheet"), sheet, QStringLiteral("--solutions"), solutions} + exercise)
            .Status,
        0);

    // The table --trace writes, every label replaced by something that is no label.
    const TProgramRun trace = Nodalia({QStringLiteral("--trace"), graph});
    ASSERT_EQ(trace.Status, 0);
    TTableGrid grid = SplitTable(trace.Out.toStdString());
    const int nodeCount = int(grid.front().size()) - 2;
    const int steps = int(grid.size()) - 1;
    for (std::size_t row = 1; row < grid.size(); ++row) {
        for (std::size_t column = 2; column < grid[row].size(); ++column)
            grid[row][column] = "x";
    }
    QFile written(table);
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.write(QByteArray::fromStdString(JoinTable(grid)));
    written.close();
    const TProgramRun check = Nodalia({QStringLiteral("--check"), table, graph});
    ASSERT_EQ(check.Status, 1) << check.Err.toStdString();
    std::map<TCell, QString> checked;
    static const QRegularExpression told(QStringLiteral("^Paso (\\d+), nodo (\\d+): escrito «x», correcto (.+?); "));
    for (const QString& line : check.Out.split(u'\n', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = told.match(line);
        if (match.hasMatch())
            checked[{match.captured(1).toInt(), match.captured(2).toInt()}] = match.captured(3);
    }
    ASSERT_EQ(checked.size(), std::size_t(steps * nodeCount)) << check.Out.toStdString();

    // The practice window, each step's node typed as --trace settles it.
    TBoardDocument document;
    ASSERT_EQ(document.Open(graph), std::nullopt);
    TPracticeWindow window(document);
    window.Restart();
    for (int step = 0; step < steps; ++step) {
        window.NodeEntry->setText(QString::fromStdString(grid[std::size_t(step + 1)][1]));
        window.Settle->click();
    }
    ASSERT_EQ(window.Table->rowCount(), steps) << window.Feedback->text().toStdString();

    const TPdfRows rows = PdfTableRows(solutions);
    const std::size_t header = HeaderRowOf(rows);
    ASSERT_GE(rows.size(), header + std::size_t(steps) + 1);
    int unreached = 0;
    int settled = 0;
    for (const auto& [cell, label] : checked) {
        const auto [step, node] = cell;
        SCOPED_TRACE(testing::Message() << "step " << step << ", node " << node);
        EXPECT_EQ(window.Table->item(step, node)->text().toStdString(), label.toStdString());
        const std::vector<TPdfRun>& printed = rows[header + 1 + std::size_t(step)];
        ASSERT_EQ(printed.size(), std::size_t(nodeCount + 2));
        EXPECT_EQ(printed[std::size_t(node + 1)].Text.toStdString(), label.toStdString());
        unreached += label == QStringLiteral("∞");
        settled += label.endsWith(QStringLiteral(" *"));
    }
    EXPECT_GT(unreached, 0);
    EXPECT_GT(settled, 0);
}

}  // namespace
