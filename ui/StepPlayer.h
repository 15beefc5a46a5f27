// SPDX-License-Identifier: GPL-3.0-or-later
// Which step of a traced search a window shows, and playing through the steps on a timer.
#pragma once

#include "core/StepTrace.h"

#include <QObject>

#include <vector>

class QTimer;

// Holds the steps it is given and the one shown; it runs no search of its
// own. Every move is clamped to the steps there are; with no steps there is
// nothing to show and nothing to play.
class TStepPlayer : public QObject {
    Q_OBJECT

public:
    explicit TStepPlayer(QObject* parent = nullptr);

    // Stops playing and starts over at step 0 of steps.
    void SetSteps(std::vector<TSearchStep> steps);
    const std::vector<TSearchStep>& Steps() const { return steps; }

    int CurrentIndex() const { return current; }
    // The step shown, or nullptr when there is none.
    const TSearchStep* Current() const;
    bool AtFirstStep() const { return current == 0; }
    bool AtLastStep() const;
    bool Playing() const;

    void Show(int step);
    void First() { Show(0); }
    void Previous() { Show(current - 1); }
    void Next() { Show(current + 1); }
    void Last() { Show(int(steps.size()) - 1); }
    // Plays on from the step shown, or from step 0 when at the last; pauses
    // when playing.
    void TogglePlay();
    void Stop();
    // From 1 (slow) to 10 (fast).
    void SetSpeed(int speed);

signals:
    // Show was called or the steps changed, even when the step stays the same.
    void StepChanged();
    void PlayingChanged(bool playing);

private:
    void PlayNext();

    std::vector<TSearchStep> steps;
    int current = 0;
    int speed = 5;
    QTimer* timer = nullptr;
};
