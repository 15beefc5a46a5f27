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

#include <algorithm>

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

// However little the printer keeps clear, the ink stays 10 mm from the
// paper's edges, and within the margins where they are wider: the board, and
// tables from 4 to 15 nodes wide, portrait and landscape.
TEST(PrintedPagesTest, InkKeepsTenMillimetresFromThePapersEdges)
{
    constexpr int Dpi = 100;
    constexpr double DotsPerMm = Dpi / 25.4;
    const struct Case {
        const char* name;
        double marginMm;
        QPageLayout::Orientation orientation;
        int nodes;  // 0 for the board alone
    } cases[] = {
        {"no margins, the board alone", 0, QPageLayout::Portrait, 0},
        {"no margins, 15 nodes", 0, QPageLayout::Portrait, 15},
        {"3.4 mm margins, 15 nodes", 3.4, QPageLayout::Portrait, 15},
        {"no margins, 15 nodes in landscape", 0, QPageLayout::Landscape, 15},
        {"no margins, 7 nodes in landscape", 0, QPageLayout::Landscape, 7},
        {"20 mm margins, 15 nodes", 20, QPageLayout::Portrait, 15},
    };
    QTemporaryDir folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TBoardModel board = Path(std::max(c.nodes, 4));
        std::optional<TPrintedTable> table;
        if (c.nodes > 0)
            table = TPrintedTable{TraceSearch(board.Weights, 1, board.NodeCount), board.NodeCount};
        const QString path = folder.filePath(QStringLiteral("impreso.pdf"));
        {
            QPdfWriter pdf(path);
            pdf.setResolution(300);
            pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), c.orientation,
                                          QMarginsF(c.marginMm, c.marginMm, c.marginMm, c.marginMm),
                                          QPageLayout::Millimeter));
            QPainter painter(&pdf);
            PaintPrintedPages(painter, pdf, {board.Story, {}}, table);
        }
        const std::optional<int> pages = PdfPageCount(path);
        ASSERT_TRUE(pages);
        const double clearMm = std::max(10.0, c.marginMm);
        for (int page = 1; page <= *pages; ++page) {
            SCOPED_TRACE(testing::Message() << "page " << page);
            const QImage drawn = RenderPdf(path, Dpi, page);
            ASSERT_FALSE(drawn.isNull());
            const QRect ink = InkBounds(drawn);
            ASSERT_FALSE(ink.isNull()) << "a blank page";
            // A pixel's width, for the line's smoothing.
            const double clear = clearMm * DotsPerMm - 1;
            EXPECT_GE(ink.left(), clear) << ink.left() / DotsPerMm << " mm";
            EXPECT_GE(ink.top(), clear) << ink.top() / DotsPerMm << " mm";
            EXPECT_GE(drawn.width() - 1 - ink.right(), clear) << (drawn.width() - 1 - ink.right()) / DotsPerMm << " mm";
            EXPECT_GE(drawn.height() - 1 - ink.bottom(), clear)
                << (drawn.height() - 1 - ink.bottom()) / DotsPerMm << " mm";
        }
    }
}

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
