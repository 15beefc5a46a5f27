// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PracticeWindow.h"
#include "core/Exercise.h"
#include "core/LabelText.h"
#include "core/StepTrace.h"
#include "tests/support/TestGraphs.h"
#include "tests/ui/MainWindowFixture.h"
#include "ui/ExerciseDialog.h"
#include "ui/StepWindow.h"

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Where the nodes of the test graphs are, by number.
const TPoint LessonNodes[] = {{}, {40, 160}, {140, 50}, {140, 270}, {240, 160}, {290, 270}, {290, 50}};

// Entry 0 is a filler, so SquareNodes[3] is node 3, at (60, 260). Clicks are aimed with these
// points, so they must agree with the positions in SquareGraphML.
const TPoint SquareNodes[] = {{}, {60, 60}, {260, 60}, {60, 260}, {260, 260}};

// Adds to the main window fixture what the practice tests share: opening a board from GraphML
// text, answering and reading the results. Answers travel by two paths, clicks on the board in the
// main window and keys sent to the focused field of the practice window. The tests then judge both
// by the same widgets: Feedback for the last answer, Table for the rows so far and Result for the
// end.
class PracticeWindowTest : public MainWindowTest {
protected:
    // The directory and the file in it are removed when the fixture is destroyed.
    QTemporaryDir folder;

