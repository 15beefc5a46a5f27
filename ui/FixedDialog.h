// SPDX-License-Identifier: GPL-3.0-or-later
// A fixed-size dialog in the program's font, left by its own button, Escape or its close button.
#pragma once

#include <QDialog>

class TFixedDialog : public QDialog {
    Q_OBJECT

public:
    TFixedDialog(const QString& objectName, const QString& title, QSize clientSize, QWidget* parent);

    // The first showing finds the subclass's controls in place for a title
    // bar of the program's own, where one is needed.
    void setVisible(bool visible) override;
};
