// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise-sheet dialog, driven with real events from the main window's context menu.
#include "tests/support/DocumentTools.h"
#include "tests/ui/MainWindowFixture.h"
#include "ui/SheetDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

namespace {

class SheetDialogTest : public MainWindowTest {
protected:
    QTemporaryDir folder;

    // Opens the dialog from the context menu and runs answer in it, which must close it.
    void WithDialog(std::function<void(TSheetDialog&)> answer)
    {
        // The dialog is modal, so answer runs inside the ContextMenu call below. If answer left
        // the dialog open, that call would not return. An assertion that fails in the handler
        // leaves only the handler, not the test.
        OnNextModal([answer = std::move(answer)](QWidget* modal) {
            auto* dialog = qobject_cast<TSheetDialog*>(modal);
            ASSERT_NE(dialog, nullptr) << "no sheet dialog";
            answer(*dialog);
        });
        ContextMenu({280, 280}, QStringLiteral("Hoja de ejercicios…"));
        EXPECT_TRUE(ModalWasAnswered());
    }

    // The choices typed as a teacher would: the level, three exercises, seed 77.
    static void Choose(TSheetDialog& dialog)
    {
        // One step down from the level the dialog opens with. The assertion stops here if that
        // start or the order of the levels changes.
        QTest::keyClick(dialog.LevelBox, Qt::Key_Down);
        ASSERT_EQ(dialog.LevelBox->currentText(), QStringLiteral("Media"));
        dialog.SeedEdit->setFocus();
        // Selected first, so that the typed digits replace the number already there and are not
        // added to it.
        dialog.SeedEdit->selectAll();
        QTest::keyClicks(dialog.SeedEdit, QStringLiteral("77"));
        dialog.CountBox->setFocus();
        dialog.CountBox->selectAll();
        QTest::keyClicks(dialog.CountBox, QStringLiteral("3"));
        // Leaving the spin box commits the typed text as its value.
        QTest::keyClick(dialog.CountBox, Qt::Key_Tab);
    }
};

TEST_F(SheetDialogTest, WritesTheSheetAndItsSolutionsWhereChosen)
{
    // A copy taken before the dialog opens, to compare with the document's story once the sheets
    // are written.
    const TBoardStory board = document.Model().Story;
    const QString sheet = folder.filePath(QStringLiteral("clase.pdf"));
    bool accepted = false;
    WithDialog([&](TSheetDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Hoja de ejercicios"));
        EXPECT_EQ(dialog.CountBox->value(), 1);
        EXPECT_TRUE(dialog.WithSolutions->isChecked());
        Choose(dialog);
        EXPECT_EQ(dialog.CountBox->value(), 3);
        // Set before the click, which opens the file dialog and returns only when that is done.
        OnNextFileDialog(sheet);
        QTest::mouseClick(dialog.Create, Qt::LeftButton);
        // Read while the dialog still exists, and kept outside for the check after it has closed.
        // Should writing fail, the reject below closes the dialog, so that the test fails instead
        // of hanging.
        accepted = dialog.result() == QDialog::Accepted;
        if (dialog.isVisible())
            dialog.reject();
    });
    EXPECT_TRUE(accepted) << "closed once written";
    EXPECT_EQ(document.Model().Story, board) << "the board stays as it was";
    // The solutions go beside the sheet under its name, with "-soluciones" before the extension.
    const QString solutions = folder.filePath(QStringLiteral("clase-soluciones.pdf"));
    for (const QString& pdf : {sheet, solutions}) {
        SCOPED_TRACE(pdf.toStdString());
        EXPECT_EQ(PdfPageCount(pdf), 3);
        // The seed goes up by one with each exercise, so from 77 the second one shows 78. The
        // level is looked for as "media," because words are split at spaces and keep their comma.
        const std::vector<TPdfWord> words = PdfWords(pdf, 2);
        EXPECT_TRUE(PdfWordAt(words, QStringLiteral("78"))) << "the second exercise's seed";
        EXPECT_TRUE(PdfWordAt(words, QStringLiteral("media,")));
    }
}

TEST_F(SheetDialogTest, AFailureIsToldAndTheDialogStaysOpen)
{
    // The folder in this path does not exist, so the sheet cannot be written there.
    const QString sheet = folder.filePath(QStringLiteral("no-such-folder/clase.pdf"));
    QString message;
    WithDialog([&](TSheetDialog& dialog) {
        QTest::keyClick(dialog.WithSolutions, Qt::Key_Space);
        EXPECT_FALSE(dialog.WithSolutions->isChecked());
        // Three modals are nested here: the sheet dialog, the file dialog and the error box. Each
        // handler is set just before the key that opens its window, so the one for the error must
        // be in place before Return is pressed in the file dialog.
        OnNextModal([&](QWidget* files) {
            auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(sheet);
            OnNextModal([&](QWidget* error) {
                message = error->windowTitle() + QStringLiteral(": ") + qobject_cast<QMessageBox*>(error)->text();
                QTest::keyClick(error, Qt::Key_Return);
            });
            QTest::keyClick(name, Qt::Key_Return);
        });
        // Returns only after the file dialog and the error box have both been answered, so the
        // next line sees the sheet dialog as the failure left it.
        QTest::keyClick(dialog.Create, Qt::Key_Space);
        EXPECT_TRUE(dialog.isVisible());
        QTest::mouseClick(dialog.Cancel, Qt::LeftButton);
    });
    EXPECT_TRUE(message.startsWith(QStringLiteral("Nodalia: No se pudo guardar la hoja de ejercicios.")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("no-such-folder"))) << message.toStdString();
    // Hidden files are listed too, so a partly written temporary file left behind would also fail
    // the test.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

}  // namespace