    void OpenBoard(const char* graphml)
    {
        const QString path = folder.filePath(QStringLiteral("tablero.graphml"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(graphml);
        // Closing flushes what was written; opened earlier, the file could still look empty or cut
        // short to the reader.
        file.close();
        // The opening can be undone like any other change, which later tests use: one Ctrl+Z
        // empties the board again and Ctrl+Y brings it back.
        ASSERT_TRUE(form1.OpenGraphFile(path));
    }

    // Goes through the main window's shortcut, so it also brings back a practice window that was
    // closed or hidden. It uses EXPECT because an ASSERT returns nothing and does not compile in a
    // function that returns a reference.
    TPracticeWindow& Open()
    {
        Shortcut(QKeySequence(Qt::Key_F6));
        EXPECT_NE(sideWindows.PracticeWindow(), nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(sideWindows.PracticeWindow()));
        return *sideWindows.PracticeWindow();
    }

    void ClickOn(TPoint p)
    {
        Press(p);
        Release(p);
    }

    // Types text into the focused widget of window, as its user would,
    // replacing what was there, then presses key.
    static void Type(TPracticeWindow& window, const QString& text, Qt::Key key = Qt::Key_Return)
    {
        // focusWidget() looks in the active window. Without this the keys could land in the main
        // window, which the helpers for the board may have made active.
        QApplication::setActiveWindow(&window);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        // Selecting everything makes the first typed character replace the old text: "30 (2)"
        // typed over "31 (2)" leaves just "30 (2)".
        QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focused, text);
        QTest::keyClick(focused, key);
    }

    // Writes a row with the keyboard only: the node, then each label given
    // (null leaves the cell as it is), Tab between cells, Enter at the end.
    static void WriteRow(TPracticeWindow& window, const QString& node, std::initializer_list<const char*> labels)
    {
        // The first cell must already have the focus, as nothing here sets it; later cells are
        // reached by Tab alone.
        Type(window, node, Qt::Key_Tab);
        // The list may be shorter than the row. Cells after its end keep the text they had, so an
        // empty list writes the node only and accepts every label carried over from the row
        // before.
        for (const char* label : labels) {
            if (label != nullptr) {
                Type(window, QString::fromUtf8(label), Qt::Key_Tab);
            } else {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
        }
        // Enter goes to whichever widget the last Tab reached, not to a chosen cell.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    // Column 0 is the node settled and column k the label of node k. A cell without an item reads
    // "?", so a hole in the table fails the comparison instead of dereferencing null.
    static QStringList Row(const TPracticeWindow& window, int row)
    {
        QStringList cells;
        for (int column = 0; column < window.Table->columnCount(); ++column) {
            const QTableWidgetItem* item = window.Table->item(row, column);
            cells << (item ? item->text() : QStringLiteral("?"));
        }
        return cells;
    }

    // Asks the accessibility interface, as a screen reader does, so it also sees descriptions
    // worked out when asked for and not only those stored on the widget.
    static QString Described(QWidget* widget)
    {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
    }

    static QString Named(QWidget* widget)
    {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    }

    // Grabs the widget as it is painted, marks included, while BoardImage is the document's own
    // picture. Both are compared as whole images, and QImage takes different formats as unequal,
    // hence the fixed one.
    QImage OnScreen() const { return form1.Image->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

// The window is made lazily and then kept: the first request creates it, and closing and reopening
// must give back the same object, with the focus in the answer field the first time.
TEST_F(PracticeWindowTest, F6AndTheContextMenuOpenItOnFirstUse)
{
    OpenBoard(LessonGraphML);
    EXPECT_EQ(sideWindows.PracticeWindow(), nullptr) << "not made before it is asked for";
    // No node is near (200, 310); the closest, node 3 at (140, 270), is some 72 pixels away. The
    // first call only lists the items and closes the menu with Escape, the second one clicks.
    EXPECT_TRUE(ContextMenu({200, 310}).contains(QStringLiteral("Práctica")));
    ContextMenu({200, 310}, QStringLiteral("Práctica"));
    ASSERT_NE(sideWindows.PracticeWindow(), nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(sideWindows.PracticeWindow()));
    TPracticeWindow& window = *sideWindows.PracticeWindow();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Práctica"));
    EXPECT_EQ(window.Table->columnCount(), 7);
    EXPECT_EQ(window.Table->rowCount(), 0);
    EXPECT_TRUE(window.Instruction->text().startsWith(QStringLiteral("Paso 0: ¿qué nodo se fija ahora?")));
    EXPECT_EQ(QApplication::focusWidget(), window.NodeEntry);
    window.close();
    Open();
    EXPECT_EQ(&window, sideWindows.PracticeWindow()) << "made once";
}

// By clicks on the board and numbers typed, with every kind of wrong node.
TEST_F(PracticeWindowTest, NextNodeTakesTheStudentThroughTheSearch)
{
    OpenBoard(LessonGraphML);
    // Taken before the first answer, to prove at the end that the marks were not drawn into the
    // document's picture.
    const QImage picture = BoardImage();
    TPracticeWindow& window = Open();
    struct Answer {
        const char* name;
        std::function<void()> give;
        const char* told;
        int rows;
    };
    // These answers are one continuous run: each starts from the state the one before it left, so
    // they cannot be reordered. Settling 3 at 13, for instance, lowers node 5 from 28 to 13 + 14 =
    // 27, which the later answers depend on.
    const Answer answers[] = {
        {"not the start", [&] { ClickOn(LessonNodes[2]); }, "Mal: la búsqueda empieza fijando el nodo de empiezo, 1.",
         0},
        {"the start", [&] { ClickOn(LessonNodes[1]); },
         "Bien: en el paso 0 se fija 1, a distancia 0. Bajan: 2 a 10 (1), 3 a 13 (1), 4 a 25 (1), 5 a 28 (1).", 1},
        {"settled", [&] { Type(window, QStringLiteral("1")); }, "Mal: 1 ya está fijado.", 1},
        {"unreached", [&] { Type(window, QStringLiteral("6")); }, "Mal: 6 aún no tiene distancia provisional (∞).", 1},
        {"nearest", [&] { ClickOn(LessonNodes[2]); },
         "Bien: en el paso 1 se fija 2, a distancia 10. Bajan: 6 a 30 (2).", 2},
        {"farther", [&] { Type(window, QStringLiteral("4")); },
         "Mal: 4 no tiene la menor distancia provisional: 3 tiene 13 y 4 tiene 25.", 2},
        {"not a number", [&] { Type(window, QStringLiteral("x")); }, "Escriba el número de un nodo.", 2},
        {"no node there",
         [&] {
             // The nearest node, 3, is about 67 pixels away, so the click hits none. It gets a
             // hint and leaves the row count alone.
             ClickOn({200, 300});
         },
         "Haga clic sobre un nodo.", 2},
        {"lowering two", [&] { Type(window, QStringLiteral("3")); },
         "Bien: en el paso 2 se fija 3, a distancia 13. Bajan: 5 a 27 (3), 6 a 29 (3).", 3},
        {"4", [&] { ClickOn(LessonNodes[4]); }, "Bien: en el paso 3 se fija 4, a distancia 25.", 4},
        {"5", [&] { ClickOn(LessonNodes[5]); }, "Bien: en el paso 4 se fija 5, a distancia 27.", 5},
        {"6", [&] { ClickOn(LessonNodes[6]); }, "Bien: en el paso 5 se fija 6, a distancia 29.", 6},
    };
    for (const Answer& a : answers) {
        SCOPED_TRACE(a.name);
        a.give();
        EXPECT_EQ(window.Feedback->text(), QString::fromUtf8(a.told));
        EXPECT_EQ(window.Table->rowCount(), a.rows);
    }
    // The row of step 2. A star marks the nodes settled so far, here 1, 2 and 3; the number in
    // brackets is the node the distance comes through.
    EXPECT_EQ(Row(window, 2), (QStringList{"3", "0 (–) *", "10 (1) *", "13 (1) *", "25 (1)", "27 (3)", "29 (3)"}));
    EXPECT_EQ(window.Instruction->text(), QStringLiteral("Búsqueda terminada."));
    // The four wrong nodes are 2 at step 0, 1 and 6 at step 1, and 4 at step 2. The typed x and
    // the click beside the nodes are not counted. Steps 3, 4 and 5 had no mistake, which gives 3
    // of 6.
    EXPECT_EQ(window.Result->text(), QStringLiteral("Ruta de 1 a 6: 1 – 3 – 6, distancia 29.\n"
                                                    "3 de 6 pasos a la primera; errores: 4 nodos mal elegidos."));
    EXPECT_FALSE(window.NodeEntry->isEnabled());
    EXPECT_FALSE(window.Settle->isEnabled());
    EXPECT_EQ(document.Model().NodeCount, 6) << "clicks answered the practice and made no node";

    // The progress is marked over the board, never in its picture.
    EXPECT_EQ(BoardImage(), picture);
    EXPECT_NE(OnScreen(), BoardImage());
    // A single sample stands for the mark, 13 pixels left of the centre of node 1, at (27, 160). A
    // mark of another size or colour needs another offset or value here.
    EXPECT_EQ(OnScreen().pixel(LessonNodes[1].X - 13, LessonNodes[1].Y), qRgb(0, 114, 178)) << "1 marked settled";

    Click(window.Repeat);
    EXPECT_EQ(window.Table->rowCount(), 0);
    EXPECT_TRUE(window.Instruction->text().startsWith(QStringLiteral("Paso 0")));
    EXPECT_EQ(window.Result->text(), QString());
    EXPECT_EQ(OnScreen(), BoardImage()) << "no step taken, no marks";
}

// Either of two equally near nodes is right, and the rest follows the
// choice; after two wrong answers "Mostrar" gives the step away.
TEST_F(PracticeWindowTest, AnyOfTheNearestAndMostrar)
{
    OpenBoard(SquareGraphML);
    TPracticeWindow& window = Open();
    ClickOn(SquareNodes[1]);
    ClickOn(SquareNodes[3]);
    // After step 0 nodes 2 and 3 both stand at 1, so 3 is accepted although 2 has the lower
    // number. Node 4 is then reached through 3, and keeps "2 (3)" when 2 is settled after it.
    EXPECT_EQ(Row(window, 1), (QStringList{"3", "0 (–) *", "1 (1)", "1 (1) *", "2 (3)"}));
    EXPECT_FALSE(window.Show->isEnabled());
    ClickOn(SquareNodes[4]);
    EXPECT_EQ(window.Feedback->text(),
              QStringLiteral("Mal: 4 no tiene la menor distancia provisional: 2 tiene 1 y 4 tiene 2."));
    EXPECT_FALSE(window.Show->isEnabled());
    // A number that is no node counts as a wrong node, unlike text that is no number, so this is
    // the second mistake of the step.
    Type(window, QStringLiteral("9"));
    EXPECT_EQ(window.Feedback->text(), QStringLiteral("Mal: 9 no es un nodo del grafo."));
    ASSERT_TRUE(window.Show->isEnabled());
    Click(window.Show);
    EXPECT_EQ(window.Feedback->text(), QStringLiteral("Paso 2: se fija 2, a distancia 1."));
    EXPECT_EQ(Row(window, 2), (QStringList{"2", "0 (–) *", "1 (1) *", "1 (1) *", "2 (3)"}));
    // The count of mistakes belongs to a step: with the next one begun, the button is off again
    // until two more wrong answers.
    EXPECT_FALSE(window.Show->isEnabled());
    Type(window, QStringLiteral("4"));
    // Steps 0, 1 and 3 were right first time. Step 2 took the wrong answers 4 and 9 and was then
    // shown, so it counts both as errors and as a shown step.
    EXPECT_EQ(window.Result->text(), QStringLiteral("Ruta de 1 a 4: 1 – 3 – 4, distancia 2.\n"
                                                    "3 de 4 pasos a la primera; errores: 2 nodos mal elegidos; "
                                                    "1 paso mostrado."));
}

// Rows written with the keyboard alone, checked cell by cell.
TEST_F(PracticeWindowTest, WholeTableChecksEachCell)
{
    OpenBoard(LessonGraphML);
    TPracticeWindow& window = Open();
    Click(window.TableMode);
    // One cell for the node settled and one for each of the six nodes, so RowEditors[k] is the
    // label of node k.
    ASSERT_EQ(window.RowEditors.size(), 7u);
    EXPECT_EQ(QApplication::focusWidget(), window.RowEditors[0]);
    EXPECT_EQ(window.RowEditors[6]->text(), QStringLiteral("∞"));

    // Only five labels are written, so node 6 keeps the ∞ it started with. The plain hyphen is
    // accepted for "no previous node" and stored as a dash.
    WriteRow(window, QStringLiteral("1"), {"0 (-)", "10 (1)", "13 (1)", "25 (1)", "28 (1)"});
    EXPECT_EQ(Row(window, 0), (QStringList{"1", "0 (–) *", "10 (1)", "13 (1)", "25 (1)", "28 (1)", "∞"}));
    ASSERT_EQ(window.RowEditors.size(), 7u);
    EXPECT_EQ(window.RowEditors[5]->text(), QStringLiteral("28 (1)")) << "the next row starts from this one";

    // The nulls leave the labels carried over from the first row, all still right. Only node 6 is
    // written, and wrongly: 10 + 20 is 30, not 31.
    WriteRow(window, QStringLiteral("2"), {nullptr, nullptr, nullptr, nullptr, nullptr, "31 (2)"});
    ASSERT_EQ(window.RowEditors.size(), 7u);
    EXPECT_EQ(window.Table->rowCount(), 2) << "the row stays to be mended";
    EXPECT_EQ(window.Feedback->text(), QStringLiteral("6 de 7 celdas bien:\n"
                                                      "Nodo 6: por 2 se llega a 6 con 10 + 20 = 30, menos que ∞."));
    EXPECT_EQ(Described(window.RowEditors[6]),
              QStringLiteral("Mal: por 2 se llega a 6 con 10 + 20 = 30, menos que ∞."));
    EXPECT_EQ(Named(window.RowEditors[6]), QStringLiteral("Paso 1: etiqueta del nodo 6"));
    EXPECT_EQ(Described(window.RowEditors[0]), QStringLiteral("Bien"));
    // Compares a wrong cell with a right one, so the exact colours may change as long as they
    // differ.
    EXPECT_NE(window.RowEditors[6]->palette().color(QPalette::Base),
              window.RowEditors[0]->palette().color(QPalette::Base));
    // Type writes where the focus is, so the wrong cell is chosen first; the rest of the row stays
    // as written.
    window.RowEditors[6]->setFocus();
    Type(window, QStringLiteral("30 (2)"));
    EXPECT_EQ(Row(window, 1), (QStringList{"2", "0 (–) *", "10 (1) *", "13 (1)", "25 (1)", "28 (1)", "30 (2)"}));

    // Three cells are wrong: the node and the labels of 5 and 6. The labels are judged against
    // node 3, which should have been settled, and not against the 4 that was written: 13 + 14 = 27
    // and 13 + 16 = 29.
    const QString wrongNode = QStringLiteral("4 de 7 celdas bien:\n"
                                             "Nodo que se fija: 4 no tiene la menor distancia provisional: 3 tiene "
                                             "13 y 4 tiene 25.\n"
                                             "Nodo 5: por 3 se llega a 5 con 13 + 14 = 27, menos que 28.\n"
                                             "Nodo 6: por 3 se llega a 6 con 13 + 16 = 29, menos que 30.");
    WriteRow(window, QStringLiteral("4"), {});
    EXPECT_EQ(window.Feedback->text(), wrongNode);
    EXPECT_FALSE(window.Show->isEnabled());
    // Nothing was mended, yet checking the same row again counts as a second wrong answer, and
    // that is what enables the button. Its mistakes are counted again too.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(window.Feedback->text(), wrongNode);
    ASSERT_TRUE(window.Show->isEnabled());
    // A mnemonic presses its button visibly first, then clicks it.
    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key_M, Qt::AltModifier);
    // Three finished rows and the one opened for writing make 4. The wait is needed because the
    // click follows the key press only after a moment.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Table->rowCount() == 4; }));
    EXPECT_EQ(Row(window, 2), (QStringList{"3", "0 (–) *", "10 (1) *", "13 (1) *", "25 (1)", "27 (3)", "29 (3)"}));

    // Settling 4 offers node 5 the distance 25 + 3 = 28, which is worse than 27, so its label has
    // to stay "27 (3)".
    WriteRow(window, QStringLiteral("4"), {nullptr, nullptr, nullptr, nullptr, "28 (4)"});
    EXPECT_EQ(window.Feedback->text(), QStringLiteral("6 de 7 celdas bien:\n"
                                                      "Nodo 5: d(5) no baja: 25 + 3 = 28 no es menor que 27."));
    window.RowEditors[5]->setFocus();
    // The slash is another accepted way to write "27 (3)".
    Type(window, QStringLiteral("27/3"));
    WriteRow(window, QStringLiteral("5"), {});
    WriteRow(window, QStringLiteral("6"), {});
    EXPECT_EQ(window.Table->rowCount(), 6);
    // After the last step no new row is opened, so the table holds exactly the six finished rows
    // and there is no cell left to write in.
    EXPECT_TRUE(window.RowEditors.empty());
    EXPECT_FALSE(window.Check->isEnabled());
    // Wrong labels: one at step 1, two at step 2 counted twice, and one at step 3, hence 1 + 4 + 1
    // = 6. The 4 at step 2 counts twice as a wrong node. Steps 0, 4 and 5 were right first time.
    const QString result = QStringLiteral("Ruta de 1 a 6: 1 – 3 – 6, distancia 29.\n"
                                          "3 de 6 pasos a la primera; errores: 2 nodos mal elegidos, 6 etiquetas; "
                                          "1 paso mostrado.");
    EXPECT_EQ(window.Result->text(), result);

    // What screen readers hear: the cells, the last answer and the result.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window.Table);
    ASSERT_NE(table->tableInterface(), nullptr);
    // Row 5 is the last step and column 6 the label of node 6, now settled, so the star is part of
    // what is read out.
    EXPECT_EQ(table->tableInterface()->cellAt(5, 6)->text(QAccessible::Name), QStringLiteral("29 (3) *"));
    EXPECT_EQ(Named(window.Result), result);
    EXPECT_EQ(Named(window.Feedback), window.Feedback->text());
}

// Undo takes back the opening of the file, which leaves no start node to practise from; the window
// must then drop its rows and lock the answer field until a graph is there again.
TEST_F(PracticeWindowTest, AChangeOfTheBoardStartsItAnew)
{
    OpenBoard(LessonGraphML);
    TPracticeWindow& window = Open();
    ClickOn(LessonNodes[1]);
    ASSERT_EQ(window.Table->rowCount(), 1);
    Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(document.Model().NodeCount, 0);
    EXPECT_EQ(window.Table->rowCount(), 0);
    EXPECT_EQ(window.Instruction->text(), QStringLiteral("Elija un nodo de empiezo en el tablero para practicar."));
    EXPECT_FALSE(window.NodeEntry->isEnabled());
    Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    // Seven columns again means that the six nodes are back and the table was rebuilt for them.
    EXPECT_EQ(window.Table->columnCount(), 7);
    EXPECT_TRUE(window.NodeEntry->isEnabled());
}

// The steps would give the answers away: one window or the other.
TEST_F(PracticeWindowTest, NeverOpenWithTheStepWindow)
{
    OpenBoard(LessonGraphML);
    TPracticeWindow& window = Open();
    Shortcut(QKeySequence(Qt::Key_F5));
    ASSERT_NE(sideWindows.StepWindow(), nullptr);
    EXPECT_TRUE(sideWindows.StepWindow()->isVisible());
    EXPECT_FALSE(window.isVisible());
    // The reference from the first opening is used again on purpose: the window was hidden, not
    // replaced, so it must be this object that shows.
    Shortcut(QKeySequence(Qt::Key_F6));
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(sideWindows.StepWindow()->isVisible());

    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

// The practice opens with the arrow, whose clicks answer; the other tools
// keep their work, and the exercise starts anew on the board they change.
TEST_F(PracticeWindowTest, TheArrowAnswersAndTheOtherToolsStillWork)
{
    OpenBoard(LessonGraphML);
    // Chosen before opening, so the click further down proves that opening went back to the arrow:
    // with the insert tool still active it would add a seventh node.
    Click(form1.SpeedButton1);
    TPracticeWindow& window = Open();
    ClickOn({200, 300});
    EXPECT_EQ(document.Model().NodeCount, 6) << "a click of the arrow, not of the node tool";
    EXPECT_EQ(window.Feedback->text(), QStringLiteral("Haga clic sobre un nodo."));

    Click(form1.SpeedButton3);
    ClickOn(LessonNodes[2]);
    EXPECT_EQ(document.Model().StartNode, 2) << "\"Nodo de empiezo\" picks the start";
    EXPECT_EQ(window.Table->rowCount(), 0);
    // The same point as before: the first click chose the start, this one answers step 0, which
    // now asks for node 2.
    ClickOn(LessonNodes[2]);
    EXPECT_TRUE(window.Feedback->text().startsWith(QStringLiteral("Bien: en el paso 0 se fija 2")))
        << window.Feedback->text().toStdString();

    Click(form1.SpeedButton6);
    EXPECT_EQ(document.Model().NodeCount, 0);
    EXPECT_EQ(window.Instruction->text(), QStringLiteral("Elija un nodo de empiezo en el tablero para practicar."));
    Click(form1.SpeedButton1);
    // The first node placed becomes the start by itself, so the practice can ask for step 0
    // without the start tool, and node 1 is the right answer below.
    ClickOn({100, 100});
    ClickOn({220, 220});
    EXPECT_EQ(document.Model().NodeCount, 2) << "after \"Nuevo grafo\" the node tool places nodes";
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.Instruction->text().startsWith(QStringLiteral("Paso 0"))) << "on the new board";
    Click(form1.SpeedButton7);
    ClickOn({100, 100});
    EXPECT_TRUE(window.Feedback->text().startsWith(QStringLiteral("Bien: en el paso 0 se fija 1")));
    EXPECT_EQ(document.Model().NodeCount, 2);
}

// A double click is one press too many on the node it settles: one answer.
TEST_F(PracticeWindowTest, ADoubleClickIsOneAnswer)
{
    OpenBoard(LessonGraphML);
    TPracticeWindow& window = Open();
    const QPoint start(LessonNodes[1].X, LessonNodes[1].Y);
    // The second press meets node 1 when it is already settled. Taken as an answer it would
    // replace the praise with "Mal: 1 ya está fijado.", which is what the typed 1 below does get.
    QTest::mouseDClick(form1.Image, Qt::LeftButton, Qt::NoModifier, start);
    EXPECT_EQ(window.Table->rowCount(), 1);
    EXPECT_TRUE(window.Feedback->text().startsWith(QStringLiteral("Bien: en el paso 0 se fija 1")))
        << window.Feedback->text().toStdString();
    Type(window, QStringLiteral("1"));
    EXPECT_EQ(window.Feedback->text(), QStringLiteral("Mal: 1 ya está fijado.")) << "a typed answer still counts";
}

// After a click on the board the keyboard is the answer field's again.
TEST_F(PracticeWindowTest, AfterAClickTheAnswerFieldKeepsTheKeyboard)
{
    OpenBoard(LessonGraphML);
    TPracticeWindow& window = Open();
    // A user's click would activate the main window first, but synthetic events do not, so it is
    // done by hand. Otherwise the practice window might never have lost the keyboard and the test
    // would prove nothing.
    QApplication::setActiveWindow(&form1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &form1; }));
    ClickOn(LessonNodes[1]);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }))
        << "the keys would go to the main window";
    EXPECT_EQ(QApplication::focusWidget(), window.NodeEntry);
    // The keys are sent directly and not through Type, because Type activates the practice window
    // itself and would hide a failure to do so.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(window.Feedback->text().startsWith(QStringLiteral("Bien: en el paso 1 se fija 2")));
    EXPECT_EQ(Described(window.NodeEntry), window.Feedback->text()) << "what the focus tells a screen reader";
}

