// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the board, and the labelling table with it, as a person does: the
// preview, the print dialog, and the printer writing a PDF file.
#include "tests/support/LabelTableRows.h"
#include "tests/ui/MainWindowFixture.h"
#include "ui/StepWindow.h"

#include <QFile>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

namespace {

// Nodes 1 (40,60), 2 (160,60) and 3 (160,220), linked 1-2 (13), 2-3 (18) and
// 1-3 (22), the route from 1 to 3 found.
class PrintTest : public MainWindowTest {
protected:
    // The chain holds links 1-2 and 2-3 only. The link tool then drags from node 1's centre to
    // node 3's to close the triangle, and SpeedButton5 runs the search last, so that the route
    // belongs to the finished graph.
    PrintTest()
    {
        DrawThreeNodeChain();
        Click(form1.SpeedButton2);
        Drag({40, 60}, {160, 220});
        Click(form1.SpeedButton7);
        Click(form1.SpeedButton5);
    }

    QTemporaryDir folder;
    // Built from folder, so it must stay declared after it: members are initialised in the order
    // of their declaration.
    const QString pdf = folder.filePath(QStringLiteral("impreso.pdf"));

    // Answers the preview that the next print opens: the printer writes pdf,
    // and its print button opens the print dialog, which is accepted.
    void PrintToPdfOnNextPreview()
    {
        // The handler runs while the preview is open, so it must be set before the gesture that
        // opens it. The caller then checks ModalWasAnswered, since a preview that never came would
        // leave these checks unrun.
        OnNextModal([this](QWidget* modal) {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(modal);
            ASSERT_NE(preview, nullptr) << "no print preview";
            preview->printer()->setOutputFormat(QPrinter::PdfFormat);
            preview->printer()->setOutputFileName(pdf);
            QAction* print = nullptr;
            for (QAction* action : preview->findChild<QToolBar*>()->actions()) {
                // The mnemonic's ampersand is dropped before comparing, so "&Print" matches
                // "Print". Either language is accepted, as the label depends on whether Qt's
                // translation is loaded.
                const QString text = action->text().remove(u'&');
                if (text == QLatin1String("Imprimir") || text == QLatin1String("Print"))
                    print = action;
            }
            ASSERT_NE(print, nullptr) << "the preview has no print button";
            // Set before the trigger: the print dialog is modal in its turn, and trigger() returns
            // only once it has been closed.
            OnNextModal([](QWidget* dialog) {
                ASSERT_NE(qobject_cast<QPrintDialog*>(dialog), nullptr) << "no print dialog";
                static_cast<QDialog*>(dialog)->accept();
            });
            print->trigger();
        });
    }
};

TEST_F(PrintTest, CtrlPPrintsTheBoardOnAnA4Page)
{
    PrintToPdfOnNextPreview();
    Shortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    ASSERT_TRUE(ModalWasAnswered());
    ASSERT_TRUE(QFile::exists(pdf));

    EXPECT_EQ(PdfPageCount(pdf), 1);
    const std::optional<QSizeF> size = PdfPageSize(pdf);
    ASSERT_TRUE(size);
    // A4 in points of 1/72 inch: 210 mm / 25.4 * 72 = 595.3 across and 297 mm / 25.4 * 72 = 841.9
    // down. Width and height are checked apart, so a landscape page fails.
    EXPECT_NEAR(size->width(), 595.3, 1);
    EXPECT_NEAR(size->height(), 841.9, 1);
    const std::vector<TPdfWord> words = PdfWords(pdf);
    for (const char* text : {"1", "2", "3", "13", "18", "22"})
        EXPECT_TRUE(PdfWordAt(words, QLatin1String(text))) << text << " is not on the page";
    // A header row equal to the number of rows means that no header was found.
    EXPECT_EQ(HeaderRowOf(PdfTableRows(pdf)), PdfTableRows(pdf).size()) << "no table without the step window";
}

TEST_F(PrintTest, WithTheStepWindowOpenTheTablePrintsBelowTheBoard)
{
    Shortcut(QKeySequence(Qt::Key_F5));
    ASSERT_NE(sideWindows.StepWindow(), nullptr);
    ASSERT_TRUE(sideWindows.StepWindow()->isVisible());

    PrintToPdfOnNextPreview();
    // The point (280, 280) is clear of the three nodes and their links, so the menu that opens is
    // the board's own.
    ContextMenu({280, 280}, QStringLiteral("Imprimir…"));
    ASSERT_TRUE(ModalWasAnswered());
    ASSERT_TRUE(QFile::exists(pdf));

    EXPECT_EQ(PdfPageCount(pdf), 1);
    const TPdfRows rows = PdfTableRows(pdf);
    const std::size_t header = HeaderRowOf(rows);
    ASSERT_LT(header, rows.size()) << "no table below the board";
    const TBoardModel& board = document.Model();
    // The expected labels come from a fresh search over the document's own weights, so the table
    // is checked against the graph and not against what the step window shows. The assertion on
    // header above keeps this from reading past the last row.
    ExpectLabelTable(rows, header, TraceSearch(board.Weights, board.StartNode, board.NodeCount), board.NodeCount, true);
}

}  // namespace
