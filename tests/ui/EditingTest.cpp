// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/BoardRecomposer.h"
#include "core/BoardGeometry.h"
#include "tests/support/Patience.h"
#include "tests/support/StoryPrinter.h"
#include "tests/ui/MainWindowFixture.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QUndoStack>

namespace {

// Drives the main window with clicks, drags, keys and context menus, and checks that the document,
// the picture, the labels and the accessible texts agree. Each test starts from a chain with node
// 1 at {40, 60}, node 2 at {160, 60} and node 3 at {160, 220}, linked 1–2 and 2–3, which leaves
// five steps on the undo stack. Pictures are judged against one that RecomposeBoard draws afresh
// from the story, so a leftover band or line shows up as a difference. The answer to a dialog is
// set up before the action that opens it. MidDragTest builds on the same chain and runs one
// interrupted drag for each command in its list.
class EditingTest : public MainWindowTest {
protected:
    EditingTest() { DrawThreeNodeChain(); }

    // Answers the weight dialog with weight.
    void OnNextWeightDialog(const QString& weight)
    {
        // The answer runs later, when the dialog is up, so the text is captured by value: the
        // caller's string may be a temporary that is gone by then.
        OnNextModal([weight](QWidget* modal) {
            auto* field = modal->findChild<QLineEdit*>(QStringLiteral("Edit1"));
            // Because the old weight is selected, the first key typed replaces it. Without the
            // selection, the new digits would be added to the old ones.
            EXPECT_EQ(field->selectedText(), field->text()) << "the current weight is offered, selected";
            QTest::keyClicks(field, weight);
            QTest::keyClick(field, Qt::Key_Return);
        });
    }

