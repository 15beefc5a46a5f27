// SPDX-License-Identifier: GPL-3.0-or-later
// A graph saved from the window reopens to the same picture, in a window and on the command line.
#include "tests/support/EnvironmentNumber.h"
#include "tests/support/ProgramRun.h"
#include "tests/ui/MainWindowFixture.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>

#include <algorithm>
#include <random>
#include <tuple>

namespace {

// NODALIA_SAVED_SEEDS runs more boards, NODALIA_SAVED_FIRST_SEED replays one.
constexpr unsigned DefaultSeeds = 24;
constexpr int GesturesPerBoard = 50;

QByteArray Contents(const QString& fileName)
{
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    return file.readAll();
}

class SavedBoardTest : public MainWindowTest {
protected:
    int Below(int n) { return int(random() % unsigned(n)); }
    TPoint Near(TPoint p, int reach)
    {
        return {p.X + Below(2 * reach + 1) - reach, p.Y + Below(2 * reach + 1) - reach};
    }
    static TPoint Inside(TPoint p) { return {std::clamp(p.X, 0, BoardSize - 1), std::clamp(p.Y, 0, BoardSize - 1)}; }
    TPoint AnyPoint() { return {Below(BoardSize), Below(BoardSize)}; }
    int AnyNode() { return 1 + Below(document.Model().NodeCount); }
    TPoint NearNode(int n, int reach) { return Near(document.Model().NodePos[n], reach); }
    // A weight of one to four digits, so that a weight written again over
    // another may cover it or not.
    QString AnyWeight();

    // Gestures, as a person makes them; the nodes often close together, so
    // that balls overlap and links cross them.
    void PlaceNode();
    // Often a pair linked already, from either end.
    void LinkNodes();
    void MoveNode();
    void PickStartOrEnd();
    // With whatever tool is chosen, from anywhere to anywhere.
    void Scribble();
    void BoardMenu();
    void UndoOrRedo();
    void ToggleWeightDialog() { Click(form1.CheckPeso); }
    // One of the above, the likelier the more they make of a board.
    void AnyGesture();

    // Press at from, a few moves, release at to, answering the weight dialog
    // when it comes.
    void Drag(TPoint from, TPoint to);
    void OnNextWeightDialog();

    // Saves the graph and the picture through their dialogs.
    void SaveGraphAndPicture(const QString& graph, const QString& picture);

    QTemporaryDir folder;
    std::mt19937 random;
};

QString SavedBoardTest::AnyWeight()
{
    static const int tops[] = {10, 100, 1000, MaxWeight + 1};
    return QString::number(Below(tops[Below(int(std::size(tops)))]));
}

void SavedBoardTest::PlaceNode()
{
    // A 31st node would be refused with a message box.
    if (document.Model().NodeCount == MaxNodes)
        return MoveNode();
    Click(form1.SpeedButton1);
    const TPoint p = document.Model().NodeCount > 0 && Below(2) == 0 ? Inside(NearNode(AnyNode(), 16)) : AnyPoint();
    Drag(p, p);
}

void SavedBoardTest::LinkNodes()
{
    if (document.Model().NodeCount < 2)
        return PlaceNode();
    Click(form1.SpeedButton2);
    const std::vector<TLinkEnds> links = document.Model().Links();
    int a = AnyNode();
    int b = 1 + (a + Below(document.Model().NodeCount - 1)) % document.Model().NodeCount;
    if (!links.empty() && Below(2) == 0)
        std::tie(a, b) = links[Below(int(links.size()))];
    if (Below(2) == 0)
        std::swap(a, b);
    // Named first: the order arguments are worked out in is the compiler's.
    const TPoint from = NearNode(a, 9);
    const TPoint to = NearNode(b, 9);
    Drag(from, to);
}

void SavedBoardTest::MoveNode()
{
    if (document.Model().NodeCount == 0)
        return PlaceNode();
    Click(form1.SpeedButton7);
    const int n = AnyNode();
    const TPoint from = NearNode(n, 9);
    const TPoint to = NearNode(n, 40);
    Drag(from, to);
}

void SavedBoardTest::PickStartOrEnd()
{
    if (document.Model().NodeCount == 0)
        return PlaceNode();
    Click(Below(2) == 0 ? form1.SpeedButton3 : form1.SpeedButton4);
    const TPoint p = NearNode(AnyNode(), 11);
    Drag(p, p);
}

void SavedBoardTest::Scribble()
{
    const QList<QToolButton*> tools
        = {form1.SpeedButton1, form1.SpeedButton2, form1.SpeedButton3, form1.SpeedButton4, form1.SpeedButton7};
    Click(tools[Below(int(tools.size()))]);
    if (gestures.ToolMode() == tlInsertNode && document.Model().NodeCount == MaxNodes)
        Click(form1.SpeedButton7);
    const auto anywhere = [this] { return TPoint{Below(BoardSize + 40) - 20, Below(BoardSize + 40) - 20}; };
    const TPoint from = anywhere();
    const TPoint to = anywhere();
    Drag(from, to);
}

void SavedBoardTest::AnyGesture()
{
    struct TGesture {
        int Weight;
        void (SavedBoardTest::*Make)();
    };
    static constexpr TGesture gestures[] = {
        {10, &SavedBoardTest::PlaceNode},     {12, &SavedBoardTest::LinkNodes},         {5, &SavedBoardTest::MoveNode},
        {2, &SavedBoardTest::PickStartOrEnd}, {3, &SavedBoardTest::Scribble},           {3, &SavedBoardTest::BoardMenu},
        {4, &SavedBoardTest::UndoOrRedo},     {1, &SavedBoardTest::ToggleWeightDialog},
    };
    int total = 0;
    for (const TGesture& gesture : gestures)
        total += gesture.Weight;
    int pick = Below(total);
    const TGesture* gesture = gestures;
    while (pick >= gesture->Weight)
        pick -= (gesture++)->Weight;
    (this->*gesture->Make)();
}

void SavedBoardTest::Drag(TPoint from, TPoint to)
{
    const int source = document.Model().HitNode(from);
    const bool connecting = gestures.ToolMode() == tlConnect;
    Press(from);
    for (int moves = Below(3); moves > 0; --moves)
        Move(Near(to, 30));
    const int target = document.Model().HitNode(to);
    if (connecting && form1.CheckPeso->isChecked() && source != NoNode && target != NoNode && target != source)
        OnNextWeightDialog();
    Release(to);
    ASSERT_TRUE(ModalWasAnswered());
}

void SavedBoardTest::BoardMenu()
{
    const std::vector<TLinkEnds> links = document.Model().Links();
    if (document.Model().NodeCount == 0)
        return PlaceNode();
    TPoint p = Inside(NearNode(AnyNode(), 9));
    if (!links.empty() && Below(4) != 0) {
        const TLinkEnds link = links[Below(int(links.size()))];
        const TPoint a = document.Model().NodePos[link.first];
        const TPoint b = document.Model().NodePos[link.second];
        p = {(a.X + b.X) / 2, (a.Y + b.Y) / 2};
    }
    if (const int node = document.Model().HitNode(p); node != NoNode) {
        ContextMenu(p, QStringLiteral("Borrar nodo %1").arg(node));
    } else if (document.Model().HitLink(p) && Below(3) != 0) {
        OnNextWeightDialog();
        ContextMenu(p, QStringLiteral("Cambiar peso…"));
    } else if (document.Model().HitLink(p)) {
        ContextMenu(p, QStringLiteral("Borrar enlace"));
    }
}

void SavedBoardTest::UndoOrRedo()
{
    Shortcut(Below(3) == 0 ? QKeySequence(Qt::CTRL | Qt::Key_Y) : QKeySequence(Qt::CTRL | Qt::Key_Z));
}

void SavedBoardTest::OnNextWeightDialog()
{
    OnNextModal([weight = AnyWeight()](QWidget* modal) {
        auto* field = modal->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        ASSERT_NE(field, nullptr);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, weight);
        QTest::keyClick(field, Qt::Key_Return);
    });
}

