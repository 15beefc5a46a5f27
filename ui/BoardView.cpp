#include "BoardView.h"

#include <QMouseEvent>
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

void TBoardView::SetOverlay(std::function<void(QPainter&)> paint)
{
    overlay = std::move(paint);
    update();
}

void TBoardView::paintEvent(QPaintEvent*)
{
    // Qt clips to the changed area. Drawing the whole picture unsmoothed
    // keeps every board pixel on the same screen pixels at any device pixel
    // ratio, fractional ones included, however small the repaint.
    QPainter painter(this);
    painter.drawImage(rect(), picture);
    if (overlay)
        overlay(painter);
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
