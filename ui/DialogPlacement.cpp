// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DialogPlacement.h"

#include <QMargins>
#include <QWidget>

namespace {

// Centres a dialog over the main window by comparing outer frames, borders and title bar included,
// not client areas.
QMargins FrameMargins(const QWidget& window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

}  // namespace

void CenterOver(QWidget& dialog, const QWidget& main)
{
    QMargins frame = FrameMargins(dialog);
    if (frame.isNull())
        frame = FrameMargins(main);
    const QRect outer = main.frameGeometry();
    const QSize size = dialog.size().grownBy(frame);
    // For a top-level window move() places the frame's corner. With main's frame at 100 and 800
    // wide, a dialog framed to 300 lands at 100 + 500 / 2 = 350.
    dialog.move(outer.left() + (outer.width() - size.width()) / 2, outer.top() + (outer.height() - size.height()) / 2);
}
