// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/BoardRecomposer.h"
#include "tests/support/StoryPrinter.h"
#include "tests/ui/MainWindowFixture.h"
#include "ui/ExerciseDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QUndoStack>

namespace {

// Opens the exercise dialog from the main window, fills it in by keyboard and mouse, and checks
// what it shows and what it leaves on the board. A seed, a level and a count of nodes settle the
// exercise, so the expected story comes from calling MakeExercise with the same three values. The
// checks on the dialog run inside the function handed to WithDialog, while the dialog is open;
// those on the document follow once it has closed. The undo stack tells whether a dialog made one
// change or none.
class ExerciseDialogTest : public MainWindowTest {
protected:
    ExerciseDialogTest() { DrawThreeNodeChain(); }

    // Opens the dialog with Ctrl+E and runs answer in it, which must close it.
    void WithDialog(std::function<void(TExerciseDialog&)> answer)
    {
        // The function is moved into the handler because it runs later, when the dialog is up. The
        // ASSERT inside returns from the handler alone, so the rest of the test still runs after
        // it fails.
        OnNextModal([answer = std::move(answer)](QWidget* modal) {
            auto* dialog = qobject_cast<TExerciseDialog*>(modal);
            ASSERT_NE(dialog, nullptr) << "no exercise dialog";
            answer(*dialog);
        });
        Shortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
        EXPECT_TRUE(ModalWasAnswered());
    }

    // Types over the whole seed, as a teacher's seed is typed in.
    static void TypeSeed(TExerciseDialog& dialog, const QString& seed)
    {
        dialog.SeedEdit->setFocus();
        dialog.SeedEdit->selectAll();
        // The field is emptied by a key of its own, so an empty seed really leaves it empty:
        // typing no keys would not replace the selection.
        QTest::keyClick(dialog.SeedEdit, Qt::Key_Delete);
        QTest::keyClicks(dialog.SeedEdit, seed);
    }

    static void TypeNodes(TExerciseDialog& dialog, int nodes)
    {
        dialog.NodesBox->setFocus();
        dialog.NodesBox->selectAll();
        QTest::keyClicks(dialog.NodesBox, QString::number(nodes));
        // Leaving the box ends the edit, so that it settles on the typed number before anything is
        // read from it.
        QTest::keyClick(dialog.NodesBox, Qt::Key_Tab);
    }

