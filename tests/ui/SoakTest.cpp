// SPDX-License-Identifier: GPL-3.0-or-later
// Thousands of random events on the real main window, its rules checked after each one.
#include "board/BoardRecomposer.h"
#include "tests/support/EnvironmentNumber.h"
#include "tests/support/Patience.h"
#include "tests/support/RouteReference.h"
#include "tests/support/StoryPrinter.h"
#include "tests/ui/MainWindowFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <random>

namespace {

// A seed and a length from the environment let a failure be replayed, or the
// soak run longer.
constexpr unsigned DefaultSeed = 20240611;
constexpr int DefaultEvents = 2500;
// An answered window closes within the fixture's polling; one still open
// after this long on the same event was never going to be answered.
constexpr int StrayWindowMs = 3000;
constexpr qint64 BoardBmpBytes = 307254;

bool OnBoard(TPoint p) { return p.X >= 0 && p.X < BoardSize && p.Y >= 0 && p.Y < BoardSize; }

QString NodeText(int node) { return node == NoNode ? QString() : QString::number(node); }

// The graph a file keeps: what opening it must give back.
void ExpectSameGraph(const TBoardModel& actual, const TBoardModel& expected)
{
    ASSERT_EQ(actual.NodeCount, expected.NodeCount);
    for (int i = 1; i <= expected.NodeCount; ++i)
        EXPECT_EQ(actual.NodePos[i], expected.NodePos[i]) << "node " << i;
    EXPECT_EQ(actual.Weights, expected.Weights);
    EXPECT_EQ(actual.StartNode, expected.StartNode);
    EXPECT_EQ(actual.EndNode, expected.EndNode);
}

class SoakTest : public MainWindowTest {
protected:
    SoakTest() { WatchForStrayWindows(); }

    struct TEventKind {
        const char* Name;
        int Weight;
        std::function<void()> Run;
    };

    void Soak(const TEventKind* kinds, std::size_t count);

    // Somewhere to point at: near a node half the time, so that gestures
    // meet nodes, else anywhere, off the board included.
    TPoint Somewhere();
    // Near a node, on a link's middle or anywhere, for the context menu.
    TPoint MenuPoint();
    int Below(int n) { return int(random() % unsigned(n)); }

    // Events. The left button is pressed only when up and released only
    // when down, as a real mouse does; while it is down, nothing else can be
    // clicked, so commands come from the keyboard and the right button.
    void PressOrRelease();
    void PressSomewhere();
    void MoveSomewhere();
    void ReleaseSomewhere();
    void ChooseTool();
    void SearchRoute();
    void NewGraph();
    void About();
    void UndoOrRedo();
    void BoardMenu();
    void SaveGraph();
    void OpenGraph();
    void SavePicture();

    // Answers the next weight dialog as a hurried person might: wrong tries
    // first, each of which must leave it open, then a whole number, which
    // must close it and is kept in typedWeight.
    void OnNextWeightDialog();
    void OnNextAbout();
    void Mnemonic(QAbstractButton* button, Qt::Key key);

    void CheckBoard();
    void CheckRoute(bool routeWasShown);

    const unsigned seed = EnvironmentNumber("NODALIA_SOAK_SEED", DefaultSeed);
    std::mt19937 random{seed};
    int event = 0;
    QTemporaryDir folder;
    int filesWritten = 0;
    // Every graph file saved, with the graph it holds.
    QMap<QString, TBoardModel> savedGraphs;

