// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BoardView.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Arrow-key steps of the keyboard cursor, in board pixels.
constexpr int CursorStep = 1;
constexpr int CursorLongStep = 10;
constexpr int CursorArm = 6;

}  // namespace

TBoardView::TBoardView(const QImage& picture, QWidget* parent)
    : QWidget(parent)
    , picture(picture)
{
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void TBoardView::Changed(const QRect& rect)
{
    if (!rect.isEmpty())
        update(rect);
}

void TBoardView::SetOverlay(std::function<void(QPainter&)> paint)
{
    overlay = std::move(paint);
    update();
}

TPoint TBoardView::BoardPoint(QPointF position)
{
    // The board pixel the pointer is over, which at a fractional device
    // pixel ratio is not the nearest whole position.
    return {int(std::floor(position.x())), int(std::floor(position.y()))};
}

void TBoardView::paintEvent(QPaintEvent*)
{
    // Qt clips to the changed area; drawing the whole picture keeps every
    // board pixel on the same screen pixels however small the repaint. At a
    // whole device pixel ratio each board pixel becomes a crisp square; at a
    // fractional one, nearest-neighbour would make equal lines 1 and 2
    // screen pixels wide, so the picture is smoothed instead.
    QPainter painter(this);
    const qreal ratio = painter.deviceTransform().m11();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, ratio != std::floor(ratio));
    painter.drawImage(rect(), picture);
    if (overlay)
        overlay(painter);
    if (hasFocus()) {
        // Black and white together show on any part of the board.
        painter.setPen(QPen(Qt::white, 3));
        painter.drawLine(keyboardCursor.X - CursorArm, keyboardCursor.Y, keyboardCursor.X + CursorArm,
                         keyboardCursor.Y);
        painter.drawLine(keyboardCursor.X, keyboardCursor.Y - CursorArm, keyboardCursor.X,
                         keyboardCursor.Y + CursorArm);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(keyboardCursor.X - CursorArm, keyboardCursor.Y, keyboardCursor.X + CursorArm,
                         keyboardCursor.Y);
        painter.drawLine(keyboardCursor.X, keyboardCursor.Y - CursorArm, keyboardCursor.X,
                         keyboardCursor.Y + CursorArm);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void TBoardView::keyPressEvent(QKeyEvent* event)
{
    const int step = event->modifiers() & Qt::ShiftModifier ? CursorLongStep : CursorStep;
    TPoint to = keyboardCursor;
    switch (event->key()) {
    case Qt::Key_Left:
        to.X -= step;
        break;
    case Qt::Key_Right:
        to.X += step;
        break;
    case Qt::Key_Up:
        to.Y -= step;
        break;
    case Qt::Key_Down:
        to.Y += step;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            emit Activated(keyboardCursor);
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    keyboardCursor = {std::clamp(to.X, 0, BoardSize - 1), std::clamp(to.Y, 0, BoardSize - 1)};
    update();
    emit Moved(keyboardCursor);
    FollowCursor();
}

void TBoardView::SetSpokenItems(std::vector<TSpokenItem> items)
{
    spokenItems = std::move(items);
    // A node placed at the cursor, or one whose words changed, is told anew.
    currentItem = -1;
    FollowCursor();
}

void TBoardView::FollowCursor()
{
    const auto under = std::find_if(spokenItems.cbegin(), spokenItems.cend(), [this](const TSpokenItem& item) {
        return item.Area.contains(keyboardCursor.X, keyboardCursor.Y);
    });
    const int now = under == spokenItems.cend() ? -1 : int(under - spokenItems.cbegin());
    if (now == currentItem)
        return;
    currentItem = now;
    if (now >= 0 && hasFocus()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(now);
        QAccessible::updateAccessibility(&event);
    }
}

void TBoardView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void TBoardView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void TBoardView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit Pressed(BoardPoint(event->position()));
}

void TBoardView::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        emit Moved(BoardPoint(event->position()));
}

void TBoardView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit Released(BoardPoint(event->position()));
}
