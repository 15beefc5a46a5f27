// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit1.h"

#include "core/BoardWords.h"
#include "ui/AccessibleRoles.h"
#include "ui/BoardView.h"
#include "ui/ControlLooks.h"
#include "ui/DialogPlacement.h"
#include "ui/TitleBar.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace {

// Sets up the main window and ties its parts together. Presses on the board view come in through
// the Image handlers and the tool buttons go to gestures, while the other button commands pass
// through commands->Run. The document's signals lead back to the view, the panels and the title.
// ShowBoardChanged brings the panels and the spoken description in line with the model, both at
// the start and after each change of the board.
constexpr QSize ClientSize(496, 378);

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    InstallAccessibleRoles();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Trazaruta"));
    setFixedSize(ClientSize);
    // Uses the size fixed just above: on a free area of 1920 by 1040 the centre (959, 519) less
    // (247, 188) puts the corner at (712, 331). Without a screen the window stays where it is.
    if (const QScreen* desktop = screen())
        move(desktop->availableGeometry().center() - rect().center());
    CreateControls();
    // Needs the controls in place, since it moves those it finds down to make room for the bar.
    UseOwnTitleBarWhereNeeded(*this);
    setAcceptDrops(true);

    connect(SpeedButton7, &QToolButton::clicked, this, [this] { gestures.ChooseTool(tlSelect); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { gestures.ChooseTool(tlInsertNode); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { gestures.ChooseTool(tlConnect); });
    connect(SpeedButton3, &QToolButton::clicked, this, &TForm1::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TForm1::SpeedButton4Click);
    connect(Image, &TBoardView::Pressed, this, &TForm1::ImageMouseDown);
    connect(Image, &TBoardView::Moved, this, &TForm1::ImageMouseMove);
    connect(Image, &TBoardView::Released, this, &TForm1::ImageMouseUp);
    connect(Image, &TBoardView::Activated, this, &TForm1::ImageActivated);
    // Takes the board view by reference, so the view must exist by now.
    sideWindows = new TSideWindows(document, *this, *Image);
    CreateActions();
    // The buttons' commands come through the same place as the others.
    const auto run = [this](void (TForm1::*handler)()) {
        // Wraps a handler for connect. The pointer is captured by value because run has returned
        // long before the click, and commands is looked up only when the click comes.
        return [this, handler] { commands->Run([this, handler] { (this->*handler)(); }); };
    };
    connect(SpeedButton5, &QPushButton::clicked, this, run(&TForm1::SpeedButton5Click));
    connect(SpeedButton6, &QPushButton::clicked, this, run(&TForm1::SpeedButton6Click));
    connect(btnGuardarGrafo, &QToolButton::clicked, this, run(&TForm1::btnGuardarGrafoClick));
    connect(Acerca01, &QToolButton::clicked, this, run(&TForm1::About));
    connect(sideWindows, &TSideWindows::NewExerciseRequested, this,
            [this] { commands->Run([this] { exercises.NewExercise(); }); });
    connect(&gestures, &TBoardGestures::ToolChanged, this, &TForm1::ShowTool);
    connect(&gestures, &TBoardGestures::BoardFull, this, &TForm1::ShowBoardFull);
    // A change of the picture alone goes to the view; the two signals below also clear the listed
    // route.
    connect(&document, &TBoardDocument::PictureChanged, Image, &TBoardView::Changed);
    connect(&document, &TBoardDocument::Replaced, this, &TForm1::ShowBoardChanged);
    connect(&document, &TBoardDocument::StoryChanged, this, &TForm1::ShowBoardChanged);
    connect(&document, &TBoardDocument::FileChanged, this, &TForm1::UpdateTitle);

    // The document's empty board is there already; the panels show it.
    ShowBoardChanged();
}

TForm2& TForm1::WeightDialog()
{
    // Made on the first call and handed out again after that, with this window as its parent.
    if (!Form2)
        Form2 = new TForm2(LinkWeight, this);
    return *Form2;
}

TForm3& TForm1::AboutBox()
{
    if (!Form3)
        Form3 = new TForm3(this);
    return *Form3;
}

void TForm1::ShowBoardChanged()
{
    // A route listed is the route of the board as it was searched: after any
    // change it may name a node, a weight or an end that is no longer there.
    Memo1->clear();
    ShowDistance(QStringLiteral("0"));
    ShowNode(lblEmpiezo, document.Model().StartNode);
    ShowNode(lblFin, document.Model().EndNode);
    DescribeBoard();
}

// Outer frames count.
void TForm1::CenterOnMain(QWidget& dialog) const { CenterOver(dialog, *this); }

void TForm1::SystemCommand(int code)
{
    // Both codes open the same box; other codes are ignored here.
    if (code == cmAboutApp || code == cmAboutMain)
        commands->Run([this] { About(); });
}

void TForm1::About()
{
    TForm3& box = AboutBox();
    // Done at each opening, as the main window may have been moved since the last one.
    CenterOnMain(box);
    box.exec();
}

void TForm1::ShowNode(QLabel* label, int node)
{
    // A board without this end shows an empty panel, not the number that stands for no node.
    ShowPanelValue(label, node == NoNode ? QString() : QString::number(node));
}

void TForm1::ShowDistance(const QString& distance) { ShowPanelValue(lblResp, distance); }

void TForm1::DescribeBoard(const TPathRec* shownRoute)
{
    const TBoardModel& model = document.Model();
    Image->setAccessibleDescription(QString::fromStdString(BoardSummary(model, shownRoute)));
    // Each node where a press finds it.
    std::vector<TSpokenItem> nodes;
    // Nodes are numbered from 1, so NodeCount itself is included.
    for (int n = 1; n <= model.NodeCount; ++n) {
        const TPoint at = model.NodePos[n];
        // The square reaches HitReach - 1 to each side of the node. With a reach of 10, a node at
        // x = 100 gets a left edge of 91 and a width of 19, covering 91 to 109.
        nodes.push_back({QString::fromStdString(NodeSummary(model, n)),
                         QRect(at.X - HitReach + 1, at.Y - HitReach + 1, 2 * HitReach - 1, 2 * HitReach - 1)});
    }
    // Hands over the whole list each time, so nodes that were deleted do not linger in it.
    Image->SetSpokenItems(std::move(nodes));
}
