// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/BoardImages.h"
#include "tests/support/BmpHeader.h"
#include "tests/support/MissingTool.h"
#include "tests/support/Patience.h"
#include "tests/support/SmallVolume.h"
#include "tests/ui/MainWindowFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <optional>

namespace {

// Drives the main window's board commands by mouse and keyboard and checks the results in the
// listing, the total, the board picture and the document's model. A modal dialog blocks the call
// that opens it, so its answer is registered with OnNextModal or OnNextFileDialog before the click
// or drag, and ModalWasAnswered is checked afterwards. Where one dialog leads to another, the
// handler of the first registers that of the second. FullDiskTest runs the same save command on a
// volume too small for the picture.
class BoardCommandsTest : public MainWindowTest {
protected:
    // Links s-t with the weight dialog, typing weight, or accepting the proposal.
    void LinkThroughDialog(TPoint s, TPoint t, const QString& weight = {})
    {
        Click(form1.SpeedButton2);
        OnNextModal([&](QWidget* modal) {
            auto* field = modal->findChild<QLineEdit*>(QStringLiteral("Edit1"));
            // With no weight given, Return alone accepts the proposal. Typed digits are expected
            // to replace the proposal, not to extend it.
            if (!weight.isEmpty())
                QTest::keyClicks(field, weight);
            QTest::keyClick(field, Qt::Key_Return);
        });
        Drag(s, t);
        ASSERT_TRUE(ModalWasAnswered());
    }

    // Whether node n shows the route ball (blue) rather than the plain one.
    bool ShowsRouteBall(int n) const
    {
        // The ball's pixel (3, 10) lies 7 left of (10, 10), which is the ball's point that falls
        // on the node's position. For a node at (40, 160) the board pixel compared is (33, 160).
        // The OR sets the ball pixel's alpha to opaque, so that only colour decides.
        const TPoint c = document.Model().NodePos[n];
        const TBitmap ball = LoadRouteBallBitmap();
        // Left of the number, where no digit stroke lies.
        return BoardImage().pixel(c.X - 7, c.Y) == (ball.Image().pixel(3, 10) | 0xff000000u);
    }

    // Answers the save dialog with fileName.
    void SaveAs(const QString& fileName)
    {
        OnNextFileDialog(fileName);
        Click(form1.btnGuardarGrafo);
    }

