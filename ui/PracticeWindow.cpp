// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PracticeWindow.h"

#include "core/LabelText.h"
#include "core/StepTrace.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QPushButton* Button(QWidget* parent, const char* name, const QString& text, const QString& hint)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    return button;
}

// A cell of the row being written, no wider than a label needs, so that
// the table's columns stay as narrow as the labels in them.
class TCellEditor : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    QSize sizeHint() const override
    {
        QSize hint = QLineEdit::sizeHint();
        hint.setWidth(fontMetrics().horizontalAdvance(QStringLiteral("00 (00) *")) + fontMetrics().averageCharWidth());
        return hint;
    }
};

}  // namespace

TPracticeWindow::TPracticeWindow(const TBoardDocument& document, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , model(document.Model())
{
    setObjectName(QStringLiteral("PracticeWindow"));
    setWindowTitle(QStringLiteral("Práctica"));
    CreateControls();

    connect(NextNodeMode, &QRadioButton::toggled, this, &TPracticeWindow::Restart);
    connect(Settle, &QPushButton::clicked, this, &TPracticeWindow::SettleTyped);
    connect(NodeEntry, &QLineEdit::returnPressed, this, &TPracticeWindow::SettleTyped);
    connect(Check, &QPushButton::clicked, this, &TPracticeWindow::CheckRow);
    connect(Show, &QPushButton::clicked, this, &TPracticeWindow::ShowStep);
    connect(Repeat, &QPushButton::clicked, this, &TPracticeWindow::Restart);
    connect(NewExercise, &QPushButton::clicked, this, &TPracticeWindow::NewExerciseRequested);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
}

void TPracticeWindow::CreateControls()
{
    NextNodeMode = new QRadioButton(QStringLiteral("&Siguiente nodo"), this);
    NextNodeMode->setObjectName(QStringLiteral("PracticeNextNode"));
    NextNodeMode->setToolTip(QStringLiteral("En cada paso, elija el nodo que se fija"));
    TableMode = new QRadioButton(QStringLiteral("&Tabla completa"), this);
    TableMode->setObjectName(QStringLiteral("PracticeTable"));
    TableMode->setToolTip(QStringLiteral("En cada paso, escriba la fila de la tabla"));
    NextNodeMode->setChecked(true);
    auto* modes = new QButtonGroup(this);
    modes->addButton(NextNodeMode);
    modes->addButton(TableMode);

    Instruction = new QLabel(this);
    Instruction->setObjectName(QStringLiteral("PracticeInstruction"));
    Instruction->setWordWrap(true);

    Table = new QTableWidget(this);
    Table->setObjectName(QStringLiteral("PracticeSteps"));
    Table->setAccessibleName(QStringLiteral("Tabla de etiquetas"));
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionMode(QAbstractItemView::NoSelection);
    // Tab goes through the editors of the row being written, not the table.
    Table->setFocusPolicy(Qt::NoFocus);
    Table->setTabKeyNavigation(false);
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The explanations and the summary take room from the table as they come.
    Table->viewport()->installEventFilter(this);

    NodeEntry = new QLineEdit(this);
    NodeEntry->setObjectName(QStringLiteral("PracticeNodeEntry"));
    NodeEntry->setMaxLength(2);
    NodeEntry->setMaximumWidth(60);
    NodeLabel = new QLabel(QStringLiteral("&Nodo:"), this);
    NodeLabel->setBuddy(NodeEntry);
    NodeEntry->setAccessibleName(QStringLiteral("Nodo que se fija"));
    NodeEntry->installEventFilter(this);
    Settle = Button(this, "PracticeSettle", QStringLiteral("&Fijar"), QStringLiteral("Fija el nodo escrito (Intro)"));
    Check = Button(this, "PracticeCheck", QStringLiteral("&Comprobar"),
                   QStringLiteral("Comprueba la fila escrita (Intro)"));
    Show = Button(
        this, "PracticeShow", QStringLiteral("&Mostrar"),
        QStringLiteral("Muestra el paso, tras %1 intentos fallidos").arg(TPracticeSession::TriesBeforeShowing));

    Feedback = new QLabel(this);
    Feedback->setObjectName(QStringLiteral("PracticeFeedback"));
    Feedback->setWordWrap(true);
    Feedback->setFrameShape(QFrame::StyledPanel);
    Feedback->setMinimumHeight(3 * fontMetrics().lineSpacing());
    Feedback->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Feedback->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Feedback->setAccessibleDescription(QStringLiteral("Respuesta"));

    Result = new QLabel(this);
    Result->setObjectName(QStringLiteral("PracticeResult"));
    Result->setWordWrap(true);
    Result->setAccessibleDescription(QStringLiteral("Resultado"));
    Repeat = Button(this, "PracticeRepeat", QStringLiteral("&Repetir"),
                    QStringLiteral("Empieza de nuevo el mismo ejercicio"));
    NewExercise = Button(this, "PracticeNewExercise", QStringLiteral("Nuevo &ejercicio"),
                         QStringLiteral("Abre otro tablero para practicar"));

    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(NextNodeMode);
    modeRow->addWidget(TableMode);
    modeRow->addStretch();
    auto* answerRow = new QHBoxLayout;
    answerRow->addWidget(NodeLabel);
    answerRow->addWidget(NodeEntry);
    answerRow->addWidget(Settle);
    answerRow->addWidget(Check);
    answerRow->addStretch();
    answerRow->addWidget(Show);
    auto* endRow = new QHBoxLayout;
    endRow->addStretch();
    endRow->addWidget(Repeat);
    endRow->addWidget(NewExercise);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(modeRow);
    layout->addWidget(Instruction);
    layout->addWidget(Table, 1);
    layout->addLayout(answerRow);
    layout->addWidget(Feedback);
    layout->addWidget(Result);
    layout->addLayout(endRow);
}

QSize TPracticeWindow::sizeHint() const
{
    const QSize controls = QWidget::sizeHint();
    const QMargins margins = layout()->contentsMargins();
    return {std::max(controls.width(), wholeTable.width() + margins.left() + margins.right()),
            controls.height() - Table->sizeHint().height() + wholeTable.height()};
}

void TPracticeWindow::FitColumns()
{
    // Measured in the style and fonts the window will show with.
    ensurePolished();
    // Each column as wide as the widest label of the board's search and an
    // editor of the row being written, so that the columns keep their width
    // as the rows come in and a window opened for them never scrolls
    // sideways.
    QFont bold = Table->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    int widest = TCellEditor().sizeHint().width();
    if (model.StartNode != NoNode) {
        for (const TSearchStep& step : TraceSearch(model.Weights, model.StartNode, model.NodeCount)) {
            for (int k = 1; k <= model.NodeCount; ++k)
                widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(LabelText(step.Labels[k]))));
        }
    }
    // The margins a cell's text is drawn in, and the grid line.
    const int textMargin = Table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Table) + 1;
    const int column = widest + 2 * textMargin + 1;
    QHeaderView& across = *Table->horizontalHeader();
    int width = 0;
    for (int k = 0; k < Table->columnCount(); ++k) {
        Table->setColumnWidth(k, std::max(column, across.sectionSizeHint(k)));
        width += Table->columnWidth(k);
    }
    // The row headers as wide as the last step's, from the start.
    QHeaderView& down = *Table->verticalHeader();
    const int steps = std::max(int(model.NodeCount), 1);
    down.setMinimumWidth(down.fontMetrics().horizontalAdvance(QStringLiteral("Paso %1").arg(steps - 1))
                         + 2 * down.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &down) + 2);
    const int frame = 2 * Table->frameWidth();
    // Room for a scroll bar down the side, which the rows need on a short screen.
    wholeTable = {down.minimumWidth() + width + frame + Table->verticalScrollBar()->sizeHint().width(),
                  across.sizeHint().height() + steps * down.defaultSectionSize() + frame};
}

