// SPDX-License-Identifier: GPL-3.0-or-later
// The practice window: the student takes the route search step by step and is told each mistake.
#pragma once

#include "board/BoardDocument.h"
#include "board/StepMarks.h"
#include "core/BoardModel.h"
#include "core/PracticeSession.h"

#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

// Shows a practice session on the board it is given: the session checks,
// tells and scores every answer; the window passes the answers on and shows
// what the session says. Either the student names the node each step
// settles (by a click on the board or its number), or writes each step's
// row of the labelling table. Beside the main window, never modal.
class TPracticeWindow : public QWidget {
    Q_OBJECT

public:
    explicit TPracticeWindow(const TBoardDocument& document, QWidget* parent = nullptr);

    // The exercise from the start, on the board as it is now.
    void Restart();
    // A click, or Space or Enter, at p on the board: with "Siguiente nodo",
    // the node there is the answer.
    void BoardClicked(TPoint p);
    // The board's marks for the steps taken: nullopt before the first, and
    // while the window is hidden.
    std::optional<TStepMarks> Marks() const;

    QRadioButton* NextNodeMode = nullptr;
    QRadioButton* TableMode = nullptr;
    QLabel* Instruction = nullptr;
    QTableWidget* Table = nullptr;
    QLineEdit* NodeEntry = nullptr;
    QPushButton* Settle = nullptr;
    QPushButton* Check = nullptr;
    QPushButton* Show = nullptr;
    QLabel* Feedback = nullptr;
    QLabel* Result = nullptr;
    QPushButton* Repeat = nullptr;
    QPushButton* NewExercise = nullptr;

    // The editors of the row being written: the node settled, then the
    // label of each node; empty but with "Tabla completa".
    std::vector<QLineEdit*> RowEditors;

    // Large enough for the whole table of the board practised on.
    QSize sizeHint() const override;

signals:
    // The steps taken changed, or the window was shown or hidden.
    void MarksChanged();
    // "Nuevo ejercicio": the student asks for another board.
    void NewExerciseRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Keeps the editor that takes the focus in sight in the table.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    // The columns' widths for the board's labels, and the table's whole size.
    void FitColumns();
    // After an answer: the steps taken, the feedback, the instruction, the
    // editors and the result, as the session has them.
    void ShowSession();
    void AddTakenRow(int step);
    void OpenRowEditors();
    void CloseRowEditors();
    void KeepLastRowInSight();

    // Answers (PracticeAnswers.cpp).
    void SettleTyped();
    void CheckRow();
    void ShowStep();
    void ShowVerdicts();

    const TBoardModel& model;
    QLabel* NodeLabel = nullptr;
    std::optional<TPracticeSession> session;  // made by Restart
    QSize wholeTable{0, 0};
};
