// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/BoardRecomposer.h"
#include "io/GraphMLReader.h"
#include "tests/ui/MainWindowFixture.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <QUrl>

namespace {

class GraphFilesTest : public MainWindowTest {
protected:
    GraphFilesTest()
    {
        DrawThreeNodeChain();
        Click(form1.SpeedButton4);  // end: node 2
        Press({160, 60});
        Release({160, 60});
    }

    QString PathOf(const char* name) const { return folder.filePath(QLatin1String(name)); }

    void SaveAs(const QString& fileName)
    {
        OnNextFileDialog(fileName);
        Shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        ASSERT_TRUE(ModalWasAnswered());
    }

    void Open(const QString& fileName)
    {
        OnNextFileDialog(fileName);
        Shortcut(QKeySequence::Open);
        ASSERT_TRUE(ModalWasAnswered());
    }

    // The graph the board holds, which a file must keep.
    static void ExpectSameGraph(const TBoardModel& actual, const TBoardModel& expected)
    {
        ASSERT_EQ(actual.NodeCount, expected.NodeCount);
        for (int i = 1; i <= expected.NodeCount; ++i)
            EXPECT_EQ(actual.NodePos[i], expected.NodePos[i]);
        EXPECT_EQ(actual.Weights, expected.Weights);
        EXPECT_EQ(actual.StartNode, expected.StartNode);
        EXPECT_EQ(actual.EndNode, expected.EndNode);
        EXPECT_EQ(actual.EndFollowsLast, expected.EndFollowsLast);
    }

    QTemporaryDir folder;
};

TEST_F(GraphFilesTest, ASavedGraphOpensAsItWas)
{
    const TBoardModel drawn = document.Model();
    SaveAs(PathOf("ejercicio.graphml"));
    EXPECT_EQ(form1.windowTitle(), QStringLiteral("Trazaruta - ejercicio.graphml[*]"));
    EXPECT_FALSE(form1.isWindowModified());

    Click(form1.SpeedButton6);
    EXPECT_EQ(form1.windowTitle(), QStringLiteral("Trazaruta")) << "a new graph has no file";
    Open(PathOf("ejercicio.graphml"));

    ExpectSameGraph(document.Model(), drawn);
    EXPECT_EQ(BoardImage(), RecomposeBoard(document.Model().Story).Image());
    EXPECT_EQ(form1.lblFin->text(), QStringLiteral("2"));
    EXPECT_EQ(form1.windowTitle(), QStringLiteral("Trazaruta - ejercicio.graphml[*]"));
    EXPECT_FALSE(form1.isWindowModified());
}

TEST_F(GraphFilesTest, SaveWritesTheOpenFileWithoutAskingAndClearsTheMark)
{
    SaveAs(PathOf("g.graphml"));
    PlaceNodes({{280, 280}});
    EXPECT_TRUE(form1.isWindowModified());

    Shortcut(QKeySequence::Save);  // a dialog would fail the test: nothing answers it
    EXPECT_FALSE(form1.isWindowModified());
    TGraphFileError error;
    const auto story = ReadGraphFile(PathOf("g.graphml"), error);
    ASSERT_TRUE(story) << error.Text().toStdString();
    TBoardModel saved;
    saved.Replay(*story);
    ExpectSameGraph(saved, document.Model());

    Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_TRUE(form1.isWindowModified()) << "the board differs from the file again";
}

TEST_F(GraphFilesTest, AFileThatCannotBeReadIsReportedAndChangesNothing)
{
    const QString path = PathOf("malo.graphml");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\"?>\n"
               "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">\n"
               "<key id=\"w\" for=\"edge\" attr.name=\"weight\" attr.type=\"int\"/>\n"
               "<graph edgedefault=\"undirected\">\n"
               "<node id=\"a\"/><node id=\"b\"/>\n"
               "<edge source=\"a\" target=\"b\"><data key=\"w\">doce</data></edge>\n"
               "</graph></graphml>\n");
    file.close();
    const TBoardStory story = document.Model().Story;
    const QImage picture = BoardImage();
    const int changes = document.UndoStack().count();

    QString message;
    OnNextModal([&](QWidget* box) {
        message = qobject_cast<QMessageBox*>(box)->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_FALSE(form1.OpenGraphFile(path));
    EXPECT_TRUE(ModalWasAnswered());
    EXPECT_TRUE(message.contains(QStringLiteral("malo.graphml"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("línea 6"))) << message.toStdString();
    EXPECT_EQ(document.Model().Story, story);
    EXPECT_EQ(BoardImage(), picture);
    EXPECT_EQ(document.UndoStack().count(), changes);
    EXPECT_EQ(form1.windowTitle(), QStringLiteral("Trazaruta"));
}

TEST_F(GraphFilesTest, ADroppedFileIsOpenedAndTheOpeningCanBeUndone)
{
    SaveAs(PathOf("arrastrado.graphml"));
    const TBoardModel saved = document.Model();
    Click(form1.SpeedButton6);
    PlaceNodes({{100, 100}});
    const TBoardStory beforeDrop = document.Model().Story;

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(PathOf("arrastrado.graphml"))});
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form1, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form1, &drop);
    ExpectSameGraph(document.Model(), saved);
    EXPECT_EQ(form1.windowTitle(), QStringLiteral("Trazaruta - arrastrado.graphml[*]"));

    Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(document.Model().Story, beforeDrop);
    EXPECT_EQ(form1.windowTitle(), QStringLiteral("Trazaruta")) << "the file goes with the opening";
}

TEST_F(GraphFilesTest, TextIsNotAFileToOpen)
{
    QMimeData data;
    data.setText(QStringLiteral("hola"));
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form1, &enter);
    EXPECT_FALSE(enter.isAccepted());
}

}  // namespace
