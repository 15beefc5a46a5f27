// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/DocumentTools.h"
#include "tests/support/LabelTableRows.h"
#include "tests/support/MissingTool.h"
#include "tests/support/Patience.h"
#include "tests/ui/MainWindowFixture.h"
#include "ui/StepWindow.h"

#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Nodes 1, 2, 3 linked 1-2 (13) and 2-3 (18); start 1, end 3.
class StepWindowTest : public MainWindowTest {
protected:
    // Every test starts from this chain, drawn before the step window opens, so the expected
    // tables below can be worked out by hand.
    StepWindowTest() { DrawThreeNodeChain(); }

    // Opens the window by its shortcut and waits until it is exposed, so that what a test then
    // clicks, grabs or measures is a window really on screen.
    TStepWindow& Open()
    {
        Shortcut(QKeySequence(Qt::Key_F5));
        EXPECT_NE(sideWindows.StepWindow(), nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(sideWindows.StepWindow(), PatienceMs));
        return *sideWindows.StepWindow();
    }

    // Presses key in the step window, as its user would.
    void Key(TStepWindow& window, Qt::Key key)
    {
        // Qt matches window shortcuts only in the active window, and the main window may still be
        // that one. If activation fails, the ASSERT returns before the key is sent.
        QApplication::setActiveWindow(&window);
        ASSERT_EQ(QApplication::activeWindow(), &window);
        QTest::keyClick(&window, key);
    }

    // The texts of one step: first the node settled in it, then one label for each node, as
    // distance, previous node in brackets and a star once settled.
    static QStringList Row(const TStepWindow& window, int row)
    {
        QStringList cells;
        for (int column = 0; column < window.Table->columnCount(); ++column)
            cells << window.Table->item(row, column)->text();
        return cells;
    }

    // Gives -1 unless exactly one row is selected, so a missing or a multiple selection fails
    // every comparison with an expected step.
    static int CurrentRow(const TStepWindow& window)
    {
        const QList<QTableWidgetSelectionRange> selected = window.Table->selectedRanges();
        return selected.size() == 1 && selected[0].rowCount() == 1 ? selected[0].topRow() : -1;
    }