    // What the test knows of the gesture in progress.
    bool buttonDown = false;
    int pressNode = NoNode;
    TBoardStory storyAtPress;
    std::optional<std::int32_t> typedWeight;
    // A found route is painted over the picture until the board is drawn anew.
    bool routeShown = false;

private:
    void WatchForStrayWindows();
};

void SoakTest::Soak(const TEventKind* kinds, std::size_t count)
{
    const int events = int(EnvironmentNumber("NODALIA_SOAK_EVENTS", DefaultEvents));
    int total = 0;
    for (std::size_t k = 0; k < count; ++k)
        total += kinds[k].Weight;
    for (event = 1; event <= events; ++event) {
        int pick = Below(total);
        std::size_t k = 0;
        while (pick >= kinds[k].Weight)
            pick -= kinds[k++].Weight;
        SCOPED_TRACE(testing::Message() << "NODALIA_SOAK_SEED=" << seed << ", event " << event << " (" << kinds[k].Name
                                        << ")");
        kinds[k].Run();
        if (!HasFailure())
            CheckBoard();
        // The first fault is the one to look at; what follows it is noise.
        if (HasFailure())
            return;
    }
}

void SoakTest::WatchForStrayWindows()
{
    auto* watch = new QTimer(&form1);
    watch->setInterval(StrayWindowMs);
    QObject::connect(watch, &QTimer::timeout, watch, [this, seen = QPointer<QWidget>(), seenAt = -1]() mutable {
        QWidget* open = QApplication::activeModalWidget();
        if (open == nullptr)
            open = QApplication::activePopupWidget();
        if (open == nullptr || !open->isVisible() || open != seen || event != seenAt) {
            seen = open;
            seenAt = event;
            return;
        }
        ADD_FAILURE() << "nothing answered " << open->objectName().toStdString() << " "
                      << open->windowTitle().toStdString();
        if (auto* dialog = qobject_cast<QDialog*>(open))
            dialog->done(QDialog::Rejected);
        else
            open->close();
    });
    watch->start();
}

TPoint SoakTest::Somewhere()
{
    const int n = document.Model().NodeCount;
    if (n > 0 && Below(2) == 0) {
        const TPoint c = document.Model().NodePos[1 + Below(n)];
        return {c.X + Below(19) - 9, c.Y + Below(19) - 9};
    }
    return {Below(BoardSize + 80) - 40, Below(BoardSize + 80) - 40};
}

TPoint SoakTest::MenuPoint()
{
    const std::vector<TLinkEnds> links = document.Model().Links();
    if (!links.empty() && Below(3) == 0) {
        const TLinkEnds link = links[Below(int(links.size()))];
        const TPoint a = document.Model().NodePos[link.first];
        const TPoint b = document.Model().NodePos[link.second];
        return {(a.X + b.X) / 2, (a.Y + b.Y) / 2};
    }
    const TPoint p = Somewhere();
    // A context menu opens only where the pointer can be.
    return {std::clamp(p.X, 0, BoardSize - 1), std::clamp(p.Y, 0, BoardSize - 1)};
}

void SoakTest::PressOrRelease()
{
    if (buttonDown)
        ReleaseSomewhere();
    else
        PressSomewhere();
}

void SoakTest::PressSomewhere()
{
    const TPoint p = Somewhere();
    pressNode = document.Model().HitNode(p);
    storyAtPress = document.Model().Story;
    const bool picking = gestures.ToolMode() == tlPickStart || gestures.ToolMode() == tlPickEnd;
    Press(p);
    buttonDown = true;
    // A pick is done with the press, and the arrow comes back.
    EXPECT_EQ(gestures.Dragging(), !picking);
    if (picking) {
        EXPECT_EQ(gestures.ToolMode(), tlSelect);
    }
}

void SoakTest::MoveSomewhere()
{
    const int moving = gestures.Dragging() ? gestures.MovingNode() : NoNode;
    const TPoint p = Somewhere();
    Move(p);
    if (moving != NoNode) {
        EXPECT_EQ(document.Model().NodePos[moving], BallOnBoard(p))
            << "the node follows the pointer, its whole ball kept on the board";
    }
}

void SoakTest::ReleaseSomewhere()
{
    const TPoint p = Somewhere();
    const TBoardModel before = document.Model();
    const int target = before.HitNode(p);
    const bool linking = gestures.Dragging() && gestures.ToolMode() == tlConnect && pressNode != NoNode
                         && target != NoNode && target != pressNode;
    const bool asking = linking && form1.CheckPeso->isChecked();
    const bool placing = gestures.Dragging() && gestures.ToolMode() == tlInsertNode && OnBoard(p);
    const bool boardFull = placing && before.NodeCount == MaxNodes;
    if (asking)
        OnNextWeightDialog();
    if (boardFull) {
        OnNextModal([](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr) << "no message box";
            EXPECT_TRUE(box->text().contains(QString::number(MaxNodes))) << box->text().toStdString();
            QTest::keyClick(box, Qt::Key_Return);
        });
    }
    Release(p);
    buttonDown = false;
    ASSERT_TRUE(ModalWasAnswered());
    EXPECT_FALSE(gestures.Dragging());

