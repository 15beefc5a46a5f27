// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Cursors.h"

#include "board/ResourceImage.h"

#include <QPixmap>

namespace {

// Loads the pointer pictures from embedded PNG resources and matches each tool mode to one of
// them.
QPixmap Picture(const char* resource)
{
    return QPixmap::fromImage(ReadResourceImage(QString::fromLatin1(resource), "PNG"));
}

}  // namespace

// The order follows TCursorSlot, whose values index the array: crDrawLink is 3, so CURPEN comes
// fourth, with its hot spot at (10, 23).
TCursorTable::TCursorTable()
    : cursors{QCursor(Qt::ArrowCursor), QCursor(Picture(":/CURPRE"), 15, 15), QCursor(Picture(":/CURCIR"), 15, 16),
              QCursor(Picture(":/CURPEN"), 10, 23)}
{
}

TCursorSlot CursorFor(TToolMode tool)
{
    switch (tool) {
    case tlInsertNode:
        return crPlaceNode;
    case tlConnect:
        return crDrawLink;
    case tlPickStart:
    case tlPickEnd:
        return crPickNode;
    default:
        return crArrow;
    }
}
