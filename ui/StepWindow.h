// SPDX-License-Identifier: GPL-3.0-or-later
// The step window: the route search followed step by step as a labelling table.
#pragma once

#include "core/StepTrace.h"
#include "ui/StepTable.h"

#include <QWidget>

#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QSlider;
class QTableWidget;
class TStepPlayer;

// Shows the steps it is given and which of them is current; it runs no search
// of its own. Beside the main window, never modal.
class TStepWindow : public QWidget {
    Q_OBJECT

public:
    explicit TStepWindow(QWidget* parent = nullptr);

    // Starts over at step 0 with the steps of a search over nodeCount nodes;
    // when the board has no start or no end, shows a hint instead.
    void ShowSearch(std::vector<TSearchStep> steps, int nodeCount, bool hasEnds);

    // The step shown, or nullptr when there is none.
    const TSearchStep* Current() const;
    bool AtLastStep() const;

    QTableWidget* Table = nullptr;
    QListWidget* Code = nullptr;
    QLabel* Hint = nullptr;
    QPushButton* First = nullptr;
    QPushButton* Previous = nullptr;
    QPushButton* Next = nullptr;
    QPushButton* Last = nullptr;
    QPushButton* Play = nullptr;
    QSlider* Speed = nullptr;
    QPushButton* CopyTable = nullptr;
    QPushButton* CopyLatex = nullptr;

    // Large enough for the whole table of the board shown.
    QSize sizeHint() const override;

signals:
    // The current step or the steps changed, or the window was hidden.
    void StepShown();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void CreateControls();
    // The buttons, the table's row and the algorithm's line for the step shown.
    void ShowStep();

    TStepPlayer* player = nullptr;
    int nodeCount = 0;
    TStepPages pages;
};
