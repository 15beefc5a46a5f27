// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own title bar for its fixed-size windows, used where Qt would
// draw the frame itself: under Wayland compositors that leave frames to their
// clients (Weston, GNOME), Qt 6.4's frame offers to maximise whatever the
// window asks, and nothing public lets a window change that frame.
#pragma once

#include <QWidget>

class TTitleBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int Height = 30;

    // Icon, caption, minimise (when the window asks for it) and close.
    explicit TTitleBar(QWidget& window);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // Keeps the window's own context menu off its title bar.
    void contextMenuEvent(QContextMenuEvent* event) override;
};

// Where Qt would draw the frame, makes the window frameless and puts a title
// bar on top, moving its controls down by the bar's height. For windows whose
// controls sit at fixed places: call once they are in place and before the
// window is first shown. A second call changes nothing.
void UseOwnTitleBarWhereNeeded(QWidget& window);
