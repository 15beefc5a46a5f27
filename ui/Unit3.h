// The About box: title, version, credit line and the program's credits.
#pragma once

#include <QDialog>

// Left only through "Aceptar".
class TForm3 : public QDialog {
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;

public slots:
    void reject() override;
};