    // Saves to fileName, expecting a failure message; returns its text.
    QString SaveFailing(const QString& fileName)
    {
        // Stays empty when no error box appears, which then fails the caller's check of the text.
        QString message;
        OnNextModal([&](QWidget* modal) {
            auto* name = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            name->setText(fileName);
            // Registered before Return is pressed, since that key press is what sets off the save
            // and its error box.
            OnNextModal([&](QWidget* error) {
                message = error->windowTitle() + QStringLiteral(": ") + qobject_cast<QMessageBox*>(error)->text();
                QTest::keyClick(error, Qt::Key_Return);
            });
            QTest::keyClick(name, Qt::Key_Return);
        });
        Click(form1.btnGuardarGrafo);
        // An EXPECT, because GoogleTest's ASSERT macros can't be used in a function that returns a
        // value.
        EXPECT_TRUE(ModalWasAnswered());
        return message;
    }
};

TEST_F(BoardCommandsTest, TypicalUseFindsTheRouteThroughAllThreeNodes)
{
    // No start or end is picked: node 1 is the start and the end follows the last node placed,
    // here node 3. The first link takes the proposed 10 and the second 7, so the total is 17.
    PlaceNodes({{40, 160}, {130, 160}, {220, 160}});
    LinkThroughDialog({40, 160}, {130, 160});
    LinkThroughDialog({130, 160}, {220, 160}, QStringLiteral("7"));
    Click(form1.SpeedButton5);

    EXPECT_EQ(Listing(), QStringLiteral("NODO 1\n   Peso = 10\nNODO 2\n   Peso = 7\nNODO 3"));
    EXPECT_EQ(form1.lblResp->text(), QStringLiteral("17"));
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(ShowsRouteBall(n)) << "node " << n;
    // Halfway along the first link, (40 + 130) / 2 = 85, clear of both balls.
    EXPECT_EQ(BoardImage().pixel(85, 160), BoardColours::RouteBlue);
    EXPECT_EQ(gestures.ToolMode(), tlSelect);
    EXPECT_TRUE(form1.SpeedButton7->isChecked());
}

TEST_F(BoardCommandsTest, NoRouteSaysSoAndPaintsNothing)
{
    struct Case {
        const char* name;
        std::function<void()> draw;
    };
    const Case cases[] = {
        {"empty board", [] {}},
        {"start is end",
         [&] {
             PlaceNodes({{40, 40}});
         }},
        {"unlinked end",
         [&] {
             PlaceNodes({{40, 40}, {200, 200}});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case drew, as all cases share one window.
        Click(form1.SpeedButton6);
        c.draw();
        // Taken after drawing, so a difference can only come from the route command.
        const QImage before = BoardImage();
        Click(form1.SpeedButton5);
        EXPECT_EQ(Listing(), QStringLiteral("Nodos no conectados"));
        EXPECT_EQ(form1.lblResp->text(), QStringLiteral("0"));
        EXPECT_EQ(BoardImage(), before);
    }
}

TEST_F(BoardCommandsTest, ZeroWeightRouteIsARoute)
{
    PlaceNodes({{40, 40}, {200, 200}});
    LinkThroughDialog({40, 40}, {200, 200}, QStringLiteral("0"));
    Click(form1.SpeedButton5);
    // The total reads 0 for a missing route as well, so the listing is what tells the two apart.
    EXPECT_EQ(Listing(), QStringLiteral("NODO 1\n   Peso = 0\nNODO 2"));
    EXPECT_EQ(form1.lblResp->text(), QStringLiteral("0"));
}

TEST_F(BoardCommandsTest, SecondRouteIsPaintedOverTheFirst)
{
    // With the box unchecked a drag links at once, without the weight dialog, so no answer needs
    // registering.
    form1.CheckPeso->setChecked(false);
    PlaceNodes({{40, 60}, {200, 60}, {40, 250}, {200, 250}});
    Click(form1.SpeedButton2);
    Drag({40, 60}, {200, 60});
    Drag({40, 250}, {200, 250});
    // Without this the end would be node 4, the last placed, which has no link to node 1.
    Click(form1.SpeedButton4);  // end: node 2
    Press({200, 60});
    Release({200, 60});
    Click(form1.SpeedButton5);

    Click(form1.SpeedButton3);
    Press({40, 250});
    Release({40, 250});
    Click(form1.SpeedButton4);
    Press({200, 250});
    Release({200, 250});
    Click(form1.SpeedButton5);

    EXPECT_EQ(Listing(), QStringLiteral("NODO 3\n   Peso = 18\nNODO 4"));
    EXPECT_EQ(BoardImage().pixel(120, 60), BoardColours::RouteBlue) << "first route stays";
    EXPECT_EQ(BoardImage().pixel(120, 250), BoardColours::RouteBlue);
    EXPECT_TRUE(ShowsRouteBall(1));
    EXPECT_TRUE(ShowsRouteBall(4));
}

TEST_F(BoardCommandsTest, MnemonicsRunTheCommands)
{
    // One node is enough for the route command to write its "not connected" text, which shows that
    // the mnemonic ran.
    PlaceNodes({{40, 40}});
    // A mnemonic presses its button visibly first, then clicks it.
    QTest::keyClick(&form1, Qt::Key_B, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Listing() == QStringLiteral("Nodos no conectados"); }, PatienceMs));
    QTest::keyClick(&form1, Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return document.Model().NodeCount == 0; }, PatienceMs));
    EXPECT_TRUE(Listing().isEmpty());
}

TEST_F(BoardCommandsTest, NewGraphReturnsToTheStartUpState)
{
    form1.CheckPeso->setChecked(false);
    PlaceNodes({{40, 40}, {120, 40}});
    Click(form1.SpeedButton2);
    Drag({40, 40}, {120, 40});
    Click(form1.SpeedButton5);
    // Leaves another tool chosen, so that the return to the select tool is a real change.
    Click(form1.SpeedButton4);
    Click(form1.SpeedButton6);

    EXPECT_EQ(BoardImage(), ComposeBackground().Image());
    EXPECT_EQ(form1.lblResp->text(), QStringLiteral("0"));
    EXPECT_EQ(form1.lblEmpiezo->text(), QString());
    EXPECT_EQ(form1.lblFin->text(), QString());
    EXPECT_TRUE(Listing().isEmpty());
    EXPECT_TRUE(form1.SpeedButton7->isChecked());
    EXPECT_EQ(gestures.ToolMode(), tlSelect);
    EXPECT_EQ(document.Model().NodeCount, 0);
    EXPECT_TRUE(document.Model().EndFollowsLast);
    // A weight left behind would link the next two nodes placed, even though NodeCount is 0.
    EXPECT_EQ(document.Model().Weights[1][2], NoLink);
}

