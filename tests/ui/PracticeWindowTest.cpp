// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/TestGraphs.h"
#include "tests/ui/MainWindowFixture.h"
#include "ui/ExerciseDialog.h"
#include "ui/PracticeWindow.h"
#include "ui/StepWindow.h"

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Where the nodes of the test graphs are, by number.
const TPoint LessonNodes[] = {{}, {40, 160}, {140, 50}, {140, 270}, {240, 160}, {290, 270}, {290, 50}};

const TPoint SquareNodes[] = {{}, {60, 60}, {260, 60}, {60, 260}, {260, 260}};

class PracticeWindowTest : public MainWindowTest {
protected:
    QTemporaryDir folder;

    void OpenBoard(const char* graphml)
    {
        const QString path = folder.filePath(QStringLiteral("tablero.graphml"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(graphml);
        file.close();
        ASSERT_TRUE(form1.OpenGraphFile(path));
    }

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
        QApplication::setActiveWindow(&window);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focused, text);
        QTest::keyClick(focused, key);
    }

    // Writes a row with the keyboard only: the node, then each label given
    // (null leaves the cell as it is), Tab between cells, Enter at the end.
    static void WriteRow(TPracticeWindow& window, const QString& node, std::initializer_list<const char*> labels)
    {
        Type(window, node, Qt::Key_Tab);
        for (const char* label : labels) {
            if (label != nullptr) {
                Type(window, QString::fromUtf8(label), Qt::Key_Tab);
            } else {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    static QStringList Row(const TPracticeWindow& window, int row)
    {
        QStringList cells;
        for (int column = 0; column < window.Table->columnCount(); ++column) {
            const QTableWidgetItem* item = window.Table->item(row, column);
            cells << (item ? item->text() : QStringLiteral("?"));
        }
        return cells;
    }

    static QString Described(QWidget* widget)
    {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
    }

    static QString Named(QWidget* widget)
    {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    }

    QImage OnScreen() const { return form1.Image->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(PracticeWindowTest, F6AndTheContextMenuOpenItOnFirstUse)
{
    OpenBoard(LessonGraphML);
    EXPECT_EQ(sideWindows.PracticeWindow(), nullptr) << "not made before it is asked for";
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
    const QImage picture = BoardImage();
    TPracticeWindow& window = Open();
    struct Answer {
        const char* name;
        std::function<void()> give;
        const char* told;
        int rows;
    };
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
    EXPECT_EQ(Row(window, 2), (QStringList{"3", "0 (–) *", "10 (1) *", "13 (1) *", "25 (1)", "27 (3)", "29 (3)"}));
    EXPECT_EQ(window.Instruction->text(), QStringLiteral("Búsqueda terminada."));
    EXPECT_EQ(window.Result->text(), QStringLiteral("Ruta de 1 a 6: 1 – 3 – 6, distancia 29.\n"
                                                    "3 de 6 pasos a la primera; errores: 4 nodos mal elegidos."));
    EXPECT_FALSE(window.NodeEntry->isEnabled());
    EXPECT_FALSE(window.Settle->isEnabled());
    EXPECT_EQ(document.Model().NodeCount, 6) << "clicks answered the practice and made no node";

    // The progress is marked over the board, never in its picture.
    EXPECT_EQ(BoardImage(), picture);
    EXPECT_NE(OnScreen(), BoardImage());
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
    EXPECT_EQ(Row(window, 1), (QStringList{"3", "0 (–) *", "1 (1)", "1 (1) *", "2 (3)"}));
    EXPECT_FALSE(window.Show->isEnabled());
    ClickOn(SquareNodes[4]);
    EXPECT_EQ(window.Feedback->text(),
              QStringLiteral("Mal: 4 no tiene la menor distancia provisional: 2 tiene 1 y 4 tiene 2."));
    EXPECT_FALSE(window.Show->isEnabled());
    Type(window, QStringLiteral("9"));
    EXPECT_EQ(window.Feedback->text(), QStringLiteral("Mal: 9 no es un nodo del grafo."));
    ASSERT_TRUE(window.Show->isEnabled());
    Click(window.Show);
    EXPECT_EQ(window.Feedback->text(), QStringLiteral("Paso 2: se fija 2, a distancia 1."));
    EXPECT_EQ(Row(window, 2), (QStringList{"2", "0 (–) *", "1 (1) *", "1 (1) *", "2 (3)"}));
    EXPECT_FALSE(window.Show->isEnabled());
    Type(window, QStringLiteral("4"));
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
    ASSERT_EQ(window.RowEditors.size(), 7u);
    EXPECT_EQ(QApplication::focusWidget(), window.RowEditors[0]);
    EXPECT_EQ(window.RowEditors[6]->text(), QStringLiteral("∞"));

    WriteRow(window, QStringLiteral("1"), {"0 (-)", "10 (1)", "13 (1)", "25 (1)", "28 (1)"});
    EXPECT_EQ(Row(window, 0), (QStringList{"1", "0 (–) *", "10 (1)", "13 (1)", "25 (1)", "28 (1)", "∞"}));
    ASSERT_EQ(window.RowEditors.size(), 7u);
    EXPECT_EQ(window.RowEditors[5]->text(), QStringLiteral("28 (1)")) << "the next row starts from this one";

    WriteRow(window, QStringLiteral("2"), {nullptr, nullptr, nullptr, nullptr, nullptr, "31 (2)"});
    ASSERT_EQ(window.RowEditors.size(), 7u);
    EXPECT_EQ(window.Table->rowCount(), 2) << "the row stays to be mended";
    EXPECT_EQ(window.Feedback->text(), QStringLiteral("6 de 7 celdas bien:\n"
                                                      "Nodo 6: por 2 se llega a 6 con 10 + 20 = 30, menos que ∞."));
    EXPECT_EQ(Described(window.RowEditors[6]),
              QStringLiteral("Mal: por 2 se llega a 6 con 10 + 20 = 30, menos que ∞."));
    EXPECT_EQ(Named(window.RowEditors[6]), QStringLiteral("Paso 1: etiqueta del nodo 6"));
    EXPECT_EQ(Described(window.RowEditors[0]), QStringLiteral("Bien"));
    EXPECT_NE(window.RowEditors[6]->palette().color(QPalette::Base),
              window.RowEditors[0]->palette().color(QPalette::Base));
    window.RowEditors[6]->setFocus();
    Type(window, QStringLiteral("30 (2)"));
    EXPECT_EQ(Row(window, 1), (QStringList{"2", "0 (–) *", "10 (1) *", "13 (1)", "25 (1)", "28 (1)", "30 (2)"}));

    const QString wrongNode = QStringLiteral("4 de 7 celdas bien:\n"
                                             "Nodo que se fija: 4 no tiene la menor distancia provisional: 3 tiene "
                                             "13 y 4 tiene 25.\n"
                                             "Nodo 5: por 3 se llega a 5 con 13 + 14 = 27, menos que 28.\n"
                                             "Nodo 6: por 3 se llega a 6 con 13 + 16 = 29, menos que 30.");
    WriteRow(window, QStringLiteral("4"), {});
    EXPECT_EQ(window.Feedback->text(), wrongNode);
    EXPECT_FALSE(window.Show->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(window.Feedback->text(), wrongNode);
    ASSERT_TRUE(window.Show->isEnabled());
    // A mnemonic presses its button visibly first, then clicks it.
    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key_M, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Table->rowCount() == 4; }));
    EXPECT_EQ(Row(window, 2), (QStringList{"3", "0 (–) *", "10 (1) *", "13 (1) *", "25 (1)", "27 (3)", "29 (3)"}));

    WriteRow(window, QStringLiteral("4"), {nullptr, nullptr, nullptr, nullptr, "28 (4)"});
    EXPECT_EQ(window.Feedback->text(), QStringLiteral("6 de 7 celdas bien:\n"
                                                      "Nodo 5: d(5) no baja: 25 + 3 = 28 no es menor que 27."));
    window.RowEditors[5]->setFocus();
    Type(window, QStringLiteral("27/3"));
    WriteRow(window, QStringLiteral("5"), {});
    WriteRow(window, QStringLiteral("6"), {});
    EXPECT_EQ(window.Table->rowCount(), 6);
    EXPECT_TRUE(window.RowEditors.empty());
    EXPECT_FALSE(window.Check->isEnabled());
    const QString result = QStringLiteral("Ruta de 1 a 6: 1 – 3 – 6, distancia 29.\n"
                                          "3 de 6 pasos a la primera; errores: 2 nodos mal elegidos, 6 etiquetas; "
                                          "1 paso mostrado.");
    EXPECT_EQ(window.Result->text(), result);

    // What screen readers hear: the cells, the last answer and the result.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window.Table);
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_EQ(table->tableInterface()->cellAt(5, 6)->text(QAccessible::Name), QStringLiteral("29 (3) *"));
    EXPECT_EQ(Named(window.Result), result);
    EXPECT_EQ(Named(window.Feedback), window.Feedback->text());
}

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
    EXPECT_EQ(window.Table->columnCount(), 7);
    EXPECT_TRUE(window.NodeEntry->isEnabled());
}

// The steps would give the answers away, and while practising the board
// answers the practice: no tool acts on it.
TEST_F(PracticeWindowTest, NeitherTheStepWindowNorTheToolsWhilePractising)
{
    OpenBoard(LessonGraphML);
    Click(form1.SpeedButton1);
    TPracticeWindow& window = Open();
    ClickOn({200, 300});
    EXPECT_EQ(document.Model().NodeCount, 6);

    Shortcut(QKeySequence(Qt::Key_F5));
    ASSERT_NE(sideWindows.StepWindow(), nullptr);
    EXPECT_TRUE(sideWindows.StepWindow()->isVisible());
    EXPECT_FALSE(window.isVisible());
    Shortcut(QKeySequence(Qt::Key_F6));
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(sideWindows.StepWindow()->isVisible());

    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    ClickOn({200, 300});
    EXPECT_EQ(document.Model().NodeCount, 7) << "with the practice closed, the tool places nodes again";
}

TEST_F(PracticeWindowTest, NuevoEjercicioPutsANewExerciseOnTheBoard)
{
    OpenBoard(LessonGraphML);
    TPracticeWindow& window = Open();
    ASSERT_TRUE(window.NewExercise->isEnabled());
    OnNextModal([](QWidget* dialog) {
        EXPECT_NE(qobject_cast<TExerciseDialog*>(dialog), nullptr);
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    Click(window.NewExercise);
    ASSERT_TRUE(ModalWasAnswered());
    EXPECT_EQ(document.Model().NodeCount, 5) << "the first level's exercise";
    EXPECT_EQ(form1.windowTitle(), QStringLiteral("Trazaruta"));
}

}  // namespace