    const TBoardModel& after = document.Model();
    if (linking) {
        const std::int32_t weight = asking ? typedWeight.value_or(-1) : before.ProposeWeight(pressNode, target);
        EXPECT_EQ(after.Weights[pressNode][target], weight) << "link " << pressNode << "-" << target;
    } else {
        EXPECT_EQ(after.Weights, before.Weights) << "only a link gesture changes weights";
    }
    if (placing && !boardFull) {
        ASSERT_EQ(after.NodeCount, before.NodeCount + 1);
        EXPECT_EQ(after.NodePos[after.NodeCount], p);
    } else {
        EXPECT_EQ(after.NodeCount, before.NodeCount);
    }
}

void SoakTest::ChooseTool()
{
    QToolButton* const tools[]
        = {form1.SpeedButton7, form1.SpeedButton1, form1.SpeedButton2, form1.SpeedButton3, form1.SpeedButton4};
    if (buttonDown)
        return MoveSomewhere();
    if (Below(8) == 0)
        Click(form1.CheckPeso);
    else
        Click(tools[Below(int(std::size(tools)))]);
    EXPECT_FALSE(gestures.Dragging()) << "choosing a tool ends the drag";
}

void SoakTest::SearchRoute()
{
    const bool wasShown = routeShown;
    if (buttonDown || Below(2) == 0)
        Mnemonic(form1.SpeedButton5, Qt::Key_B);
    else
        Click(form1.SpeedButton5);
    EXPECT_FALSE(gestures.Dragging()) << "the route search ends the drag";
    EXPECT_EQ(gestures.ToolMode(), tlSelect);
    CheckRoute(wasShown);
}

void SoakTest::NewGraph()
{
    if (buttonDown || Below(2) == 0)
        Mnemonic(form1.SpeedButton6, Qt::Key_N);
    else
        Click(form1.SpeedButton6);
    EXPECT_FALSE(gestures.Dragging());
    EXPECT_TRUE(Listing().isEmpty());
    EXPECT_EQ(document.Model().NodeCount, 0);
    EXPECT_TRUE(document.Model().Story.empty());
    EXPECT_TRUE(document.FileName().isEmpty());
}

void SoakTest::About()
{
    OnNextAbout();
    switch (buttonDown ? Below(2) * 2 : Below(3)) {
    case 0:
        Shortcut(QKeySequence::HelpContents);
        break;
    case 1:
        Click(form1.Acerca01);
        break;
    default:
        ContextMenu(MenuPoint(), QStringLiteral("Acerca de"));
        buttonDown = false;  // the item was clicked
        break;
    }
    EXPECT_TRUE(ModalWasAnswered());
    EXPECT_FALSE(gestures.Dragging());
}