// F5, F6 and Ctrl+Z act from the practice window as from the main window,
// whatever answer field has the focus.
TEST_F(PracticeWindowTest, TheMainWindowsKeysWorkFromIt)
{
    OpenBoard(LessonGraphML);
    TPracticeWindow& window = Open();
    // Unlike Shortcut, which sends keys to the main window, this sends them to the focused field
    // of the practice window, where a line edit could swallow them.
    const auto press = [&](QKeyCombination keys) {
        QApplication::setActiveWindow(&window);
        QTest::keyClick(QApplication::focusWidget(), keys.key(), keys.keyboardModifiers());
    };
    ClickOn(LessonNodes[1]);
    ASSERT_EQ(window.Table->rowCount(), 1);
    press(Qt::Key_F6);
    EXPECT_EQ(window.Table->rowCount(), 0) << "F6 starts the practice anew";

    Click(window.TableMode);
    ASSERT_FALSE(window.RowEditors.empty());
    window.RowEditors[0]->setFocus();
    // Gives the cell some text of its own to undo. A line edit handles Ctrl+Z itself by default,
    // so this shows that the key reaches the board even then.
    QTest::keyClicks(window.RowEditors[0], QStringLiteral("1"));
    press(QKeyCombination(Qt::CTRL, Qt::Key_Z));
    EXPECT_EQ(document.Model().NodeCount, 0) << "Ctrl+Z undid the opening of the file";
    press(QKeyCombination(Qt::CTRL, Qt::Key_Y));
    EXPECT_EQ(document.Model().NodeCount, 6) << "Ctrl+Y redid it";

    press(Qt::Key_F5);
    ASSERT_NE(sideWindows.StepWindow(), nullptr);
    EXPECT_TRUE(sideWindows.StepWindow()->isVisible()) << "F5 opens the steps";
    EXPECT_FALSE(window.isVisible());
}

