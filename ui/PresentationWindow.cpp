// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PresentationWindow.h"

#include "board/Fonts.h"
#include "board/ProjectedBoard.h"
#include "ui/StepPlayer.h"
#include "ui/StepTable.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QTableWidget>

#include <algorithm>

namespace {

constexpr int Margin = 24;
// The keys line is for whoever presents, so it may be smaller.
constexpr double KeysTextRatio = 0.6;
// The table's type may shrink to this share (in percent) of the rest, 28
// pixels on a 1080-line screen, where that lets all its columns show.
constexpr int SmallestTableShare = 94;

// The least the table must show: the step and settled columns and two
// labels at their widest, or the header, three rows and the caption.
QSize TableMinimum(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int padding = metrics.height();
    const int label = metrics.horizontalAdvance(QStringLiteral("888 (10) *")) + padding;
    return {metrics.horizontalAdvance(QStringLiteral("Paso 10")) + metrics.horizontalAdvance(QStringLiteral("Fijado"))
                + 2 * padding + 2 * label,
            8 * metrics.lineSpacing()};
}

}  // namespace

TPresentationWindow::TPresentationWindow(const TBoardDocument& document, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , model(document.Model())
    , picture(document.Picture().Image())
{
    setObjectName(QStringLiteral("PresentationWindow"));
    setWindowTitle(QStringLiteral("Presentación"));
    CreateControls();

    player = new TStepPlayer(this);
    connect(player, &TStepPlayer::StepChanged, this, &TPresentationWindow::ShowStep);

    const std::pair<QKeySequence, void (TStepPlayer::*)()> keys[] = {
        {Qt::Key_Home, &TStepPlayer::First},       {Qt::Key_Left, &TStepPlayer::Previous},
        {Qt::Key_Right, &TStepPlayer::Next},       {Qt::Key_End, &TStepPlayer::Last},
        {Qt::Key_Space, &TStepPlayer::TogglePlay},
    };
    for (const auto& [key, move] : keys)
        connect(new QShortcut(key, this), &QShortcut::activated, player, move);
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::Key_F11)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, &QWidget::close);
}

void TPresentationWindow::CreateControls()
{
    // A projector washes out grey; white behind everything reads best.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    Board = new QLabel(this);
    Board->setObjectName(QStringLiteral("PresentationBoard"));
    Board->setAccessibleName(QStringLiteral("Tablero"));
    Board->setAlignment(Qt::AlignCenter);

    pages = CreateStepPages(this, QStringLiteral("Presentation"));
    Table = pages.Table;
    Hint = pages.Hint;
    Table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    Caption = new QLabel(this);
    Caption->setObjectName(QStringLiteral("PresentationCaption"));
    Caption->setWordWrap(true);

    Keys = new QLabel(QStringLiteral("← → pasos · Inicio, Fin · Espacio reproduce o pausa · Esc sale"), this);
    Keys->setObjectName(QStringLiteral("PresentationKeys"));
    Keys->setWordWrap(true);
    Keys->setForegroundRole(QPalette::PlaceholderText);

    // The caption follows the table's last row; a longer table scrolls.
    Table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    Table->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* side = new QVBoxLayout;
    side->addWidget(pages.Pages);
    side->addWidget(Caption);
    side->addWidget(Keys);
    side->addStretch(1);
    arrangement = new QBoxLayout(QBoxLayout::LeftToRight, this);
    arrangement->setContentsMargins(Margin, Margin, Margin, Margin);
    arrangement->setSpacing(Margin);
    // The screen sets the window's size and the scale follows it, never the
    // other way round.
    arrangement->setSizeConstraint(QLayout::SetNoConstraint);
    arrangement->addWidget(Board, 0, Qt::AlignTop | Qt::AlignHCenter);
    arrangement->addLayout(side, 1);
}

void TPresentationWindow::ShowSearch(std::vector<TSearchStep> steps, int newNodeCount, bool hasEnds,
                                     const TPathRec& newRoute)
{
    player->Stop();
    if (!hasEnds)
        steps.clear();
    nodeCount = newNodeCount;
    route = newRoute;
    ShowTableOrHint(pages, !steps.empty());
    Caption->setVisible(!steps.empty());
    FitTable(steps);
    player->SetSteps(std::move(steps));
}

void TPresentationWindow::Present(QScreen* screen)
{
    if (screen != nullptr) {
        setScreen(screen);
        setGeometry(screen->geometry());
    }
    showFullScreen();
    raise();
    activateWindow();
}

void TPresentationWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayOut();
}

void TPresentationWindow::LayOut()
{
    QFont text = SansFont(12);
    text.setPixelSize(ProjectorTextPixels(size()));
    setFont(text);
    QFont small = text;
    small.setPixelSize(int(text.pixelSize() * KeysTextRatio));
    Keys->setFont(small);

    const QSize room = size().shrunkBy({Margin, Margin, Margin, Margin});
    layout = ProjectorLayout(room, TableMinimum(text), Margin);
    arrangement->setDirection(layout.TableBeside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    Board->setFixedSize(QSize(BoardSize, BoardSize) * layout.Scale);
    tableWidth = layout.TableBeside ? room.width() - Margin - Board->width() : room.width();
    FitTable(player->Steps());
    ShowStep();
}

void TPresentationWindow::FitTable(const std::vector<TSearchStep>& steps)
{
    // The bold of settled labels is taken from the table's type when it is
    // filled, so every change of type fills it anew.
    const QFont text = font();
    Table->setFont(text);
    FillStepTable(*Table, steps, nodeCount);
    const int whole = WholeTableWidth();
    if (whole <= tableWidth)
        return;
    QFont smaller = text;
    smaller.setPixelSize(std::max(text.pixelSize() * tableWidth / whole, text.pixelSize() * SmallestTableShare / 100));
    Table->setFont(smaller);
    FillStepTable(*Table, steps, nodeCount);
}

int TPresentationWindow::WholeTableWidth() const
{
    Table->resizeColumnsToContents();
    return Table->verticalHeader()->sizeHint().width() + Table->horizontalHeader()->length() + 2 * Table->frameWidth();
}

void TPresentationWindow::ShowStep()
{
    const TSearchStep* step = player->Current();
    std::optional<TStepMarks> marks;
    if (step != nullptr)
        marks = TStepMarks{*step, player->AtLastStep() ? route : TPathRec{}};
    Board->setPixmap(QPixmap::fromImage(ProjectedBoard(picture, model, marks, layout.Scale)));
    if (step == nullptr)
        return;
    ShowStepRow(*Table, player->CurrentIndex());
    const QString settles
        = player->AtFirstStep()
              ? QStringLiteral("Paso 0: se fija el nodo de empiezo, %1.").arg(step->Settled)
              : QStringLiteral("Paso %1: se fija el nodo %2.").arg(player->CurrentIndex()).arg(step->Settled);
    if (!player->AtLastStep())
        Caption->setText(settles);
    else if (route.Count > 0)
        Caption->setText(settles + QStringLiteral(" Último paso. Distancia: %1.").arg(route.Cost));
    else
        Caption->setText(settles + QStringLiteral(" Último paso. Nodos no conectados."));
}

void TPresentationWindow::hideEvent(QHideEvent* event)
{
    player->Stop();
    QWidget::hideEvent(event);
}