    // The level in place index of the list, chosen with the arrow keys.
    static void ChooseLevel(TExerciseDialog& dialog, int index)
    {
        // Home goes to the first level whatever was chosen before, so index counts from 0: with 2,
        // two presses of Down reach "Difícil".
        QTest::keyClick(dialog.LevelBox, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(dialog.LevelBox, Qt::Key_Down);
    }

    void ExpectBoardShows(const TBoardStory& story)
    {
        EXPECT_EQ(document.Model().Story, story);
        EXPECT_EQ(BoardImage(), RecomposeBoard(story).Image()) << "the board is drawn anew";
    }
};

TEST_F(ExerciseDialogTest, PutsTheExerciseOfTheSeedOnTheBoardAsOneChange)
{
    const TBoardStory drawn = document.Model().Story;
    const int changes = document.UndoStack().count();
    WithDialog([this](TExerciseDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Nuevo ejercicio"));
        EXPECT_EQ(dialog.LevelBox->currentText(), QStringLiteral("Fácil"));
        EXPECT_EQ(dialog.NodesBox->value(), 5);
        EXPECT_EQ(dialog.WeightsLabel->text(), QStringLiteral("pesos de 1 a 9"));
        const std::uint64_t picked = dialog.SeedEdit->text().toULongLong();
        // toULongLong gives 0 for text that is not a number, so this bound also catches an empty
        // or malformed seed.
        EXPECT_GE(picked, 1u);
        EXPECT_LE(picked, MaxPickedSeed);
        EXPECT_EQ(dialog.SeedEdit->selectedText(), dialog.SeedEdit->text()) << "ready to be typed over";

        // One step down the list changes the count too, from the 5 of "Fácil" to 7.
        QTest::keyClick(dialog.LevelBox, Qt::Key_Down);
        EXPECT_EQ(dialog.LevelBox->currentText(), QStringLiteral("Media"));
        EXPECT_EQ(dialog.NodesBox->value(), 7) << "the level's own count";
        TypeSeed(dialog, QStringLiteral("424242"));
        Click(dialog.Create);
    });

    const TBoardStory exercise = MakeExercise(424242, TExerciseLevel::Medium, 7)->Story;
    ExpectBoardShows(exercise);
    EXPECT_EQ(form1.lblEmpiezo->text().toInt(), document.Model().StartNode);
    EXPECT_EQ(form1.lblFin->text().toInt(), document.Model().EndNode);
    // However many nodes and links the exercise has, it is a single step, so one undo brings back
    // the whole drawing.
    EXPECT_EQ(document.UndoStack().count(), changes + 1);
    EXPECT_EQ(document.UndoStack().undoText(), QStringLiteral("Nuevo ejercicio, semilla 424242"));

    Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    ExpectBoardShows(drawn);
    Shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    ExpectBoardShows(exercise);
}

TEST_F(ExerciseDialogTest, TheContextMenuOpensItAndCancellingChangesNothing)
{
    const TBoardStory drawn = document.Model().Story;
    const QImage picture = BoardImage();
    const int changes = document.UndoStack().count();
    // The dialog is opened from the menu and closed with its button here, then opened with the
    // shortcut and closed with Escape below. Neither way may leave a step.
    OnNextModal([this](QWidget* modal) {
        auto* dialog = qobject_cast<TExerciseDialog*>(modal);
        ASSERT_NE(dialog, nullptr) << "no exercise dialog";
        Click(dialog->Cancel);
    });
    ContextMenu({280, 280}, QStringLiteral("Nuevo ejercicio…"));
    EXPECT_TRUE(ModalWasAnswered());
    WithDialog([](TExerciseDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });

    EXPECT_EQ(document.Model().Story, drawn);
    EXPECT_EQ(BoardImage(), picture);
    EXPECT_EQ(document.UndoStack().count(), changes);
}

TEST_F(ExerciseDialogTest, NodesFollowTheLevelAndTheSeedMustBeANumber)
{
    WithDialog([](TExerciseDialog& dialog) {
        struct Case {
            int level;  // in the list
            const char* shown;
            int nodes;  // typed after choosing the level; 0 for none
            int fewest;
            int nodesShown;
            const char* weights;
        };
        // The order matters, as all rows use the same dialog: after 30 nodes are typed, choosing
        // "Fácil" must return to its own 5. The weights depend on level and count together:
        // "Fácil" goes up to 9 with 5 nodes and to 54 with 30, while "Difícil" stays at 30 for
        // both counts.
        const Case cases[] = {
            {2, "Difícil", 0, 5, 9, "pesos de 1 a 30"}, {2, "Difícil", 30, 5, 30, "pesos de 1 a 30"},
            {0, "Fácil", 0, 3, 5, "pesos de 1 a 9"},    {0, "Fácil", 30, 3, 30, "pesos de 1 a 54"},
            {1, "Media", 4, 4, 4, "pesos de 1 a 20"},   {1, "Media", 8, 4, 8, "pesos de 1 a 23"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.shown << " " << c.nodes);
            ChooseLevel(dialog, c.level);
            ASSERT_EQ(dialog.LevelBox->currentText(), QString::fromUtf8(c.shown));
            if (c.nodes != 0)
                TypeNodes(dialog, c.nodes);
            EXPECT_EQ(dialog.NodesBox->minimum(), c.fewest);
            EXPECT_EQ(dialog.NodesBox->maximum(), MaxExerciseNodes);
            EXPECT_EQ(dialog.NodesBox->value(), c.nodesShown);
            EXPECT_EQ(dialog.WeightsLabel->text(), QString::fromUtf8(c.weights));
        }

        struct Typed {
            const char* keys;
            const char* shown;
            bool creates;
        };
        // Letters and the minus sign do not get into the field, so "-7" becomes 7. The largest
        // seed is the largest unsigned 64-bit number; one more can be typed, but Create is then
        // disabled. 0 is accepted when typed, though the dialog's own picks start at 1.
        const Typed seeds[] = {
            {"", "", false},
            {"siete", "", false},
            {"-7", "7", true},
            {"18446744073709551616", "18446744073709551616", false},
            {"18446744073709551615", "18446744073709551615", true},
            {"0", "0", true},
        };
        for (const Typed& t : seeds) {
            SCOPED_TRACE(t.keys);
            TypeSeed(dialog, QString::fromUtf8(t.keys));
            EXPECT_EQ(dialog.SeedEdit->text(), QString::fromUtf8(t.shown));
            EXPECT_EQ(dialog.Create->isEnabled(), t.creates);
        }
        TypeSeed(dialog, QString());
        // Return must do nothing while the seed is empty. The Escape after it is needed to close
        // the dialog.
        QTest::keyClick(dialog.SeedEdit, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible()) << "no exercise without a seed";
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
}

TEST_F(ExerciseDialogTest, KeepsLevelAndNodesAndPicksANewSeedEachTime)
{
    WithDialog([this](TExerciseDialog& dialog) {
        ChooseLevel(dialog, 2);
        TypeNodes(dialog, 12);
        // Longer than any seed picked, so a new pick is always another.
        TypeSeed(dialog, QStringLiteral("12345678901"));
        Click(dialog.OtherSeed);
        // The typed seed is above this limit, so a value within it shows that the button replaced
        // it.
        EXPECT_LE(dialog.SeedEdit->text().toULongLong(), MaxPickedSeed);
        // Typed again after the random pick, so that the exercise can be predicted. Return in the
        // field then creates it, as the button does.
        TypeSeed(dialog, QStringLiteral("12345678901"));
        QTest::keyClick(dialog.SeedEdit, Qt::Key_Return);
    });
    // This seed needs more than 32 bits, so cutting it short on the way from the field would hand
    // MakeExercise a different seed.
    EXPECT_EQ(document.Model().Story, MakeExercise(12345678901u, TExerciseLevel::Hard, 12)->Story);

    WithDialog([this](TExerciseDialog& dialog) {
        EXPECT_EQ(dialog.LevelBox->currentText(), QStringLiteral("Difícil"));
        // The level's own count is 9, so 12 shows that the typed count was kept along with the
        // level.
        EXPECT_EQ(dialog.NodesBox->value(), 12);
        EXPECT_LE(dialog.SeedEdit->text().toULongLong(), MaxPickedSeed) << "a new seed";
        Click(dialog.Cancel);
    });
}

}  // namespace
