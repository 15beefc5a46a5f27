// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/UpDown.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

// Steps a number that is kept only as text in the buddy line edit, so there is no second value to
// hold in step with it. Arrow clicks and the buddy's Up and Down keys, caught by an event filter,
// both end in Step. The limits apply only there, not to typed text. The buddy must not be null.
TUpDown::TUpDown(QLineEdit* buddy, int minimum, int maximum, QWidget* parent)
    : QWidget(parent)
    , buddy(buddy)
    , minimum(minimum)
    , maximum(maximum)
{
    auto makeArrow = [this](Qt::ArrowType arrow, const QString& name, int delta) {
        auto* button = new QToolButton(this);
        button->setObjectName(name);
        button->setArrowType(arrow);
        // Holding an arrow down repeats clicked, and so Step.
        button->setAutoRepeat(true);
        // Clicking the arrows must not pull the focus out of the buddy.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, [this, delta] { Step(delta); });
        return button;
    };
    upButton = makeArrow(Qt::UpArrow, QStringLiteral("UpButton"), +1);
    upButton->setAccessibleName(QStringLiteral("Aumentar"));
    downButton = makeArrow(Qt::DownArrow, QStringLiteral("DownButton"), -1);
    downButton->setAccessibleName(QStringLiteral("Disminuir"));
    buddy->installEventFilter(this);
}

void TUpDown::Step(int delta)
{
    // An empty or unreadable field counts as 0, so the first step up gives the minimum.
    bool ok = false;
    int value = buddy->text().toInt(&ok);
    if (!ok)
        value = 0;
    // With limits 1 and 9999, stepping down from 1 gives 0, clamped back to 1.
    buddy->setText(QString::number(std::clamp(value + delta, minimum, maximum)));
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == buddy && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keypad arrows carry KeypadModifier. Combinations such as Shift+Up pass on to the line
        // edit.
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            if (key->key() == Qt::Key_Up) {
                Step(+1);
                return true;
            }
            if (key->key() == Qt::Key_Down) {
                Step(-1);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TUpDown::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int half = height() / 2;
    upButton->setGeometry(0, 0, width(), half);
    // The lower arrow takes the odd pixel: height 25 splits into 12 and 13.
    downButton->setGeometry(0, half, width(), height() - half);
}
