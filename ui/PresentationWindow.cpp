// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PresentationWindow.h"

#include "board/Fonts.h"
#include "core/BoardWords.h"
#include "export/ProjectedBoard.h"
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

// Shows a search full screen, one step at a time: the board as a picture with the step's marks,
// and beside or below it the labelling table, a caption and the keys. ShowSearch hands the steps
// to the player and calls LayOut, which has ProjectorLayout try text heights through WrittenAt and
// ends in ShowStep. A step change from the player runs ShowStep alone, so it relies on the layout,
// extent and tableRoom that the last LayOut left for the same steps. An empty step list puts the
// hint in the table's place.
constexpr int Margin = 24;
// The keys line is for whoever presents, so it may be smaller.
constexpr double KeysTextRatio = 0.6;
// The hint, when it takes the table's place, wraps at this many text heights.
constexpr int HintEms = 16;

// Adds the first count sizes; a count past the end adds them all. For {30, 20, 20}, 2 gives 50 and
// 5 gives 70.
int Sum(const std::vector<int>& sizes, std::size_t count)
{
    int sum = 0;
    for (std::size_t i = 0; i < std::min(count, sizes.size()); ++i)
        sum += sizes[i];
    return sum;
}

}  // namespace

TPresentationWindow::TPresentationWindow(const TBoardDocument& document, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , document(document)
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
    // A shortcut's default context is the whole window, so the keys work whichever child has the
    // focus.
    for (const auto& [key, move] : keys)
        connect(new QShortcut(key, this), &QShortcut::activated, player, move);
    // The window is not set to delete itself on closing, so close() hides it, hideEvent stops the
    // player, and it can be presented again.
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

    // Every column is as wide as the whole table needs, so a column keeps its
    // width as the rows come in.
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The caption follows the last row shown.
    side = new QVBoxLayout;
    side->addWidget(pages.Pages, 0, Qt::AlignLeft);
    side->addWidget(Caption);
    side->addWidget(Keys);
    // The stretch takes the height left over, so table, caption and keys stay together at the top
    // as the table grows.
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
    // Without both ends the steps are dropped; from here on the empty list alone selects the hint,
    // both when measuring and when showing.
    if (!hasEnds)
        steps.clear();
    nodeCount = newNodeCount;
    route = newRoute;
    // The visibility is set from steps before the move below empties it.
    ShowTableOrHint(pages, !steps.empty());
    Caption->setVisible(!steps.empty());
    player->SetSteps(std::move(steps));
    // New steps change the table's size, so the layout is worked out again even when the window
    // keeps its own.
    LayOut();
}