void SoakTest::UndoOrRedo()
{
    const bool couldUndo = form1.Command("actUndo")->isEnabled();
    const bool couldRedo = form1.Command("actRedo")->isEnabled();
    // A command ends a move, putting the node back.
    TBoardModel shown = document.Model();
    if (gestures.Dragging() && gestures.MovingNode() != NoNode)
        shown.Replay(storyAtPress);
    bool ran = couldUndo;
    const QKeySequence undo(Qt::CTRL | Qt::Key_Z);
    const QKeySequence redo
        = Below(2) ? QKeySequence(Qt::CTRL | Qt::Key_Y) : QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    switch (Below(3)) {
    case 0:
        Shortcut(undo);
        break;
    case 1:
        Shortcut(redo);
        ran = couldRedo;
        break;
    default:
        // There and back again: the board must be the one it was.
        Shortcut(undo);
        if (!couldUndo)
            break;
        Shortcut(redo);
        // The graph, not the story: choosing the end-pick tool fixes the end
        // without an undoable change of its own, and a redo drops that.
        ExpectSameGraph(document.Model(), shown);
        break;
    }
    if (ran) {
        EXPECT_FALSE(gestures.Dragging()) << "an undo or redo ends the drag";
    }
}

void SoakTest::BoardMenu()
{
    // A command first ends a move, putting the node back, so the menu offers
    // what lies under the pointer then.
    TBoardModel shown = document.Model();
    if (gestures.Dragging() && gestures.MovingNode() != NoNode)
        shown.Replay(storyAtPress);
    const TPoint p = MenuPoint();
    const int node = shown.HitNode(p);
    const std::optional<TLinkEnds> link = node == NoNode ? shown.HitLink(p) : std::nullopt;
    const bool choose = Below(4) != 0;

    if (node != NoNode && choose) {
        ContextMenu(p, QStringLiteral("Borrar nodo %1").arg(node));
        EXPECT_EQ(document.Model().NodeCount, shown.NodeCount - 1);
    } else if (link && choose && Below(2) == 0) {
        OnNextWeightDialog();
        ContextMenu(p, QStringLiteral("Cambiar peso…"));
        EXPECT_EQ(document.Model().Weights[link->first][link->second], typedWeight.value_or(-1));
    } else if (link && choose) {
        ContextMenu(p, QStringLiteral("Borrar enlace"));
        EXPECT_EQ(document.Model().Weights[link->first][link->second], NoLink);
    } else {
        ContextMenu(p);
        EXPECT_EQ(document.Model().Story, shown.Story) << "a menu closed unused changes nothing";
        EXPECT_FALSE(gestures.Dragging());
        return;
    }
    buttonDown = false;  // the item was clicked
    EXPECT_FALSE(gestures.Dragging());
}

void SoakTest::SaveGraph()
{
    // Saving asks for a name when no file is open; saving as always does.
    const bool saveAs = Below(2) == 0;
    const bool asks = saveAs || document.FileName().isEmpty();
    const QString fileName
        = asks ? folder.filePath(QStringLiteral("grafo%1.graphml").arg(++filesWritten)) : document.FileName();
    if (asks)
        OnNextFileDialog(fileName);
    Shortcut(saveAs ? QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S) : QKeySequence(QKeySequence::Save));
    ASSERT_TRUE(ModalWasAnswered());
    EXPECT_EQ(document.FileName(), fileName);
    EXPECT_FALSE(form1.isWindowModified());
    savedGraphs[fileName] = document.Model();
}

void SoakTest::OpenGraph()
{
    if (savedGraphs.isEmpty())
        return SaveGraph();
    const QString fileName = savedGraphs.keys()[Below(int(savedGraphs.size()))];
    OnNextFileDialog(fileName);
    Shortcut(QKeySequence::Open);
    ASSERT_TRUE(ModalWasAnswered());
    ExpectSameGraph(document.Model(), savedGraphs[fileName]);
    EXPECT_EQ(document.FileName(), fileName);
}

