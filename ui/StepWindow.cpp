// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/StepWindow.h"

#include "core/LatexTable.h"
#include "core/StepTexts.h"
#include "ui/StepPlayer.h"
#include "ui/StepTable.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSlider>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Shows a traced search as a table and a list of algorithm lines, with buttons, a slider and keys
// to move through it. The player holds the steps and the index: controls act on the player, its
// StepChanged runs ShowStep, and StepShown then tells those outside. ShowSearch puts in a new
// search and fills the table before the player announces step 0. Hiding empties the table but
// leaves the steps with the player, from which showing fills it again.
QPushButton* StepButton(QWidget* parent, const char* name, const QString& text, const QString& keys)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(keys);
    return button;
}

}  // namespace

TStepWindow::TStepWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("StepWindow"));
    setWindowTitle(QStringLiteral("Paso a paso"));
    // Comes first, because the connections below need the buttons and the slider to exist.
    CreateControls();

    player = new TStepPlayer(this);
    // The slider got its value before it was connected, so no valueChanged will bring that value
    // to the player.
    player->SetSpeed(Speed->value());
    connect(player, &TStepPlayer::StepChanged, this, &TStepWindow::ShowStep);
    connect(player, &TStepPlayer::PlayingChanged, this,
            [this](bool playing) { Play->setText(playing ? QStringLiteral("Pausa") : QStringLiteral("Reproducir")); });
    connect(First, &QPushButton::clicked, player, &TStepPlayer::First);
    connect(Previous, &QPushButton::clicked, player, &TStepPlayer::Previous);
    connect(Next, &QPushButton::clicked, player, &TStepPlayer::Next);
    connect(Last, &QPushButton::clicked, player, &TStepPlayer::Last);
    connect(Play, &QPushButton::clicked, player, &TStepPlayer::TogglePlay);
    connect(Speed, &QSlider::valueChanged, player, &TStepPlayer::SetSpeed);
    // Copies from the player's steps and not from the cells, so the text does not depend on how
    // the table is shown.
    connect(CopyTable, &QPushButton::clicked, this, [this] {
        QGuiApplication::clipboard()->setText(QString::fromStdString(SpreadsheetTable(player->Steps(), nodeCount)));
    });
    connect(CopyLatex, &QPushButton::clicked, this, [this] {
        QGuiApplication::clipboard()->setText(QString::fromStdString(LatexTable(player->Steps(), nodeCount)));
    });

    const std::pair<QKeySequence, QPushButton*> keys[] = {
        {Qt::Key_Home, First}, {Qt::Key_Left, Previous}, {Qt::Key_Right, Next},
        {Qt::Key_End, Last},   {Qt::Key_Space, Play},
    };
    // A key clicks its button instead of calling the player, so it does nothing while the button
    // is disabled, as with Left at step 0.
    for (const auto& [key, button] : keys)
        connect(new QShortcut(key, this), &QShortcut::activated, button, &QPushButton::click);
    // As the practice and the projector close.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
}

void TStepWindow::CreateControls()
{
    pages = CreateStepPages(this, QStringLiteral("Step"));
    Table = pages.Table;
    Hint = pages.Hint;

    Code = new QListWidget(this);
    Code->setObjectName(QStringLiteral("StepCode"));
    Code->setAccessibleName(QStringLiteral("Algoritmo"));
    // A string_view need not end in a null character, so the length goes along with the data.
    for (std::string_view line : AlgorithmLines)
        Code->addItem(QString::fromUtf8(line.data(), qsizetype(line.size())));
    Code->setFocusPolicy(Qt::NoFocus);
    Code->setSelectionMode(QAbstractItemView::SingleSelection);
    QFont mono(QStringLiteral("monospace"));
    mono.setStyleHint(QFont::Monospace);
    Code->setFont(mono);
    // Leaves room for every line of the algorithm without scrolling. The items and the font must
    // be set before this, as the height of row 0 is taken from them; the rows count as equally
    // tall.
    Code->setFixedHeight(Code->sizeHintForRow(0) * int(AlgorithmLines.size()) + 2 * Code->frameWidth() + 4);

    First = StepButton(this, "StepFirst", QStringLiteral("Inicio"), QStringLiteral("Inicio (tecla Inicio)"));
    Previous = StepButton(this, "StepPrevious", QStringLiteral("Anterior"), QStringLiteral("Paso anterior (←)"));
    Next = StepButton(this, "StepNext", QStringLiteral("Siguiente"), QStringLiteral("Paso siguiente (→)"));
    Last = StepButton(this, "StepLast", QStringLiteral("Final"), QStringLiteral("Último paso (tecla Fin)"));
    Play = StepButton(this, "StepPlay", QStringLiteral("Reproducir"), QStringLiteral("Reproducir o pausar (espacio)"));
    CopyTable = StepButton(this, "StepCopy", QStringLiteral("Copiar tabla"),
                           QStringLiteral("Copia la tabla para pegarla en una hoja de cálculo"));
    CopyLatex = StepButton(this, "StepCopyLatex", QStringLiteral("Copiar tabla como LaTeX"),
                           QStringLiteral("Copia la tabla como tabular de LaTeX para pegarla en un documento"));

    Speed = new QSlider(Qt::Horizontal, this);
    Speed->setObjectName(QStringLiteral("StepSpeed"));
    Speed->setAccessibleName(QStringLiteral("Velocidad"));
    Speed->setRange(1, 10);
    Speed->setValue(5);
    auto* speedLabel = new QLabel(QStringLiteral("Velocidad"), this);
    speedLabel->setBuddy(Speed);

    Speed->setMinimumWidth(120);

    auto* steppers = new QHBoxLayout;
    for (QPushButton* button : {First, Previous, Next, Last, Play})
        steppers->addWidget(button);
    auto* extras = new QHBoxLayout;
    extras->addWidget(speedLabel);
    extras->addWidget(Speed);
    extras->addStretch();
    auto* copies = new QHBoxLayout;
    copies->addStretch();
    copies->addWidget(CopyTable);
    copies->addWidget(CopyLatex);

    auto* layout = new QVBoxLayout(this);
    // Only the pages stretch, so height the user adds goes to the table.
    layout->addWidget(pages.Pages, 1);
    layout->addWidget(Code);
    layout->addLayout(steppers);
    layout->addLayout(extras);
    layout->addLayout(copies);
}

