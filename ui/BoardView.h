// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the board picture and reports the pointer in board pixels.
#pragma once

#include "core/BoardModel.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <vector>

// A part of the board as screen readers hear it: its words, and the board
// pixels that are it.
struct TSpokenItem {
    QString Name;
    QRect Area;
};

// Repaints only what it is told changed. Qt keeps the pointer with the view
// for a whole drag, so moves and the release outside the board still arrive,
// in board coordinates. With the keyboard focus it shows a cursor that the
// arrow keys move (Shift for longer steps), reported as pointer moves; Space
// or Enter at the cursor is reported as Activated. Screen readers find the
// spoken items as its children, and are told of the one the cursor comes to.
class TBoardView : public QWidget {
    Q_OBJECT

public:
    explicit TBoardView(const QImage& picture, QWidget* parent = nullptr);

    // The picture changed inside rect (board pixels); empty means nothing.
    void Changed(const QRect& rect);
    // Drawn over the picture on screen after it, in board pixels; the
    // picture itself is never touched. Empty for none.
    void SetOverlay(std::function<void(QPainter&)> paint);

    TPoint KeyboardCursor() const { return keyboardCursor; }

    void SetSpokenItems(std::vector<TSpokenItem> items);
    const std::vector<TSpokenItem>& SpokenItems() const { return spokenItems; }
    // The first item under the keyboard cursor, or -1.
    int CurrentSpokenItem() const { return currentItem; }
    // The board pixel under a pointer at position, in the view's coordinates.
    static TPoint BoardPoint(QPointF position);

signals:
    void Pressed(TPoint p);
    void Moved(TPoint p);
    void Released(TPoint p);
    void Activated(TPoint p);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Finds the item under the keyboard cursor and, when it is another one,
    // tells screen readers.
    void FollowCursor();

    const QImage& picture;
    std::function<void(QPainter&)> overlay;
    TPoint keyboardCursor{BoardSize / 2, BoardSize / 2};
    std::vector<TSpokenItem> spokenItems;
    int currentItem = -1;
};