// After a row written to its last cell, the next row's first cell, "Fijado",
// is in sight.
TEST_F(PracticeWindowTest, TheFirstColumnComesBackIntoSight)
{
    OpenBoard(LessonGraphML);
    Click(form1.SpeedButton1);
    // Adds 14 nodes in a line at x = 30, 50, up to 290, which with the six of the lesson makes 20.
    // They are linked to nothing, so their labels stay at ∞ and need no typing.
    for (int i = 0; i < 14; ++i)
        ClickOn({30 + 20 * i, 310});
    ASSERT_EQ(document.Model().NodeCount, 20);
    TPracticeWindow& window = Open();
    Click(window.TableMode);
    ASSERT_EQ(window.RowEditors.size(), 21u);
    QApplication::setActiveWindow(&window);
    // The right row, written to its last cell with Tab, then checked.
    for (const char* text : {"1", "0 (-)", "10 (1)", "13 (1)", "25 (1)", "28 (1)"})
        Type(window, QString::fromUtf8(text), Qt::Key_Tab);
    // Tabs over the cells left at ∞ up to the last one, which makes the table scroll to the right.
    while (QApplication::focusWidget() != window.RowEditors.back())
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Confirms the premise: had the table not scrolled, finding the first cell in sight afterwards
    // would mean nothing.
    ASSERT_GT(window.Table->horizontalScrollBar()->value(), 0) << "twenty nodes do not fit in sight";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(window.Table->rowCount(), 2) << window.Feedback->text().toStdString();
    ASSERT_EQ(QApplication::focusWidget(), window.RowEditors.front());
    // Lets pending layout and scrolling finish before positions are measured.
    QCoreApplication::processEvents();
    // Expressed in viewport coordinates, because that is the part of the table that can be seen; a
    // cell scrolled away to the left would have a negative x.
    const QRect cell(window.RowEditors.front()->mapTo(window.Table->viewport(), QPoint()),
                     window.RowEditors.front()->size());
    EXPECT_TRUE(window.Table->viewport()->rect().contains(cell)) << "the \"Fijado\" cell is out of sight";
    EXPECT_EQ(window.Table->horizontalScrollBar()->value(), 0);
}

