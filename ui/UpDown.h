// SPDX-License-Identifier: GPL-3.0-or-later
// Up/down arrows that step a number typed in a line edit.
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// Up/down arrows that step the number in a buddy line edit, also on the
// buddy's Up and Down keys. Not a tab stop: the buddy keeps the focus.
class TUpDown : public QWidget {
    Q_OBJECT

public:
    TUpDown(QLineEdit* buddy, int minimum, int maximum, QWidget* parent = nullptr);

    void Step(int delta);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLineEdit* buddy;
    int minimum;
    int maximum;
    QToolButton* upButton = nullptr;
    QToolButton* downButton = nullptr;
};
