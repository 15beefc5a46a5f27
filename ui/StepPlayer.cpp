// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/StepPlayer.h"

#include "core/StepTexts.h"

#include <QTimer>

#include <algorithm>

// Keeps the steps of a traced search and the index of the one shown. A move by hand or by the
// timer goes through Show, which settles the index and emits StepChanged. Whether it is playing is
// read from the timer itself, so no second flag has to agree with it.
TStepPlayer::TStepPlayer(QObject* parent)
    : QObject(parent)
    , timer(new QTimer(this))
{
    connect(timer, &QTimer::timeout, this, &TStepPlayer::PlayNext);
}

void TStepPlayer::SetSteps(std::vector<TSearchStep> newSteps)
{
    Stop();
    steps = std::move(newSteps);
    current = 0;
    Show(0);
}

const TSearchStep* TStepPlayer::Current() const { return steps.empty() ? nullptr : &steps[std::size_t(current)]; }

bool TStepPlayer::AtLastStep() const { return !steps.empty() && current == int(steps.size()) - 1; }

bool TStepPlayer::Playing() const { return timer->isActive(); }

void TStepPlayer::Show(int step)
{
    // Of 3 steps, Show(5) gives 2 and Show(-1) gives 0. With none, the inner max keeps the upper
    // bound at 0, since std::clamp needs it no lower than the lower one.
    current = std::clamp(step, 0, std::max(int(steps.size()) - 1, 0));
    emit StepChanged();
}

void TStepPlayer::TogglePlay()
{
    if (Playing()) {
        Stop();
        return;
    }
    if (steps.empty())
        return;
    if (AtLastStep())
        Show(0);
    timer->start(PlayInterval(speed));
    emit PlayingChanged(true);
}

void TStepPlayer::Stop()
{
    if (!Playing())
        return;
    timer->stop();
    emit PlayingChanged(false);
}

void TStepPlayer::SetSpeed(int newSpeed)
{
    speed = newSpeed;
    timer->setInterval(PlayInterval(speed));
}

void TStepPlayer::PlayNext()
{
    Next();
    if (AtLastStep())
        Stop();
}