// What screen readers get: the hidden step window's table holds nothing,
// and each cell of the row being written has its text and verdict.
TEST_F(PracticeWindowTest, ScreenReadersHearTheCellsAndTheExplanation)
{
    OpenBoard(LessonGraphML);
    Shortcut(QKeySequence(Qt::Key_F5));
    ASSERT_NE(sideWindows.StepWindow(), nullptr);
    QAccessibleInterface* steps = QAccessible::queryAccessibleInterface(sideWindows.StepWindow()->Table);
    // Shows that the table had rows while its window was open, so that the 0 expected later comes
    // from hiding it and not from a table that was never filled.
    ASSERT_GT(steps->tableInterface()->rowCount(), 0);
    TPracticeWindow& window = Open();
    ASSERT_FALSE(sideWindows.StepWindow()->isVisible());
    EXPECT_EQ(steps->tableInterface()->rowCount(), 0) << "the answers, hidden, still read out";
    EXPECT_TRUE(steps->state().invisible);

    Click(window.TableMode);
    ASSERT_EQ(window.RowEditors.size(), 7u);
    QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(window.Table)->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("vacía"));
    EXPECT_EQ(table->cellAt(0, 6)->text(QAccessible::Name), QStringLiteral("∞"));

    // Only the label of node 5 is wrong, 29 instead of 28. One wrong cell is enough to keep the
    // row open, so its cells can still be read with their verdicts.
    WriteRow(window, QStringLiteral("1"), {"0 (-)", "10 (1)", "13 (1)", "25 (1)", "29 (1)"});
    ASSERT_EQ(window.RowEditors.size(), 7u) << "a wrong label keeps the row";
    EXPECT_EQ(table->cellAt(0, 5)->text(QAccessible::Name), QStringLiteral("29 (1)"));
    EXPECT_TRUE(table->cellAt(0, 5)->text(QAccessible::Description).startsWith(QStringLiteral("Mal: ")));
    // The same verdict must be found by both routes, through the table's cell and through the
    // editor placed in it.
    EXPECT_EQ(table->cellAt(0, 5)->text(QAccessible::Description), Described(window.RowEditors[5]));
    EXPECT_EQ(table->cellAt(0, 1)->text(QAccessible::Description), QStringLiteral("Bien"));
    EXPECT_EQ(Described(window.Check), window.Feedback->text()) << "what a click on it tells a screen reader";
}

