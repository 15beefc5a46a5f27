// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology is told the main window and its tools are.
#pragma once

#include <QToolButton>

// One of the exclusive tools: screen readers hear it as the radio button it
// behaves as.
class TToolRadioButton : public QToolButton {
    Q_OBJECT

public:
    using QToolButton::QToolButton;
};

// From now on screen readers hear the main window as a window (a frame, in
// AT-SPI's words) rather than a bare panel, the tools as radio buttons, the
// board as a canvas of its spoken items, and the boxes and lines between
// controls as panes and separators rather than windows. Idempotent.
void InstallAccessibleRoles();
