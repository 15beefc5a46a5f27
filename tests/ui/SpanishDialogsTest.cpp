// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own dialogs speak Spanish whatever the system's locale: run under the
// C locale, where Qt would otherwise write English dates, points and names.
#include "tests/support/Patience.h"
#include "tests/ui/MainWindowFixture.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QToolButton>

#include <algorithm>
#include <vector>

namespace {

using SpanishDialogsTest = MainWindowTest;

// Makes a folder holding one file and one subfolder, opens the real save dialog on it and copies
// what its file model shows. The dialog is dismissed without saving, and the Spanish texts are
// compared afterwards from the copies.
TEST_F(SpanishDialogsTest, TheSaveDialogListsFilesInSpanish)
{
    ASSERT_EQ(qgetenv("LANG"), QByteArray("C")) << "this test is meant to start under the C locale";
    QTemporaryDir folder;
    QFile picture(folder.filePath(QStringLiteral("tablero.bmp")));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    // The bytes are mere filler, the length is what counts: 307254 / 1024 = 300.0527, which must
    // be listed as 300,05 KiB with a decimal comma.
    picture.write(QByteArray(307254, 'x'));
    // Qt sets a file's time only while the file is open, so this comes before close(). Day 16
    // cannot be a month, so 16/12/26 shows that the day is written first.
    ASSERT_TRUE(picture.setFileTime(QDateTime(QDate(2026, 12, 16), QTime(12, 37)), QFileDevice::FileModificationTime));
    picture.close();
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("grafos")));

    struct Row {
        QString name;
        QString size;
        QString type;
        QString modified;
    };
    std::vector<Row> rows;
    QString lookIn;
    // Set up before the click that opens the dialog. An ASSERT in here leaves only the lambda, so
    // the row count is checked again outside.
    OnNextModal([&](QWidget* window) {
        auto* dialog = qobject_cast<QFileDialog*>(window);
        ASSERT_NE(dialog, nullptr);
        dialog->setDirectory(folder.path());
        auto* model = dialog->findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        const QModelIndex root = model->index(folder.path());
        const auto text = [&](int row, int column) { return model->index(row, column, root).data().toString(); };
        // Files are listed, then typed, as the model gets round to them.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return model->rowCount(root) == 2 && !text(0, 2).isEmpty() && !text(1, 2).isEmpty(); }, PatienceMs));
        for (int row = 0; row < model->rowCount(root); ++row)
            rows.push_back({text(row, 0), text(row, 1), text(row, 2), text(row, 3)});
        lookIn = dialog->labelText(QFileDialog::LookIn);
        dialog->reject();
    });
    Click(form1.btnGuardarGrafo);
    ASSERT_TRUE(ModalWasAnswered());

    // Sorting by name fixes the order whatever the model's own: grafos comes first, then
    // tablero.bmp.
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.name < b.name; });
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, QStringLiteral("grafos"));
    EXPECT_EQ(rows[0].type, QStringLiteral("Carpeta"));
    EXPECT_EQ(rows[1].name, QStringLiteral("tablero.bmp"));
    EXPECT_EQ(rows[1].size, QStringLiteral("300,05 KiB"));
    EXPECT_EQ(rows[1].type, QStringLiteral("imagen BMP de Windows"));
    EXPECT_EQ(rows[1].modified, QStringLiteral("16/12/26 12:37"));
    EXPECT_EQ(lookIn, QStringLiteral("Ver en:"));
}

}  // namespace