// A screen reader speaks what changes on the focus: the cell where a row is
// checked with Enter, and the first cell of the row "Mostrar" opens, tell the
// whole explanation; the other cells keep their own verdicts.
TEST_F(PracticeWindowTest, TheCellWithTheFocusTellsTheWholeExplanation)
{
    OpenBoard(LessonGraphML);
    TPracticeWindow& window = Open();
    Click(window.TableMode);
    ASSERT_EQ(window.RowEditors.size(), 7u);
    QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(window.Table)->tableInterface();
    // Makes the same mistake twice: the focus and the descriptions must hold on a repeated check
    // as well, and the second failure enables the button used afterwards.
    for (int attempt = 0; attempt < 2; ++attempt) {
        window.RowEditors[3]->setFocus();
        Type(window, QStringLiteral("7 (1)"));
        ASSERT_EQ(QApplication::focusWidget(), window.RowEditors[3]) << "a wrong row keeps the focus";
        // Several cells are wrong, the node being left empty and the labels at ∞, so the
        // explanation runs over several lines. That sets it apart from the verdict of a single
        // cell.
        EXPECT_TRUE(window.Feedback->text().contains(QLatin1Char('\n'))) << window.Feedback->text().toStdString();
        EXPECT_EQ(Described(window.RowEditors[3]), window.Feedback->text());
        EXPECT_EQ(Described(window.RowEditors[1]), table->cellAt(0, 1)->text(QAccessible::Description));
        EXPECT_TRUE(Described(window.RowEditors[1]).startsWith(QStringLiteral("Mal: ")));
    }

    ASSERT_TRUE(window.Show->isEnabled());
    Click(window.Show);
    // The row just shown and the new one opened for writing.
    ASSERT_EQ(window.Table->rowCount(), 2);
    ASSERT_EQ(QApplication::focusWidget(), window.RowEditors[0]);
    EXPECT_TRUE(window.Feedback->text().startsWith(QStringLiteral("Paso 0: se fija 1")))
        << window.Feedback->text().toStdString();
    EXPECT_EQ(Described(window.RowEditors[0]), window.Feedback->text());
}