    // Holds for a board with no route on it: the listing is empty and the distance reads 0,
    // whatever was shown before the change.
    void ExpectBoardShows(const TBoardStory& story)
    {
        EXPECT_EQ(document.Model().Story, story);
        EXPECT_EQ(BoardImage(), RecomposeBoard(story).Image()) << "the board is recomposed";
        EXPECT_TRUE(Listing().isEmpty());
        EXPECT_EQ(form1.lblResp->text(), QStringLiteral("0"));
    }
};

TEST_F(EditingTest, EveryChangeIsUndoneAndRedone)
{
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // The cases share one window and run in this order. Each is undone at the end of its round, so
    // the next one meets the same chain again.
    const Case cases[] = {
        {"placing a node",
         [&] {
             PlaceNodes({{260, 260}});
         }},
        {"linking",
         [&] {
             Click(form1.SpeedButton2);
             Drag({40, 60}, {160, 220});
         }},
        {"linking through the weight dialog",
         [&] {
             // With the box checked, a link asks for its weight. The loop unchecks it after each
             // case, or later links would wait in a dialog that nobody answers.
             form1.CheckPeso->setChecked(true);
             Click(form1.SpeedButton2);
             OnNextWeightDialog(QStringLiteral("77"));
             Drag({40, 60}, {160, 220});
             EXPECT_TRUE(ModalWasAnswered());
             EXPECT_EQ(document.Model().Weights[1][3], 77);
         }},
        {"picking the start",
         [&] {
             // The chain starts at node 1, so node 2 is picked: picking the current start would
             // change nothing and fail the check on the story.
             Click(form1.SpeedButton3);
             Press({160, 60});
             Release({160, 60});
         }},
        {"picking the end",
         [&] {
             // The end is node 3 at first, so node 1 is a real change here.
             Click(form1.SpeedButton4);
             Press({40, 60});
             Release({40, 60});
         }},
        {"moving a node",
         [&] {
             // This relies on the arrow being the current tool, which the pick in the case before
             // gives back. With the link tool, the same drag would not move node 2.
             Drag({160, 60}, {250, 120});
         }},
        {"deleting a node",
         [&] {
             ContextMenu({160, 60}, QStringLiteral("Borrar nodo 2"));
         }},
        {"deleting a link",
         [&] {
             // Halfway along link 1–2, away from both nodes: (40 + 160) / 2 = 100.
             ContextMenu({100, 60}, QStringLiteral("Borrar enlace"));
         }},
        {"changing a weight",
         [&] {
             // The menu entry opens the dialog, so the answer has to be waiting before the menu is
             // used. The point {160, 140} is the middle of link 2–3, as (60 + 220) / 2 = 140.
             OnNextWeightDialog(QStringLiteral("4321"));
             ContextMenu({160, 140}, QStringLiteral("Cambiar peso…"));
             EXPECT_EQ(document.Model().Weights[2][3], 4321);
         }},
        {"a new graph", [&] { Click(form1.SpeedButton6); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Click(form1.SpeedButton5);  // a shown route must not survive an undo
        const TBoardStory before = document.Model().Story;
        c.change();
        const TBoardStory after = document.Model().Story;
        // Stops the test here, since after a change that did nothing the undo below would take
        // back a step of the chain itself.
        ASSERT_NE(after, before) << "the change changed nothing";

        // The keys run undo, redo, undo, redo, undo, so that both redo shortcuts are tried and the
        // last undo leaves the board as the next case expects it.
        Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
        ExpectBoardShows(before);
        Shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
        ExpectBoardShows(after);
        Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
        Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
        ExpectBoardShows(after);
        Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
        ExpectBoardShows(before);
        form1.CheckPeso->setChecked(false);
    }
}

TEST_F(EditingTest, TheWholeDrawingIsUndoneStepByStep)
{
    int steps = 0;
    // The action's enabled state is the only thing that ends the loop, so this also checks that
    // undo is switched off once the stack has no step left to take back.
    while (form1.Command("actUndo")->isEnabled()) {
        Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
        ++steps;
    }
    EXPECT_EQ(steps, 5) << "three nodes and two links";
    EXPECT_EQ(BoardImage(), RecomposeBoard({}).Image());
    EXPECT_EQ(form1.lblEmpiezo->text(), QString());
    EXPECT_EQ(form1.lblFin->text(), QString());
    while (form1.Command("actRedo")->isEnabled())
        Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_EQ(document.Model().NodeCount, 3);
    // The labels come back without a pick: the start is the first node and the end is the last one
    // placed.
    EXPECT_EQ(form1.lblEmpiezo->text(), QStringLiteral("1"));
    EXPECT_EQ(form1.lblFin->text(), QStringLiteral("3"));
}

// The link's deletion leaves the story as long as it was when the tool fixed
// the end, with the first pick last.
TEST_F(EditingTest, UndoingAnEndPickBringsBackTheEndBeforeIt)
{
    Click(form1.SpeedButton4);
    Press({40, 60});
    Release({40, 60});
    ContextMenu({160, 140}, QStringLiteral("Borrar enlace"));
    Click(form1.SpeedButton4);
    Press({160, 60});
    Release({160, 60});
    ASSERT_EQ(document.Model().EndNode, 2);

    // One undo takes back the second pick. It has to return to node 1, the end picked first, and
    // not to node 3, where the end stood in the drawn chain.
    Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(document.Model().EndNode, 1);
    EXPECT_EQ(form1.lblFin->text(), QStringLiteral("1"));
}

TEST_F(EditingTest, DraggingANodeMovesItWithItsLinks)
{
    const std::int32_t weight = document.Model().Weights[1][2];
    // The press is 2 pixels off the centre each way, yet the node then lands exactly on the
    // pointer. Had the grip's offset been kept, it would stand at {198, 102}.
    Press({162, 58});
    Move({200, 100});
    EXPECT_EQ(document.Model().NodePos[2], (TPoint{200, 100})) << "the node follows the pointer";
    EXPECT_EQ(BoardImage(), RecomposeBoard(document.Model().Story).Image());
    Move({400, -50});
    Release({400, -50});

    // The pointer left by the right and the top, and each coordinate is held at its own limit. The
    // ball begins BallReach before its centre and is BallWidth wide, so at this x its right side
    // meets BoardSize, and at y = BallReach its top is at 0.
    EXPECT_EQ(document.Model().NodePos[2], (TPoint{BoardSize - (BallWidth - BallReach), BallReach}))
        << "the whole ball kept on the board";
    // Moving a node changes the length of its links on screen but not their weights.
    EXPECT_EQ(document.Model().Weights[1][2], weight);
    EXPECT_EQ(BoardImage(), RecomposeBoard(document.Model().Story).Image());
    // The five steps of the chain plus one: the two moves of the pointer do not count separately.
    EXPECT_EQ(document.UndoStack().count(), 6) << "one move, one step";
}

TEST_F(EditingTest, PressingBesideTheNodesChangesNothing)
{
    const QImage before = BoardImage();
    const TBoardStory story = document.Model().Story;
    // Two things that must leave no step: a drag that starts on empty board, and a press on a node
    // released without moving.
    Drag({250, 250}, {100, 100});
    Press({160, 60});
    Release({160, 60});
    EXPECT_EQ(document.Model().Story, story);
    EXPECT_EQ(BoardImage(), before);
    EXPECT_EQ(document.UndoStack().count(), 5);
}

TEST_F(EditingTest, ContextMenusOfferWhatLiesUnderThePointer)
{
    // The lists are compared entry by entry, so the order of the menu counts as well as its words.
    const QStringList common{
        QStringLiteral("Nuevo ejercicio…"), QStringLiteral("Hoja de ejercicios…"), QStringLiteral("Abrir grafo…"),
        QStringLiteral("Guardar grafo"),    QStringLiteral("Guardar grafo como…"), QStringLiteral("Exportar imagen…"),
        QStringLiteral("Copiar imagen"),    QStringLiteral("Copiar como TikZ"),    QStringLiteral("Imprimir…"),
        QStringLiteral("Deshacer"),         QStringLiteral("Rehacer"),             QStringLiteral("Paso a paso"),
        QStringLiteral("Práctica"),         QStringLiteral("Presentación"),        QStringLiteral("Acerca de")};
    // Link 2–3 ends at this point too, but only the node's entry is offered: a node goes before a
    // link.
    EXPECT_EQ(ContextMenu({160, 220}), QStringList{QStringLiteral("Borrar nodo 3")} + common);
    EXPECT_EQ(ContextMenu({160, 140}),
              (QStringList{QStringLiteral("Cambiar peso…"), QStringLiteral("Borrar enlace")} + common));
    EXPECT_EQ(ContextMenu({280, 280}), common);
}

// The values index the table of names below, so their order matters.
enum class TMidDragCommand { Route, About, ContextMenu, Undo, SaveGraph };

std::string MidDragCommandName(const testing::TestParamInfo<TMidDragCommand>& info)
{
    // Must follow the order of the enum. A new command needs a name here, a case in Run and a
    // value in the suite's list. GoogleTest takes only letters, digits and underscores in these
    // names, and each must differ from the others.
    const char* const names[] = {"Route", "About", "ContextMenu", "Undo", "SaveGraph"};
    return names[int(info.param)];
}

class MidDragTest : public EditingTest, public testing::WithParamInterface<TMidDragCommand> {
protected:
    // Gives the command without releasing the left button first, as the drag must still be on when
    // the command arrives.
    void Run(TMidDragCommand command)
    {
        switch (command) {
        case TMidDragCommand::Route:
            QTest::keyClick(&form1, Qt::Key_B, Qt::AltModifier);
            break;
        case TMidDragCommand::About:
            OnNextModal([](QWidget* about) { QTest::keyClick(about, Qt::Key_Return); });
            QTest::keyClick(&form1, Qt::Key_F1);
            EXPECT_TRUE(ModalWasAnswered());
            break;
        case TMidDragCommand::ContextMenu:
            ContextMenu({280, 280});
            break;
        case TMidDragCommand::Undo:
            Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
            break;
        case TMidDragCommand::SaveGraph:
            // Escape cancels the file dialog, so the test saves no file. Asking for the dialog is
            // already enough to end the drag.
            OnNextModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
            Shortcut(QKeySequence::Save);
            EXPECT_TRUE(ModalWasAnswered());
            break;
        }
    }
};

// The band crosses link 2-3, which the route repaints, so a band removed after
// the route was painted would show there too.
TEST_P(MidDragTest, ACommandDuringALinkDragEndsItAndLeavesNoBand)
{
    Click(form1.SpeedButton2);
    const QImage before = BoardImage();
    Press({40, 60});
    Move({120, 150});
    // The second move has to remove the band that the first one drew. From {40, 60} to {220, 130}
    // the band meets x = 160 at about y = 107, between nodes 2 and 3.
    Move({220, 130});
    ASSERT_NE(BoardImage(), before) << "the band shows";
    Run(GetParam());
    // A mnemonic clicks its button after showing it pressed a moment.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !gestures.Dragging(); }, PatienceMs));

    // Built from the story as it is after the command, because undo has just taken back link 2–3.
    // The route is painted on top only for the command that shows it.
    TBitmap expected = RecomposeBoard(document.Model().Story);
    if (GetParam() == TMidDragCommand::Route)
        PaintRouteOver(expected, document.Model());
    EXPECT_EQ(BoardImage(), expected.Image()) << "no band is left";
    // Released over node 3, where a drag still alive would make link 1–3.
    Release({160, 220});
    EXPECT_EQ(document.Model().Weights[1][3], NoLink) << "the ended drag makes no link";
}

INSTANTIATE_TEST_SUITE_P(Commands, MidDragTest,
                         testing::Values(TMidDragCommand::Route, TMidDragCommand::About, TMidDragCommand::ContextMenu,
                                         TMidDragCommand::Undo, TMidDragCommand::SaveGraph),
                         MidDragCommandName);

TEST_F(EditingTest, EscapeLetsGoOfADragOrALink)
{
    const TBoardStory story = document.Model().Story;
    const QImage picture = BoardImage();
    struct Case {
        const char* name;
        std::function<void()> act;
    };
    // The button is released after Escape in the first two cases, and that late release must not
    // finish what Escape gave up. The third case cancels the dialog instead, after the drag itself
    // is complete.
    const Case cases[] = {
        {"moving a node",
         [&] {
             Press({160, 60});
             Move({250, 120});
             Shortcut(QKeySequence(Qt::Key_Escape));
             Release({250, 120});
         }},
        {"dragging a link",
         [&] {
             Click(form1.SpeedButton2);
             Press({40, 60});
             Move({150, 200});
             Shortcut(QKeySequence(Qt::Key_Escape));
             Release({160, 220});
         }},
        {"the weight dialog",
         [&] {
             // The box stays checked afterwards. This is the last case, so no later link is
             // affected; a case added after it would be asked for a weight.
             form1.CheckPeso->setChecked(true);
             Click(form1.SpeedButton2);
             OnNextModal([](QWidget* dialog) { QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape); });
             Drag({40, 60}, {160, 220});
             EXPECT_TRUE(ModalWasAnswered());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        EXPECT_EQ(document.Model().Story, story);
        EXPECT_EQ(document.Model().Weights[1][3], NoLink);
        EXPECT_EQ(BoardImage(), picture) << "no line or band is left";
        // Back to the arrow, or the next case would start with the link tool.
        Click(form1.SpeedButton7);
    }
}

TEST_F(EditingTest, ScreenReadersHearTheValuesAndTheBoard)
{
    const auto name
        = [](QWidget* widget) { return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name); };
    const auto description
        = [&] { return QAccessible::queryAccessibleInterface(form1.Image)->text(QAccessible::Description); };
    EXPECT_EQ(name(form1.lblEmpiezo), QStringLiteral("Nodo de empiezo: 1"));
    EXPECT_EQ(name(form1.lblFin), QStringLiteral("Nodo de fin: 3"));
    EXPECT_EQ(name(form1.lblResp), QStringLiteral("Distancia: 0"));
    EXPECT_EQ(description(), QStringLiteral("3 nodos, 2 enlaces"));

    Click(form1.SpeedButton5);
    // The route uses both links: 13 + 18 = 31.
    EXPECT_EQ(name(form1.lblResp), QStringLiteral("Distancia: 31"));
    EXPECT_EQ(description(), QStringLiteral("3 nodos, 2 enlaces; ruta 1–2–3, distancia 31"));

    // Deleting the node takes its link and the shown route with it. The end becomes none instead
    // of passing to node 2, and the count of links switches to the singular.
    ContextMenu({160, 220}, QStringLiteral("Borrar nodo 3"));
    EXPECT_EQ(name(form1.lblFin), QStringLiteral("Nodo de fin: ninguno"));
    EXPECT_EQ(name(form1.lblResp), QStringLiteral("Distancia: 0"));
    EXPECT_EQ(description(), QStringLiteral("2 nodos, 1 enlace"));
}

TEST_F(EditingTest, ScreenReadersListTheNodesAndHearTheOneUnderTheCursor)
{
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(form1.Image);
    // Asks the interface again at each call, so the same lambda serves before and after a change
    // to the board.
    const auto names = [board] {
        QStringList told;
        for (int i = 0; i < board->childCount(); ++i)
            told << board->child(i)->text(QAccessible::Name);
        return told;
    };
    // Children count from 0 and nodes from 1, so child(1) is node 2. It has two links and uses the
    // plural wording, and it is neither start nor end, so no role follows.
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Nodo 1: enlace con 2, peso 13; nodo de empiezo"),
                                    QStringLiteral("Nodo 2: enlaces con 1, peso 13, y con 3, peso 18"),
                                    QStringLiteral("Nodo 3: enlace con 2, peso 18; nodo de fin")}));
    ASSERT_EQ(board->childCount(), 3);
    EXPECT_EQ(board->child(1)->role(), QAccessible::ListItem);
    EXPECT_EQ(board->child(1)->parent(), board);
    EXPECT_EQ(board->indexOfChild(board->child(2)), 2);
    // Accessible rectangles are in screen coordinates, so board points have to be mapped before
    // they are compared.
    EXPECT_TRUE(board->child(1)->rect().contains(form1.Image->mapToGlobal(QPoint(160, 60))));
    const QPoint nearNode2 = form1.Image->mapToGlobal(QPoint(165, 55));
    EXPECT_EQ(board->childAt(nearNode2.x(), nearNode2.y()), board->child(1));