void TPresentationWindow::Present(QScreen* screen)
{
    // With no screen given, the window goes full screen where it is.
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
    // A window of 1920 x 1080 leaves a room of 1872 x 1032.
    const QSize room = size().shrunkBy({Margin, Margin, Margin, Margin});
    layout = ProjectorLayout(room, [this](int pixels) { return WrittenAt(pixels); }, Margin);
    // The trials above left the table at the last height tried, not the chosen one. Writing it
    // again sets the fonts, the rows and extent that the lines below use.
    WrittenAt(layout.TextPixels);
    arrangement->setDirection(layout.TableBeside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    const int board = layout.Board;
    Board->setFixedSize(board, board);
    // In a room of 1872 x 1032 with a board of 1032 beside the table, 1872 - 24 - 1032 leaves 816
    // x 1032. The caption and the keys then come off the height, which may fall below zero in a
    // tiny window; ShowStep clamps it.
    tableRoom = layout.TableBeside ? QSize(room.width() - Margin - board, room.height())
                                   : QSize(room.width(), room.height() - Margin - board);
    tableRoom.rheight() -= UnderTable(std::min(tableRoom.width(), extent.Whole.width()));
    ShowStep();
}

// Measuring is done on the real widgets: each call changes the fonts, refills the table and
// overwrites extent, so the last call decides what is on the screen.
QSize TPresentationWindow::WrittenAt(int textPixels)
{
    QFont text = SansFont(12);
    text.setPixelSize(textPixels);
    setFont(text);
    QFont small = text;
    // At a text height of 34 the keys get 20 pixels; the floor of 1 is there because a font's
    // pixel size must be above zero.
    small.setPixelSize(std::max(int(textPixels * KeysTextRatio), 1));
    Keys->setFont(small);
    // The bold of settled labels is taken from the table's type when it is
    // filled, so every change of type fills it anew.
    Table->setFont(text);
    // On the headers as well: under X11 the column header did not follow
    // the table's type.
    Table->horizontalHeader()->setFont(text);
    Table->verticalHeader()->setFont(text);
    FillStepTable(*Table, player->Steps(), nodeCount);
    // ShowStep hides the rows after the current one, and a hidden row has no height, so all are
    // shown again before measuring.
    for (int row = 0; row < Table->rowCount(); ++row)
        Table->setRowHidden(row, false);
    extent = MeasureWholeTable(*Table);
    for (int column = 0; column < Table->columnCount(); ++column)
        Table->setColumnWidth(column, extent.Columns[std::size_t(column)]);
    if (player->Steps().empty()) {
        const int width = HintEms * textPixels;
        return {width, Hint->heightForWidth(width)};
    }
    return {extent.Whole.width(), extent.Whole.height() + UnderTable(extent.Whole.width())};
}

int TPresentationWindow::UnderTable(int width) const
{
    const auto wrapped = [width](const QFont& font, const QString& text) {
        return QFontMetrics(font).boundingRect(QRect(0, 0, width, 0), Qt::TextWordWrap, text).height();
    };
    // The last step's caption is measured because it also carries the distance or the lack of a
    // route. Reserving its height from the start keeps the text size and the board from changing
    // between steps.
    const int caption = player->Steps().empty() ? 0 : wrapped(font(), CaptionText(int(player->Steps().size()) - 1));
    // The two spacings are the gaps above the caption and above the keys.
    return caption + wrapped(Keys->font(), Keys->text()) + 2 * side->spacing();
}

QString TPresentationWindow::CaptionText(int step) const
{
    // The step must be a valid index, as it is not checked here. Of five steps, 0 names the start
    // node and 4 adds how the search ended.
    const int settled = player->Steps()[std::size_t(step)].Settled;
    const QString settles = step == 0 ? QStringLiteral("Paso 0: se fija el nodo de empiezo, %1.").arg(settled)
                                      : QStringLiteral("Paso %1: se fija el nodo %2.").arg(step).arg(settled);
    if (step + 1 < int(player->Steps().size()))
        return settles;
    if (route.Count > 0)
        return settles + QStringLiteral(" Último paso. Distancia: %1.").arg(route.Cost);
    return settles + QStringLiteral(" Último paso. %1.").arg(QString::fromUtf8(NoRouteText));
}

void TPresentationWindow::ShowStep()
{
    const TSearchStep* step = player->Current();
    std::optional<TStepMarks> marks;
    if (step != nullptr)
        marks = TStepMarks{*step, player->AtLastStep() ? route : TPathRec{}};
    // The marks are part of the picture, so the whole board is drawn anew at each step; the route
    // joins them only at the last.
    const TBoardDrawing drawing{document.Model().Story, document.PaintedRoutes()};
    Board->setPixmap(
        QPixmap::fromImage(ProjectedBoard(drawing, document.Model(), marks, layout.Board, devicePixelRatioF())));
    if (step == nullptr) {
        const int width = std::min(tableRoom.width(), HintEms * font().pixelSize());
        const int height = std::min(tableRoom.height(), Hint->heightForWidth(width));
        pages.Pages->setFixedSize(std::max(width, 0), std::max(height, 0));
        return;
    }
    // The rows up to this step only: the rest would give the exercise away.
    const int current = player->CurrentIndex();
    for (int row = 0; row < Table->rowCount(); ++row)
        Table->setRowHidden(row, row > current);
    // Whole less all the rows leaves what is not rows, such as the header; the rows up to current
    // are added back. With a whole of 230 and six rows of 30, step 2 takes 230 - 180 + 90 = 140.
    const int shown = extent.Whole.height() - Sum(extent.Rows, extent.Rows.size())
                      + Sum(extent.Rows, std::size_t(current) + 1);
    // Capped at the room there is, beyond which the table scrolls.
    pages.Pages->setFixedSize(std::max(std::min(tableRoom.width(), extent.Whole.width()), 0),
                              std::max(std::min(tableRoom.height(), shown), 0));
    ShowStepRow(*Table, current);
    Caption->setText(CaptionText(current));
}

void TPresentationWindow::hideEvent(QHideEvent* event)
{
    // Otherwise playback would go on stepping, and redrawing the board, out of sight.
    player->Stop();
    QWidget::hideEvent(event);
}