// Enter accepts the dialog as it opens, so the exercise comes from its preselected level and has
// five nodes.
TEST_F(PracticeWindowTest, NuevoEjercicioPutsANewExerciseOnTheBoard)
{
    OpenBoard(LessonGraphML);
    TPracticeWindow& window = Open();
    ASSERT_TRUE(window.NewExercise->isEnabled());
    // Registered before the click, since the dialog is opened and closed while that click is being
    // handled.
    OnNextModal([](QWidget* dialog) {
        EXPECT_NE(qobject_cast<TExerciseDialog*>(dialog), nullptr);
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    Click(window.NewExercise);
    ASSERT_TRUE(ModalWasAnswered());
    EXPECT_EQ(document.Model().NodeCount, 5) << "the first level's exercise";
    EXPECT_EQ(form1.windowTitle(), QStringLiteral("Trazaruta"));
}

// The last row of exercises of each level written with one label wrong: its
// cells show their verdicts, in sight, as every row's do.
TEST_F(PracticeWindowTest, TheLastRowsVerdictsStayInSight)
{
    struct Case {
        TExerciseLevel level;
        std::uint64_t seed;
        int nodes;
    };
    const Case cases[] = {{TExerciseLevel::Easy, 31, 5}, {TExerciseLevel::Medium, 11, 7}, {TExerciseLevel::Hard, 11, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        // A fixed seed gives the same exercise on every run, so a failure can be repeated from the
        // seed in the trace.
        const std::optional<TExercise> exercise = MakeExercise(c.seed, c.level, c.nodes);
        ASSERT_TRUE(exercise);
        document.ReplaceStory(QStringLiteral("Ejercicio"), exercise->Story);
        const TBoardModel& model = document.Model();
        // The program's own search supplies the right rows, which are then written in as answers.
        const std::vector<TSearchStep> steps = TraceSearch(model.Weights, model.StartNode, model.NodeCount);
        TPracticeWindow& window = Open();
        Click(window.TableMode);
        for (std::size_t step = 0; step < steps.size(); ++step) {
            // Read anew at every step: an accepted row gets finished cells and the next one its
            // own editors, so pointers from the step before must not be kept.
            ASSERT_EQ(window.RowEditors.size(), std::size_t(model.NodeCount) + 1);
            window.RowEditors[0]->setText(QString::number(steps[step].Settled));
            for (int k = 1; k <= model.NodeCount; ++k)
                window.RowEditors[std::size_t(k)]->setText(QString::fromStdString(LabelText(steps[step].Labels[k])));
            // Spoils one label of the last row only. Were it right, the practice would end and
            // leave no editors whose colours could be looked at.
            if (step + 1 == steps.size())
                window.RowEditors[1]->setText(QStringLiteral("99 (9)"));
            QTest::keyClick(window.RowEditors[0], Qt::Key_Return);
        }
        ASSERT_EQ(window.RowEditors.size(), std::size_t(model.NodeCount) + 1) << "the wrong row stays to be mended";
        QCoreApplication::processEvents();
        const QImage shown = window.grab().toImage();
        for (std::size_t column = 0; column < window.RowEditors.size(); ++column) {
            SCOPED_TRACE(column);
            QLineEdit* editor = window.RowEditors[column];
            const QRect cell(editor->mapTo(window.Table->viewport(), QPoint()), editor->size());
            const QRect sight = window.Table->viewport()->rect();
            EXPECT_TRUE(cell.top() >= sight.top() && cell.bottom() <= sight.bottom())
                << "the row is out of sight: " << cell.top() << ".." << cell.bottom() << " in " << sight.height();
            if (cell.right() > sight.right())
                continue;  // past the side of the table, which scrolls sideways
            // A pixel of the cell's background, right of its text.
            const QPoint inside = editor->mapTo(&window, QPoint(editor->width() - 3, editor->height() / 2));
            const QColor expected = column == 1 ? QColor(250, 205, 190) : QColor(204, 236, 221);
            // The grabbed image is in device pixels while the point is in widget coordinates: at
            // ratio 2, (100, 50) has to be read at (200, 100).
            EXPECT_EQ(QColor(shown.pixel(inside * shown.devicePixelRatio())), expected);
        }
        // Closed so that the next case opens the window again on its own exercise.
        window.close();
    }
}

// Opened on the sample board, the window is as wide as its table in either
// way of practising and stands beside the main window, the board uncovered.
TEST_F(PracticeWindowTest, OpensBesideTheBoardAsWideAsItsTable)
{
    ASSERT_TRUE(form1.OpenGraphFile(QStringLiteral(NODALIA_SAMPLE_GRAPH)));
    TPracticeWindow& window = Open();
    QCoreApplication::processEvents();
    // The node column and seven labels, so the sample has seven nodes; the width asked for below
    // depends on it.
    ASSERT_EQ(window.Table->columnCount(), 8);
    EXPECT_FALSE(window.frameGeometry().intersects(form1.frameGeometry())) << "the board is covered";
    EXPECT_TRUE(window.screen()->availableGeometry().contains(window.frameGeometry()));
    Click(window.TableMode);
    QCoreApplication::processEvents();
    // A scroll bar whose maximum is 0 has nowhere to go, so the columns fit the width completely.
    EXPECT_EQ(window.Table->horizontalScrollBar()->maximum(), 0) << "the table scrolls sideways";
    for (QLineEdit* editor : window.RowEditors) {
        SCOPED_TRACE(editor->objectName().toStdString());
        // Checks the height as well as the width, which the scroll bar alone does not tell.
        const QRect cell(editor->mapTo(window.Table->viewport(), QPoint()), editor->size());
        EXPECT_TRUE(window.Table->viewport()->rect().contains(cell)) << "a cell out of sight";
    }
}

}  // namespace