    // Grabs the widget as displayed, marks included, where BoardImage() has the picture alone.
    // QImage's comparison also looks at the format, hence the conversion.
    QImage OnScreen() const { return form1.Image->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(StepWindowTest, OpensOnTheLabellingTableOfTheSearch)
{
    TStepWindow& window = Open();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Paso a paso"));
    EXPECT_TRUE(window.Table->isVisible());
    ASSERT_EQ(window.Table->rowCount(), 3);
    ASSERT_EQ(window.Table->columnCount(), 4);
    // Step 0 settles node 1 and reaches 2 at 13. Step 1 settles 2 and reaches 3 at 13 + 18 = 31.
    // Step 2 settles 3, and no infinite label is left.
    EXPECT_EQ(Row(window, 0), (QStringList{"1", "0 (–) *", "13 (1)", "∞"}));
    EXPECT_EQ(Row(window, 1), (QStringList{"2", "0 (–) *", "13 (1) *", "31 (2)"}));
    EXPECT_EQ(Row(window, 2), (QStringList{"3", "0 (–) *", "13 (1) *", "31 (2) *"}));
    EXPECT_TRUE(window.Table->item(1, 2)->font().bold()) << "settled cells are bold";
    EXPECT_FALSE(window.Table->item(1, 3)->font().bold());
    EXPECT_EQ(CurrentRow(window), 0);
    EXPECT_EQ(window.Code->currentRow(), 0);
}

TEST_F(StepWindowTest, ButtonsAndKeysStepForwardAndBack)
{
    TStepWindow& window = Open();
    struct Case {
        const char* name;
        std::function<void()> act;
        int row;
    };
    // The cases depend on their order, each starting from the row the one before left: 0, then 1,
    // 2, 2, 1, 0, 2, 0, 2 and 0 again. The repeated 2 shows that stepping past the end stays
    // there.
    const Case cases[] = {
        {"Siguiente", [&] { Click(window.Next); }, 1},
        {"right arrow", [&] { Key(window, Qt::Key_Right); }, 2},
        {"right arrow at the end", [&] { Key(window, Qt::Key_Right); }, 2},
        {"left arrow", [&] { Key(window, Qt::Key_Left); }, 1},
        {"Anterior", [&] { Click(window.Previous); }, 0},
        {"Final", [&] { Click(window.Last); }, 2},
        {"Home", [&] { Key(window, Qt::Key_Home); }, 0},
        {"End", [&] { Key(window, Qt::Key_End); }, 2},
        {"Inicio", [&] { Click(window.First); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        EXPECT_EQ(CurrentRow(window), c.row);
        EXPECT_EQ(window.Next->isEnabled(), c.row < 2);
        EXPECT_EQ(window.Previous->isEnabled(), c.row > 0);
    }
    // The last case went back to row 0, so this one click leads to step 1.
    Click(window.Next);
    EXPECT_EQ(window.Code->currentRow(), 4) << "step 1 relaxes 2-3";
}

TEST_F(StepWindowTest, PlayRunsToTheLastStepAndSpaceToggles)
{
    TStepWindow& window = Open();
    window.Speed->setValue(window.Speed->maximum());
    Click(window.Play);
    EXPECT_EQ(window.Play->text(), QStringLiteral("Pausa"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return CurrentRow(window) == 2; }, PatienceMs));
    // Waited for separately, since the button may change back only some time after the last row is
    // selected.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.Play->text() == QStringLiteral("Reproducir"); }, PatienceMs));

    // Playback has ended on row 2, so Space has to go back to row 0 instead of finding nothing
    // left to play.
    Key(window, Qt::Key_Space);
    EXPECT_EQ(CurrentRow(window), 0) << "playing again starts over";
    EXPECT_EQ(window.Play->text(), QStringLiteral("Pausa"));
    Key(window, Qt::Key_Space);
    EXPECT_EQ(window.Play->text(), QStringLiteral("Reproducir"));
    // The row is read, not taken to be 0, because playback may have advanced between the two
    // presses of Space.
    const int paused = CurrentRow(window);
    QTest::qWait(400);
    EXPECT_EQ(CurrentRow(window), paused) << "paused";
}

TEST_F(StepWindowTest, EveryChangeOfTheBoardStartsTheStepsAnew)
{
    TStepWindow& window = Open();
    // Going to the last step first makes the later check for row 0 mean something; without it the
    // row would have been 0 anyway.
    Click(window.Last);
    PlaceNodes({{280, 280}});
    // One column for the settled node and one for each of the four nodes. The new node 4 has no
    // link, so its label stays infinite.
    EXPECT_EQ(window.Table->columnCount(), 5);
    EXPECT_EQ(CurrentRow(window), 0);
    EXPECT_EQ(window.Table->item(0, 4)->text(), QStringLiteral("∞"));

    Click(window.Last);
    Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(window.Table->columnCount(), 4);
    EXPECT_EQ(CurrentRow(window), 0);

    // The point lies on link 1-2. Without that link node 1 reaches nothing, so the table ends
    // after the step that settles it.
    ContextMenu({100, 60}, QStringLiteral("Borrar enlace"));
    EXPECT_EQ(Row(window, 0), (QStringList{"1", "0 (–) *", "∞", "∞"}));
    EXPECT_EQ(window.Table->rowCount(), 1) << "nothing else is reached";

    Click(form1.SpeedButton6);
    EXPECT_TRUE(window.Hint->isVisible()) << "no start or end: a hint instead of the table";
    EXPECT_FALSE(window.Table->isVisible());
    EXPECT_FALSE(window.Play->isEnabled());
}

TEST_F(StepWindowTest, CopyTableGivesRowsForASpreadsheet)
{
    TStepWindow& window = Open();
    Click(window.CopyTable);
    // Tabs part the cells and each row ends in a newline. The step number is added in front, and
    // the window's first column goes under Fijado: step 1 settles node 2, so its line begins with
    // 1 and 2.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Paso\tFijado\t1\t2\t3\n"
                                                                   "0\t1\t0 (–) *\t13 (1)\t∞\n"
                                                                   "1\t2\t0 (–) *\t13 (1) *\t31 (2)\n"
                                                                   "2\t3\t0 (–) *\t13 (1) *\t31 (2) *\n"));
}

// The copied tabular compiles in a plain article and reads as the window's
// table: the same labels in compact cells, the same ones in bold.
TEST_F(StepWindowTest, CopyTableAsLatexGivesTheWindowsCells)
{
    TStepWindow& window = Open();
    Click(window.CopyLatex);
    const QString table = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(table.contains(QStringLiteral("\\begin{tabular}"))) << table.toStdString();
    // The clipboard has been checked by now, so that much is tested even where pdflatex is not
    // installed.
    if (!HasTool(QStringLiteral("pdflatex")))
        NODALIA_SKIP_WITHOUT("pdflatex is not installed");
    QTemporaryDir folder;
    QString log;
    const std::optional<QString> pdf = CompileInArticle(folder.path(), {}, table, log);
    ASSERT_TRUE(pdf) << log.toStdString();

    // Words and bold boxes are read from the compiled PDF, so the comparison covers what a reader
    // sees, not the LaTeX source. Row 0 is the header, which is why step n is found in row n + 1.
    const std::vector<std::vector<TCompactCell>> rows = CompactTableRows(PdfWords(*pdf), PdfBoldBoxes(*pdf));
    ASSERT_EQ(int(rows.size()), window.Table->rowCount() + 1);
    QStringList header{QStringLiteral("Paso")};
    for (int column = 0; column < window.Table->columnCount(); ++column)
        header << window.Table->horizontalHeaderItem(column)->text();
    EXPECT_EQ(CellTexts(rows[0]), header);
    // The window's "d (p)" and " *" once settled; "–" for the start.
    static const QRegularExpression label(QStringLiteral("^(\\d+) \\((\\d+|–)\\)( \\*)?$"));
    for (int row = 0; row < window.Table->rowCount(); ++row) {
        SCOPED_TRACE(testing::Message() << "step " << row);
        const std::vector<TCompactCell>& read = rows[std::size_t(row) + 1];
        ASSERT_EQ(int(read.size()), window.Table->columnCount() + 1);
        EXPECT_EQ(read[0].Text, QString::number(row));
        // The PDF has the step number in front, so each column of the window is found one place
        // further right.
        EXPECT_EQ(read[1].Text, window.Table->item(row, 0)->text()) << "the node settled";
        for (int column = 1; column < window.Table->columnCount(); ++column) {
            SCOPED_TRACE(testing::Message() << "column " << column);
            const QTableWidgetItem* item = window.Table->item(row, column);
            const TCompactCell& cell = read[std::size_t(column) + 1];
            EXPECT_EQ(cell.Bold, item->font().bold());
            // "13 (1) *" splits into 13, 1 and the star, expected as the cell's text, below it and
            // above it. An infinite label does not match and is compared whole.
            const QRegularExpressionMatch match = label.match(item->text());
            if (!match.hasMatch()) {
                EXPECT_EQ(cell.Text, item->text());
                continue;
            }
            EXPECT_EQ(cell.Text, match.captured(1));
            // The window writes the start's missing predecessor as an en dash, the PDF as a minus
            // sign; the star likewise comes back as a different character.
            EXPECT_EQ(cell.Below, match.captured(2) == QStringLiteral("–") ? QStringLiteral("−") : match.captured(2));
            EXPECT_EQ(cell.Above, match.hasCaptured(3) ? QStringLiteral("∗") : QString());
        }
    }
}

TEST_F(StepWindowTest, MarksShowOverTheBoardButNeverInTheSavedPicture)
{
    QTemporaryDir folder;
    // Saves through the button and dialog and returns the file's bytes, so two pictures can be
    // compared exactly.
    const auto save = [&](const char* name) {
        OnNextFileDialog(folder.filePath(QLatin1String(name)));
        Click(form1.btnGuardarGrafo);
        EXPECT_TRUE(ModalWasAnswered());
        QFile file(folder.filePath(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    // Saved before the window opens, as the reference. Screen and picture agree here, so a
    // difference seen later comes from the marks.
    const QByteArray without = save("sin.bmp");
    EXPECT_EQ(OnScreen(), BoardImage());

    TStepWindow& window = Open();
    Click(window.Last);
    EXPECT_NE(OnScreen(), BoardImage()) << "the marks show";
    // Node 1 is centred at (40, 60); the pixel looked at lies 13 to the left of it, at (27, 60).
    EXPECT_EQ(OnScreen().pixel(40 - 13, 60), qRgb(0, 114, 178)) << "node 1 is marked settled";
    const QByteArray with = save("con.bmp");
    EXPECT_EQ(with, without);

    window.close();
    EXPECT_EQ(OnScreen(), BoardImage()) << "closing the window takes the marks away";
}

TEST_F(StepWindowTest, EscapeClosesItAndTakesItsMarksAway)
{
    TStepWindow& window = Open();
    Click(window.Last);
    // Makes sure there are marks to take away; otherwise the equality after Escape would prove
    // nothing.
    ASSERT_NE(OnScreen(), BoardImage());
    Key(window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(OnScreen(), BoardImage());
    EXPECT_TRUE(form1.isVisible());
}

}  // namespace

// The test screen is 800 pixels square: beside the main window there is no
// room for ten rows, so they scroll down, but never sideways.
TEST_F(StepWindowTest, TheTableOfTenNodesNeverScrollsSidewaysAndLargerBoardsDo)
{
    // Nodes 4 to 10 go on in the chain from 3, so every node is settled.
    const TPoint more[] = {{280, 40}, {280, 130}, {280, 220}, {280, 300}, {180, 300}, {80, 300}, {40, 180}};
    // Starts at node 3's centre and moves on with each round, so every drag links the newest node
    // to the one before it.
    TPoint last{160, 220};
    for (const TPoint p : more) {
        PlaceNodes({p});
        Click(form1.SpeedButton2);
        Drag(last, p);
        last = p;
    }
    Click(form1.SpeedButton7);
    TStepWindow& window = Open();
    // Lets pending layout and resize events run before the window is measured.
    QCoreApplication::processEvents();
    // Ten nodes and the settled column make 11 columns; each step settles one node, so there are
    // ten rows.
    EXPECT_EQ(window.Table->columnCount(), 11);
    EXPECT_EQ(window.Table->rowCount(), 10);
    // A scroll bar whose maximum is 0 has nowhere to go, so the whole width of the table is in
    // view.
    EXPECT_EQ(window.Table->horizontalScrollBar()->maximum(), 0) << "the table scrolls sideways";
    EXPECT_FALSE(window.frameGeometry().intersects(form1.frameGeometry())) << "the board is covered";
    EXPECT_TRUE(window.screen()->availableGeometry().contains(window.frameGeometry()));

    // Twenty more in a grid, the start linked to the first of them.
    for (int i = 0; i < 20; ++i)
        PlaceNodes({{70 + 40 * (i % 5), 100 + 40 * (i / 5)}});
    Click(form1.SpeedButton2);
    // Runs from node 1 to the grid's first node, at (70, 100). The other nineteen stay unlinked
    // but still get columns: 30 nodes and the settled column make 31.
    Drag({40, 60}, {70, 100});
    Click(form1.SpeedButton7);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.Table->columnCount(), 31);
    EXPECT_GT(window.Table->horizontalScrollBar()->maximum(), 0) << "thirty nodes fit in no window";
}

// Opened on the sample board, the window is as wide as its table and stands
// beside the main window, the board uncovered.
TEST_F(StepWindowTest, OpensBesideTheBoardAsWideAsItsTable)
{
    // Replaces the chain drawn by the constructor. If loading failed, the checks below would
    // measure the wrong board, hence the ASSERT.
    ASSERT_TRUE(form1.OpenGraphFile(QStringLiteral(NODALIA_SAMPLE_GRAPH)));
    TStepWindow& window = Open();
    QCoreApplication::processEvents();
    // Seven nodes and the settled column.
    ASSERT_EQ(window.Table->columnCount(), 8);
    EXPECT_EQ(window.Table->horizontalScrollBar()->maximum(), 0) << "the table scrolls sideways";
    EXPECT_FALSE(window.frameGeometry().intersects(form1.frameGeometry())) << "the board is covered";
    EXPECT_TRUE(window.screen()->availableGeometry().contains(window.frameGeometry()));
}

