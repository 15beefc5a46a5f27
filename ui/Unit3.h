// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: title, version, credit line and the program's credits.
#pragma once

#include "ui/FixedDialog.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

// Left through "Aceptar", Escape or its close button.
class TForm3 : public TFixedDialog {
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);

private:
    QPushButton* SpeedButton1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
};
