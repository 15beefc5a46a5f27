// SPDX-License-Identifier: GPL-3.0-or-later
// The windows beside the board: the steps, the practice and the projector view, one at a time.
#pragma once

#include "board/BoardDocument.h"
#include "core/BoardModel.h"

#include <QList>
#include <QObject>

class QAction;
class QWidget;
class TBoardView;
class TPracticeWindow;
class TPresentationWindow;
class TStepWindow;

// Makes each window when it is first asked for and places it beside the main
// window. The steps give the practice's answers away, so the practice is never
// open with the step window or the projector view. Each shows the search on
// the document as it is, anew after every change of its story, and marks the
// board view over the picture.
class TSideWindows : public QObject {
    Q_OBJECT

public:
    TSideWindows(const TBoardDocument& document, QWidget& main, TBoardView& view);

    void ShowSteps();
    void ShowPractice();
    // Full screen on the screen the main window is on, the one facing the class.
    void ShowPresentation();

    // Keys of the main window that work from the practice window too.
    void SharePracticeKeys(QList<QAction*> keys) { practiceKeys = std::move(keys); }

    // While the practice window is open, a press on the board is its answer:
    // whether the press at p was taken so.
    bool TakePress(TPoint p);
    // Whether the step window shows a step: printing adds its table then.
    bool ShowsSteps() const;

    // Made on first use; nullptr before.
    TStepWindow* StepWindow() const { return stepWindow; }
    TPracticeWindow* PracticeWindow() const { return practiceWindow; }
    TPresentationWindow* PresentationWindow() const { return presentationWindow; }

signals:
    // "Nuevo ejercicio" in the practice window.
    void NewExerciseRequested();

private:
    bool Practising() const;
    // The search and any practice from the start, on the board as it is now.
    void Restart();
    void ShowSearchIn(TStepWindow* steps, TPresentationWindow* presentation);
    void ShowStepMarks();
    void ShowPracticeMarks();

    const TBoardDocument& document;
    QWidget& main;
    TBoardView& view;
    TStepWindow* stepWindow = nullptr;
    TPracticeWindow* practiceWindow = nullptr;
    TPresentationWindow* presentationWindow = nullptr;
    QList<QAction*> practiceKeys;
    // The route the steps end with, marked at their last step.
    TPathRec stepRoute;
};