void TPracticeWindow::Restart()
{
    CloseRowEditors();
    const TPracticeMode mode = NextNodeMode->isChecked() ? TPracticeMode::NextNode : TPracticeMode::WholeRow;
    session.emplace(model.Weights, model.StartNode, model.EndNode, model.NodeCount, mode);
    const int n = model.NodeCount;
    Table->clear();
    Table->setRowCount(0);
    Table->setColumnCount(n + 1);
    QStringList columns{QStringLiteral("Fijado")};
    for (int k = 1; k <= n; ++k)
        columns << QString::number(k);
    Table->setHorizontalHeaderLabels(columns);
    FitColumns();
    ShowSession();
    emit MarksChanged();
}

void TPracticeWindow::ShowSession()
{
    const int taken = session->StepsTaken();
    const int rowsTaken = Table->rowCount() - (RowEditors.empty() ? 0 : 1);
    if (taken > rowsTaken) {
        CloseRowEditors();
        for (int step = rowsTaken; step < taken; ++step)
            AddTakenRow(step);
        NodeEntry->clear();
    }
    const QString feedback = QString::fromStdString(session->Feedback());
    Feedback->setText(feedback);
    // The label tells its change, but screen readers speak what changes on
    // the focus: the answer field, which keeps it, and "Comprobar", which a
    // click gives it, carry the explanation.
    NodeEntry->setAccessibleDescription(feedback);
    Check->setAccessibleDescription(feedback);
    Instruction->setText(QString::fromStdString(session->Instruction()));
    Result->setText(QString::fromStdString(session->Summary()));

    const bool practising = session->Practising();
    const bool byNode = session->Mode() == TPracticeMode::NextNode;
    for (QWidget* control : std::initializer_list<QWidget*>{NodeLabel, NodeEntry, Settle})
        control->setVisible(byNode);
    Check->setVisible(!byNode);
    NodeEntry->setEnabled(practising);
    Settle->setEnabled(practising);
    Check->setEnabled(practising);
    Show->setEnabled(session->CanShow());
    if (practising && !byNode && RowEditors.empty())
        OpenRowEditors();
    // The next answer is typed where the last one was, whatever was clicked.
    if (practising && byNode && isVisible())
        NodeEntry->setFocus();
    // In a row, the cell that keeps the focus after an answer, or takes it in
    // the next row, tells the whole explanation, as the answer field does.
    for (QLineEdit* editor : RowEditors)
        if (editor->hasFocus())
            editor->setAccessibleDescription(feedback);
    if (taken > rowsTaken)
        emit MarksChanged();
    // After the explanation or the summary has taken its room.
    QMetaObject::invokeMethod(this, &TPracticeWindow::KeepLastRowInSight, Qt::QueuedConnection);
}