QSize TStepWindow::sizeHint() const
{
    // Measured in the style and fonts the window will show with.
    ensurePolished();
    const QSize controls = QWidget::sizeHint();
    // With the hint in sight the table's size does not matter, and the layout's own hint is
    // enough.
    if (pages.Pages->currentWidget() != Table)
        return controls;
    // The whole table of the board shown, with room for a scroll bar down the
    // side should the screen be shorter, so that it never scrolls sideways.
    const QSize table = MeasureWholeTable(*Table).Whole + QSize(Table->verticalScrollBar()->sizeHint().width(), 0);
    const QMargins margins = layout()->contentsMargins();
    // The layout's height counts the pages at their own hint, which is swapped for the whole
    // table's: 600 with pages of 200 and a table of 350 gives 750. The width is that of the
    // controls or of the table with the margins, whichever is larger.
    return {std::max(controls.width(), table.width() + margins.left() + margins.right()),
            controls.height() - pages.Pages->sizeHint().height() + table.height()};
}

void TStepWindow::ShowSearch(std::vector<TSearchStep> newSteps, int newNodeCount, bool hasEnds)
{
    // Stopped first, so that the timer does not go on playing into the new search.
    player->Stop();
    // Without both ends the steps are dropped, and the empty list alone then brings up the hint
    // and disables the buttons.
    if (!hasEnds)
        newSteps.clear();
    nodeCount = newNodeCount;
    ShowTableOrHint(pages, !newSteps.empty());
    // Must come before SetSteps, which runs ShowStep at once and selects a row of this table. The
    // steps are moved away last for the same reason: the lines above still read them.
    FillStepTable(*Table, newSteps, nodeCount);
    player->SetSteps(std::move(newSteps));
}

void TStepWindow::ShowStep()
{
    const bool any = player->Current() != nullptr;
    First->setEnabled(any && !player->AtFirstStep());
    Previous->setEnabled(any && !player->AtFirstStep());
    // With no steps AtLastStep is false, so it is the test of any that disables Next and Last.
    Next->setEnabled(any && !player->AtLastStep());
    Last->setEnabled(any && !player->AtLastStep());
    Play->setEnabled(any);
    CopyTable->setEnabled(any);
    CopyLatex->setEnabled(any);
    if (any) {
        ShowStepRow(*Table, player->CurrentIndex());
        // The list has one row for each algorithm line, in order, so the line's index serves as
        // the row.
        Code->setCurrentRow(int(AlgorithmLine(std::size_t(player->CurrentIndex()), *player->Current())));
    } else {
        Code->clearSelection();
    }
    // Sent with no steps too, so that listeners can take away what they showed for the step
    // before.
    emit StepShown();
}

// A hidden window reports no step, although the player keeps its place for the next showing.
const TSearchStep* TStepWindow::Current() const { return isVisible() ? player->Current() : nullptr; }

// Does not ask whether the window is visible, unlike Current.
bool TStepWindow::AtLastStep() const { return player->AtLastStep(); }

void TStepWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Hiding emptied the table, and with it went the selection; both come back from the steps and
    // index the player kept.
    FillStepTable(*Table, player->Steps(), nodeCount);
    if (player->Current() != nullptr)
        ShowStepRow(*Table, player->CurrentIndex());
}

void TStepWindow::hideEvent(QHideEvent* event)
{
    // Stops the timer, so no steps go by unseen; the window comes back paused.
    player->Stop();
    QWidget::hideEvent(event);
    // A hidden table is still read out by screen readers; while practising
    // it would give every answer away.
    FillStepTable(*Table, {}, nodeCount);
    // When the window is closed or hidden by the program, isVisible is already false here, so a
    // listener that asks Current gets nullptr.
    emit StepShown();
}