void SoakTest::SavePicture()
{
    if (buttonDown)
        return ReleaseSomewhere();
    const QString fileName = folder.filePath(QStringLiteral("tablero%1.bmp").arg(++filesWritten));
    OnNextFileDialog(fileName);
    Click(form1.btnGuardarGrafo);
    ASSERT_TRUE(ModalWasAnswered());
    EXPECT_EQ(QFileInfo(fileName).size(), BoardBmpBytes);
    const QImage picture = BoardImage();
    EXPECT_EQ(QImage(fileName, "BMP").convertToFormat(picture.format()), picture);
}

void SoakTest::OnNextWeightDialog()
{
    typedWeight.reset();
    OnNextModal([this](QWidget* modal) {
        auto* field = modal->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        ASSERT_NE(field, nullptr);
        const auto selectAll = [field] { QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier); };
        for (int tries = Below(3); tries > 0; --tries) {
            switch (Below(3)) {
            case 0:
                selectAll();
                QTest::keyClick(field, Qt::Key_Backspace);
                QTest::keyClick(field, Qt::Key_Return);
                break;
            case 1:
                selectAll();
                QTest::keyClick(field, Qt::Key_Backspace);
                QTest::keyClicks(field, QStringLiteral("peso"));
                QTest::keyClick(field, Qt::Key_Return);
                break;
            default:
                QTest::keyClick(field, Qt::Key_Escape);
                break;
            }
            ASSERT_TRUE(modal->isVisible()) << "left with " << field->text().toStdString();
        }
        // Digits with letters among them, which the field refuses; past four
        // digits it takes no more.
        QString typed;
        QString digits;
        for (int length = 1 + Below(6); length > 0 || digits.isEmpty(); --length) {
            const QChar c = Below(5) == 0 ? QChar(u'a' + Below(26)) : QChar(u'0' + Below(10));
            typed += c;
            if (c.isDigit() && digits.size() < 4)
                digits += c;
        }
        selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, typed);
        EXPECT_EQ(field->text(), digits) << "typed " << typed.toStdString();
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_FALSE(modal->isVisible()) << "a whole number closes it: " << digits.toStdString();
        typedWeight = digits.toInt();
    });
}

void SoakTest::OnNextAbout()
{
    OnNextModal([](QWidget* modal) {
        QTest::keyClick(modal, Qt::Key_Escape);
        EXPECT_FALSE(modal->isVisible()) << "Escape closes the About box";
    });
}

void SoakTest::Mnemonic(QAbstractButton* button, Qt::Key key)
{
    Shortcut(QKeySequence(Qt::ALT | key));
    // The button shows itself pressed a moment before it clicks.
    EXPECT_TRUE(QTest::qWaitFor([button] { return !button->isDown(); }, PatienceMs));
}

void SoakTest::CheckBoard()
{
    const TBoardModel& model = document.Model();
    ASSERT_LE(model.NodeCount, MaxNodes);
    for (int i = 1; i <= MaxNodes; ++i) {
        for (int j = 1; j <= MaxNodes; ++j) {
            const std::int32_t w = model.Weights[i][j];
            ASSERT_EQ(w, model.Weights[j][i]) << i << "-" << j;
            if (i == j)
                ASSERT_EQ(w, 0) << "diagonal at " << i;
            else if (i > model.NodeCount || j > model.NodeCount)
                ASSERT_EQ(w, NoLink) << "a link to a node not on the board: " << i << "-" << j;
            else
                ASSERT_TRUE(w == NoLink || (w >= MinWeight && w <= MaxWeight)) << i << "-" << j << ": " << w;
        }
    }
    for (int i = 1; i <= model.NodeCount; ++i)
        ASSERT_TRUE(OnBoard(model.NodePos[i])) << "node " << i << " off the board";
    ASSERT_TRUE(model.StartNode >= NoNode && model.StartNode <= model.NodeCount) << model.StartNode;
    ASSERT_TRUE(model.EndNode >= NoNode && model.EndNode <= model.NodeCount) << model.EndNode;
    ASSERT_EQ(form1.lblEmpiezo->text(), NodeText(model.StartNode));
    ASSERT_EQ(form1.lblFin->text(), NodeText(model.EndNode));

    TBoardModel replayed;
    replayed.Replay(model.Story);
    ASSERT_EQ(replayed.Story, model.Story) << "the story holds a step that does nothing";
    ASSERT_NO_FATAL_FAILURE(ExpectSameGraph(model, replayed)) << "the model is not what its story adds up to";

    // Only drawing the board anew clears the listing.
    if (Listing().isEmpty())
        routeShown = false;
    // A drag that moves no node shows its rubber band meanwhile.
    const bool bandShown = gestures.Dragging() && gestures.MovingNode() == NoNode;
    if (!routeShown && !bandShown) {
        ASSERT_EQ(BoardImage(), RecomposeBoard(model.Story).Image()) << "the picture is not what the story paints";
    }
}

