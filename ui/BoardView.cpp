#include "BoardView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

TPoint BoardPoint(const QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    return {p.x(), p.y()};
}

}  // namespace

TBoardView::TBoardView(const QImage& picture, QWidget* parent)
    : QWidget(parent)
    , picture(picture)
{
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TBoardView::Changed(const QRect& rect)
{
    if (!rect.isEmpty())
        update(rect);
}

void TBoardView::paintEvent(QPaintEvent* event)
{
    // No smoothing: at any device pixel ratio each board pixel stays sharp.
    QPainter painter(this);
    const QRect area = event->rect();
    painter.drawImage(area, picture, area);
}

void TBoardView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit Pressed(BoardPoint(event));
}

void TBoardView::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        emit Moved(BoardPoint(event));
}

void TBoardView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit Released(BoardPoint(event));
}