void TPracticeWindow::AddTakenRow(int step)
{
    const TSearchStep& taken = session->TakenStep(step);
    Table->setRowCount(step + 1);
    Table->setVerticalHeaderItem(step, new QTableWidgetItem(QStringLiteral("Paso %1").arg(step)));
    Table->setItem(step, 0, new QTableWidgetItem(QString::number(taken.Settled)));
    QFont settledFont = Table->font();
    settledFont.setBold(true);
    for (int k = 1; k <= model.NodeCount; ++k) {
        auto* cell = new QTableWidgetItem(QString::fromStdString(LabelText(taken.Labels[k])));
        if (taken.Labels[k].Settled)
            cell->setFont(settledFont);
        Table->setItem(step, k, cell);
    }
    Table->scrollToItem(Table->item(step, 0));
}

void TPracticeWindow::OpenRowEditors()
{
    const int step = session->StepsTaken();
    const std::vector<std::string> cells = session->RowToWrite();
    Table->setRowCount(step + 1);
    Table->setVerticalHeaderItem(step, new QTableWidgetItem(QStringLiteral("Paso %1").arg(step)));
    QWidget* previous = Show;
    for (int column = 0; column < int(cells.size()); ++column) {
        auto* editor = new TCellEditor(QString::fromStdString(cells[std::size_t(column)]), Table);
        editor->setObjectName(QStringLiteral("PracticeCell%1").arg(column));
        editor->setAccessibleName(column == 0 ? QStringLiteral("Paso %1: nodo que se fija").arg(step)
                                              : QStringLiteral("Paso %1: etiqueta del nodo %2").arg(step).arg(column));
        editor->installEventFilter(this);
        connect(editor, &QLineEdit::returnPressed, this, &TPracticeWindow::CheckRow);
        // The cell under the editor tells screen readers what is written in
        // it, and after "Comprobar" whether it is right.
        auto* cell = new QTableWidgetItem;
        const auto name = [cell](const QString& text) {
            cell->setData(Qt::AccessibleTextRole, text.isEmpty() ? QStringLiteral("vacía") : text);
        };
        name(editor->text());
        connect(editor, &QLineEdit::textChanged, editor, name);
        Table->setItem(step, column, cell);
        Table->setCellWidget(step, column, editor);
        QWidget::setTabOrder(previous, editor);
        previous = editor;
        RowEditors.push_back(editor);
    }
    Table->scrollTo(Table->model()->index(step, 0));
    if (isVisible())
        RowEditors.front()->setFocus();
}

void TPracticeWindow::KeepLastRowInSight()
{
    // The row being written, with its verdicts, or the last step taken; the
    // columns in sight stay.
    const int row = Table->rowCount() - 1;
    if (row >= 0)
        Table->scrollTo(Table->model()->index(row, std::max(Table->columnAt(0), 0)));
}

void TPracticeWindow::CloseRowEditors()
{
    if (RowEditors.empty())
        return;
    const int row = Table->rowCount() - 1;
    for (int column = 0; column < int(RowEditors.size()); ++column)
        Table->removeCellWidget(row, column);
    RowEditors.clear();
}

std::optional<TStepMarks> TPracticeWindow::Marks() const
{
    const std::optional<TPracticeMarks> marks = isVisible() && session ? session->Marks() : std::nullopt;
    if (!marks)
        return std::nullopt;
    TStepMarks shown{marks->Step, {}};
    shown.Route.Count = std::int32_t(marks->Route.size());
    for (std::size_t i = 0; i < marks->Route.size(); ++i)
        shown.Route.Nodes[i + 1] = std::uint8_t(marks->Route[i]);
    return shown;
}

void TPracticeWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!RowEditors.empty())
        RowEditors.front()->setFocus();
    else
        NodeEntry->setFocus();
    emit MarksChanged();
}

void TPracticeWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    emit MarksChanged();
}

bool TPracticeWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Undo and redo are the board's here, as in the main window: the answer
    // fields do not keep those keys for their own typing.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)
            || key->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y))
            return true;
    }
    // Once the table has taken its new size in, which it does after this.
    if (watched == Table->viewport() && event->type() == QEvent::Resize)
        QMetaObject::invokeMethod(this, &TPracticeWindow::KeepLastRowInSight, Qt::QueuedConnection);
    if (event->type() == QEvent::FocusIn) {
        for (int column = 0; column < int(RowEditors.size()); ++column) {
            if (RowEditors[std::size_t(column)] == watched)
                Table->scrollTo(Table->model()->index(Table->rowCount() - 1, column));
        }
    }
    return QWidget::eventFilter(watched, event);
}