void SoakTest::CheckRoute(bool routeWasShown)
{
    const TBoardModel& model = document.Model();
    const int start = model.StartNode;
    const int end = model.EndNode;
    const auto cheapest = AllDistances(model);
    const bool connected = start != NoNode && end != NoNode && start != end && cheapest[start][end] != Unreached;
    if (!connected) {
        ASSERT_EQ(Listing(), QStringLiteral("Nodos no conectados")) << start << " to " << end;
        ASSERT_EQ(form1.lblResp->text(), QStringLiteral("0"));
        return;
    }
    ASSERT_EQ(form1.lblResp->text(), QString::number(cheapest[start][end])) << start << " to " << end;
    // NODO a, Peso = w, NODO b, ...: a walk over real links whose weights add up to the distance.
    const QStringList lines = Listing().split(u'\n');
    ASSERT_EQ(lines.size() % 2, 1) << Listing().toStdString();
    std::int64_t total = 0;
    int previous = NoNode;
    for (int k = 0; k < lines.size(); k += 2) {
        ASSERT_TRUE(lines[k].startsWith(QStringLiteral("NODO "))) << lines[k].toStdString();
        const int node = lines[k].mid(5).toInt();
        ASSERT_TRUE(node >= 1 && node <= model.NodeCount) << lines[k].toStdString();
        if (previous != NoNode) {
            const QString expected = QStringLiteral("   Peso = %1").arg(model.Weights[previous][node]);
            ASSERT_NE(model.Weights[previous][node], NoLink) << "no link " << previous << "-" << node;
            ASSERT_EQ(lines[k - 1], expected);
            total += model.Weights[previous][node];
        }
        previous = node;
    }
    ASSERT_EQ(lines.first(), QStringLiteral("NODO %1").arg(start));
    ASSERT_EQ(previous, end);
    ASSERT_EQ(total, cheapest[start][end]);
    if (!routeWasShown) {
        TBitmap expected = RecomposeBoard(model.Story);
        PaintRouteOver(expected, model);
        ASSERT_EQ(BoardImage(), expected.Image()) << "the route is painted over the board";
    }
    routeShown = true;
}

TEST_F(SoakTest, RandomUseKeepsTheBoardSound)
{
    const TEventKind kinds[] = {
        {"press or release", 40, [this] { PressOrRelease(); }},
        {"move", 22, [this] { MoveSomewhere(); }},
        {"tool", 12, [this] { ChooseTool(); }},
        {"route", 6, [this] { SearchRoute(); }},
        {"undo or redo", 8, [this] { UndoOrRedo(); }},
        {"board menu", 6, [this] { BoardMenu(); }},
        {"new graph", 1, [this] { NewGraph(); }},
        {"about", 1, [this] { About(); }},
        {"save graph", 1, [this] { SaveGraph(); }},
        {"open graph", 1, [this] { OpenGraph(); }},
        {"save picture", 1, [this] { SavePicture(); }},
    };
    ASSERT_TRUE(folder.isValid());
    Soak(kinds, std::size(kinds));
}

}  // namespace
