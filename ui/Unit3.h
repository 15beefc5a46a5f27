// The About box: title, version, credit line and the program's credits.
#pragma once

#include "AcceptOnlyDialog.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

// Left only through "Aceptar".
class TForm3 : public TAcceptOnlyDialog {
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