TEST_F(BoardCommandsTest, SavesTheBoardAsA24BitBmpWhateverTheName)
{
    form1.CheckPeso->setChecked(false);
    PlaceNodes({{40, 40}, {200, 90}});
    Click(form1.SpeedButton2);
    Drag({40, 40}, {200, 90});
    QTemporaryDir folder;
    for (const char* name : {"grafo.bmp", "grafo.jpg"}) {
        SCOPED_TRACE(name);
        const QString path = folder.filePath(QLatin1String(name));
        SaveAs(path);
        ASSERT_TRUE(ModalWasAnswered());

        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        const TBmpHeader header = ReadBmpHeader(data);
        EXPECT_TRUE(header.isBmp);
        EXPECT_EQ(header.width, 320);
        EXPECT_EQ(header.height, 320);
        EXPECT_EQ(header.bitsPerPixel, 24);
        EXPECT_EQ(header.infoSize, 40);
        // 14 + 40 bytes of headers and 320 * 320 * 3 = 307200 of pixels. A row takes 960 bytes, a
        // multiple of 4, so no padding is added.
        EXPECT_EQ(data.size(), 307254);
        QImage saved;
        ASSERT_TRUE(saved.loadFromData(data, "BMP"));
        // QImage's comparison also fails on differing formats, so the loaded picture is converted
        // first.
        EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), BoardImage());
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2) << "no temporary file left";
}

TEST_F(BoardCommandsTest, NameWithoutExtensionGetsBmp)
{
    QTemporaryDir folder;
    SaveAs(folder.filePath(QStringLiteral("grafo")));
    ASSERT_TRUE(ModalWasAnswered());
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("grafo.bmp"))));
}

TEST_F(BoardCommandsTest, FailedSaveReportsTheReasonAndKeepsEverything)
{
    QTemporaryDir folder;
    const QString existing = folder.filePath(QStringLiteral("plano"));
    {
        // The inner scope closes the file, so its text is on disk before the saves start.
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    PlaceNodes({{40, 40}});
    const QImage board = BoardImage();
    // A copy, to compare with the live model after each failed save.
    const TBoardModel model = document.Model();

    struct Case {
        const char* name;
        QString path;
        QString reason;
    };
    const Case cases[] = {
        {"missing folder", folder.filePath(QStringLiteral("no-such-folder/grafo.bmp")),
         QStringLiteral("la carpeta «%1» no existe").arg(folder.filePath(QStringLiteral("no-such-folder")))},
        {"parent is a file", existing + QStringLiteral("/grafo.bmp"),
         QStringLiteral("«%1» es un archivo, no una carpeta").arg(existing)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString message = SaveFailing(c.path);
        EXPECT_TRUE(message.startsWith(QStringLiteral("Nodalia: No se pudo guardar"))) << message.toStdString();
        EXPECT_TRUE(message.endsWith(c.reason)) << message.toStdString();
        EXPECT_EQ(BoardImage(), board);
        EXPECT_EQ(document.Model().NodePos, model.NodePos);
        EXPECT_EQ(document.Model().NodeCount, model.NodeCount);
    }
    QFile kept(existing);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("keep me"));
    // Only "plano" itself may remain.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1) << "no temporary file left";
}

// A disk too small for the picture: the file being replaced must survive.
class FullDiskTest : public BoardCommandsTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Mounts over the temporary folder itself, so whatever is saved there lands on the 64 KiB
        // volume. The picture needs 307254 bytes and can't fit.
        volume.emplace(folder.path());
        if (!volume->Mounted())
            NODALIA_SKIP_WITHOUT("cannot mount a small tmpfs here (needs root)");
    }

    // Declared before volume and so destroyed after it: the unmount comes first, then the folder
    // is removed.
    QTemporaryDir folder;
    std::optional<SmallVolume> volume;
};

TEST_F(FullDiskTest, KeepsTheFileItWouldReplace)
{
    const QString target = folder.filePath(QStringLiteral("grafo.bmp"));
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the picture saved before");
    }
    PlaceNodes({{40, 40}});

    // Three dialogs open in turn: the file dialog, the overwrite question and the error. Each
    // handler registers the next before the key or click that brings it up.
    OnNextModal([&](QWidget* modal) {
        // The overwrite question comes first.
        auto* name = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->setText(target);
        OnNextModal([&](QWidget* question) {
            OnNextModal([&](QWidget* error) {
                const QString text = qobject_cast<QMessageBox*>(error)->text();
                EXPECT_TRUE(text.startsWith(QStringLiteral("No se pudo guardar"))) << text.toStdString();
                EXPECT_TRUE(text.endsWith(QStringLiteral("no queda espacio en el disco"))) << text.toStdString();
                QTest::keyClick(error, Qt::Key_Return);
            });
            qobject_cast<QMessageBox*>(question)->button(QMessageBox::Yes)->click();
        });
        QTest::keyClick(name, Qt::Key_Return);
    });
    Click(form1.btnGuardarGrafo);
    ASSERT_TRUE(ModalWasAnswered());

    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("the picture saved before"));
    // Hidden files are listed too, so a leftover whose name starts with a dot would also be
    // noticed.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("grafo.bmp")})
        << "no temporary file left";
}

}  // namespace
