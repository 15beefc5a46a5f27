// SPDX-License-Identifier: GPL-3.0-or-later
// The board and its table laid out on printed pages, read back with poppler.
#include "export/PrintedPages.h"
#include "tests/support/LabelTableRows.h"
#include "tests/support/TestBoards.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A path of nodeCount nodes, 1-2-3-…, each link weighing 5.
TBoardModel Path(int nodeCount)
{
    TBoardModel board = Board(nodeCount, {});
    for (int n = 1; n < nodeCount; ++n)
        board.SetLink(n, n + 1, 5);
    return board;
}

}  // namespace

// Below the board while it fits there as large as on a page of its own;
// otherwise on the next page, never shrunk for want of room below.
TEST(PrintedPagesTest, TheTableGoesBelowTheBoardOrOnAPageOfItsOwn)
{
    const struct Case {
        const char* name;
        int nodes;
        QPageLayout::Orientation orientation;
        int pages;
        int tablePage;
    } cases[] = {
        {"a small table below the board", 4, QPageLayout::Portrait, 1, 1},
        {"seven steps in portrait", 7, QPageLayout::Portrait, 1, 1},
        {"seven steps in landscape, too tall below the board", 7, QPageLayout::Landscape, 2, 2},
    };
    QTemporaryDir folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TBoardModel board = Path(c.nodes);
        const TPrintedTable table{TraceSearch(board.Weights, 1, board.NodeCount), board.NodeCount};
        const QString path = folder.filePath(QStringLiteral("impreso.pdf"));
        {
            QPdfWriter pdf(path);
            pdf.setResolution(300);
            pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), c.orientation, QMarginsF(10, 10, 10, 10),
                                          QPageLayout::Millimeter));
            QPainter painter(&pdf);
            PaintPrintedPages(painter, pdf, {board.Story, {}}, table);
        }
        EXPECT_EQ(PdfPageCount(path), c.pages);
        const TPdfRows rows = PdfTableRows(path, c.tablePage);
        const std::size_t header = HeaderRowOf(rows);
        ASSERT_LT(header, rows.size()) << "no table on page " << c.tablePage;
        ExpectLabelTable(rows, header, table.Steps, table.NodeCount, true);
    }
}
