// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cursors.h"

#include <QPixmap>

TCursorTable::TCursorTable()
    : cursors{QCursor(Qt::ArrowCursor), QCursor(QPixmap(QStringLiteral(":/CURPRE")), 15, 15),
              QCursor(QPixmap(QStringLiteral(":/CURCIR")), 15, 16),
              QCursor(QPixmap(QStringLiteral(":/CURPEN")), 10, 23)}
{
}