    // The keyboard cursor, from the board's middle up onto node 2. The focus
    // event screen readers then get is heard over AT-SPI, in the test of the
    // running program: Qt sends none while no screen reader listens.
    form1.Image->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(form1.Image->hasFocus());
    // The board has the focus, but its cursor is not on a node yet, so no child is focused.
    EXPECT_EQ(board->focusChild(), nullptr);
    // From {160, 160} to {160, 60} is 100 pixels, so each of the ten presses moves the cursor by
    // 10.
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(form1.Image, Qt::Key_Up, Qt::ShiftModifier);
    ASSERT_EQ(form1.Image->KeyboardCursor(), (TPoint{160, 60}));
    EXPECT_EQ(form1.Image->CurrentSpokenItem(), 1);
    EXPECT_EQ(board->focusChild(), board->child(1));
    EXPECT_TRUE(board->child(1)->state().focused);
    EXPECT_FALSE(board->child(0)->state().focused);

    // The words follow the board.
    OnNextWeightDialog(QStringLiteral("5"));
    ContextMenu({100, 60}, QStringLiteral("Cambiar peso…"));
    EXPECT_EQ(names().first(), QStringLiteral("Nodo 1: enlace con 2, peso 5; nodo de empiezo"));
    ContextMenu({160, 220}, QStringLiteral("Borrar nodo 3"));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Nodo 1: enlace con 2, peso 5; nodo de empiezo"),
                                    QStringLiteral("Nodo 2: enlace con 1, peso 5")}));
}

