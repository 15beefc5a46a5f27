// SPDX-License-Identifier: GPL-3.0-or-later
// The labelling table painted on paper, read back with poppler, and the room it takes.
#include "export/TablePainter.h"
#include "tests/support/LabelTableRows.h"
#include "tests/support/TestBoards.h"

#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr double PointsPerMm = 72 / 25.4;

// Eleven nodes, so node numbers of two digits head columns; 11 is never
// reached, so every row has a "∞".
TBoardModel ElevenNodes(std::int32_t farWeight)
{
    return Board(11, {{1, 2, 4},
                      {1, 3, 9},
                      {2, 3, 3},
                      {3, 4, 7},
                      {4, 5, 2},
                      {2, 6, 12},
                      {6, 7, 1},
                      {7, 8, 5},
                      {8, 9, 6},
                      {9, 10, farWeight}});
}

std::vector<TSearchStep> Steps(const TBoardModel& board) { return TraceSearch(board.Weights, 1, board.NodeCount); }

// Paints the table into the whole of an A4 page at pdf's own resolution.
QString PaintedPdf(const QString& path, const std::vector<TSearchStep>& steps, int nodeCount, TTableFill fill)
{
    QPdfWriter pdf(path);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&pdf);
    PaintLabelTable(painter, QRectF(QPointF(), pdf.pageLayout().paintRectPixels(pdf.resolution()).size()), steps,
                    nodeCount, fill);
    painter.end();
    return path;
}

}  // namespace

TEST(TablePainterTest, ReadsBackAsTheStepWindowsCellsOrBlank)
{
    QTemporaryDir folder;
    const TBoardModel board = ElevenNodes(10);
    const std::vector<TSearchStep> steps = Steps(board);
    ASSERT_EQ(steps.size(), 10U);
    const struct Case {
        const char* name;
        TTableFill fill;
        bool filled;
    } cases[] = {{"filled", TTableFill::Labels, true}, {"blank", TTableFill::Blank, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString pdf = PaintedPdf(folder.filePath(QString::fromLatin1(c.name) + QStringLiteral(".pdf")), steps,
                                       board.NodeCount, c.fill);
        const TPdfRows rows = PdfTableRows(pdf);
        // Nothing but the table on the page.
        ASSERT_EQ(rows.size(), steps.size() + 1);
        ExpectLabelTable(rows, 0, steps, board.NodeCount, c.filled);
    }
}

TEST(TablePainterTest, FullSizeOnEveryDeviceAndShrunkToFit)
{
    const std::vector<TSearchStep> steps = Steps(ElevenNodes(10));
    const QSizeF size = LabelTableSize(steps, 11);
    // Room to write by hand: 8 mm rows, 15 mm cells for short labels, 13 mm
    // for the step and the node settled.
    EXPECT_NEAR(size.height(), 11 * 8 * PointsPerMm, 0.01);
    EXPECT_GE(size.width(), (11 * 15 + 2 * 13) * PointsPerMm);
    EXPECT_LT(size.width(), (11 * 15 + 2 * 20) * PointsPerMm);

    // Labels wider than a cell widen every cell alike.
    const std::vector<TSearchStep> wide = Steps(ElevenNodes(9999));
    EXPECT_GT(LabelTableSize(wide, 11).width(), size.width() + 11 * 2);
    EXPECT_EQ(LabelTableSize(wide, 11).height(), size.height());

    QImage screen(2000, 2000, QImage::Format_RGB32);
    screen.setDotsPerMeterX(3780);  // 96 dpi
    screen.setDotsPerMeterY(3780);
    QImage print(4000, 4000, QImage::Format_RGB32);
    print.setDotsPerMeterX(11811);  // 300 dpi
    print.setDotsPerMeterY(11811);
    const struct Case {
        const char* name;
        QImage* device;
        double dpi;
        QRectF area;
        double scale;  // of full size
    } cases[] = {
        {"96 dpi, room", &screen, 96, {10, 20, 1900, 1900}, 1},
        {"300 dpi, room", &print, 300, {0, 0, 4000, 4000}, 1},
        {"300 dpi, narrow", &print, 300, {5, 5, 1000, 4000}, 1000 / (size.width() * 300 / 72)},
        {"300 dpi, low", &print, 300, {0, 0, 4000, 200}, 200 / (size.height() * 300 / 72)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const TTableFill fill : {TTableFill::Labels, TTableFill::Blank}) {
            QPainter painter(c.device);
            const QRectF painted = PaintLabelTable(painter, c.area, steps, 11, fill);
            EXPECT_EQ(painted.topLeft(), c.area.topLeft());
            EXPECT_NEAR(painted.width(), size.width() * c.dpi / 72 * c.scale, 0.01);
            EXPECT_NEAR(painted.height(), size.height() * c.dpi / 72 * c.scale, 0.01);
            EXPECT_TRUE(c.area.adjusted(0, 0, 0.01, 0.01).contains(painted));
        }
    }
}