void SavedBoardTest::SaveGraphAndPicture(const QString& graph, const QString& picture)
{
    OnNextFileDialog(graph);
    Shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    ASSERT_TRUE(ModalWasAnswered());
    ASSERT_EQ(document.FileName(), graph);
    OnNextFileDialog(picture);
    Click(form1.btnGuardarGrafo);
    ASSERT_TRUE(ModalWasAnswered());
}

// Balls stamped over balls, lines drawn from either end, weights written over
// weights: whatever made the board, its file opens to the same picture, and
// the command line draws that file as the window saves it.
TEST_F(SavedBoardTest, ASavedGraphReopensToTheSamePicture)
{
    ASSERT_TRUE(folder.isValid());
    const unsigned first = EnvironmentNumber("NODALIA_SAVED_FIRST_SEED", 1);
    const unsigned seeds = EnvironmentNumber("NODALIA_SAVED_SEEDS", DefaultSeeds);
    for (unsigned seed = first; seed < first + seeds; ++seed) {
        SCOPED_TRACE(testing::Message() << "NODALIA_SAVED_FIRST_SEED=" << seed);
        random.seed(seed);
        // Each board on its own: no undo reaches the one before.
        Click(form1.SpeedButton6);
        document.UndoStack().clear();
        form1.CheckPeso->setChecked(Below(2) == 0);
        for (int gesture = 0; gesture < GesturesPerBoard; ++gesture) {
            AnyGesture();
            ASSERT_FALSE(HasFatalFailure()) << "gesture " << gesture;
        }

        const QString graph = folder.filePath(QStringLiteral("grafo%1.graphml").arg(seed));
        const QString saved = folder.filePath(QStringLiteral("ventana%1.bmp").arg(seed));
        ASSERT_NO_FATAL_FAILURE(SaveGraphAndPicture(graph, saved));

        TForm1 reopened;
        reopened.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&reopened));
        ASSERT_TRUE(reopened.OpenGraphFile(graph));
        ASSERT_EQ(reopened.Document().Picture().Image(), BoardImage()) << "the window that opens the file";

        const QString drawn = folder.filePath(QStringLiteral("linea%1.bmp").arg(seed));
        const TProgramRun run
            = RunProgram(QStringLiteral(NODALIA_PROGRAM), {QStringLiteral("--picture"), drawn, graph});
        ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
        ASSERT_EQ(run.Err, QString());
        ASSERT_TRUE(Contents(drawn) == Contents(saved)) << "--picture of the file";
    }
}

}  // namespace