TEST_F(EditingTest, ScreenReadersHearAFrameAndRadioButtonTools)
{
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&form1)->role(), QAccessible::Window);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&form1)->text(QAccessible::Name), QStringLiteral("Trazaruta"));
    for (QToolButton* tool : {form1.SpeedButton7, form1.SpeedButton1, form1.SpeedButton2}) {
        SCOPED_TRACE(tool->objectName().toStdString());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(tool);
        EXPECT_EQ(accessible->role(), QAccessible::RadioButton);
        EXPECT_EQ(accessible->state().checked, tool == form1.SpeedButton7);
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty());
    }
    // Presses the tool through the accessible interface instead of the mouse. This must choose the
    // tool in the gestures as well as check the button.
    QAccessible::queryAccessibleInterface(form1.SpeedButton1)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(gestures.ToolMode(), tlInsertNode);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(form1.SpeedButton1)->state().checked);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form1.SpeedButton5)->role(), QAccessible::Button)
        << "other buttons stay buttons";
}

TEST_F(EditingTest, ACommandDuringAMovePutsTheNodeBack)
{
    const TBoardStory story = document.Model().Story;
    Press({160, 60});
    Move({250, 120});
    QTest::keyClick(&form1, Qt::Key_B, Qt::AltModifier);
    // The mnemonic clicks its button a moment later, so the end of the drag has to be waited for
    // before the release.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !gestures.Dragging(); }, PatienceMs));
    Release({250, 120});
    EXPECT_EQ(document.Model().Story, story);
    // Still the five steps of the chain: the interrupted move left none to undo.
    EXPECT_EQ(document.UndoStack().count(), 5);
}

}  // namespace
