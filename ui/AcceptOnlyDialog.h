// A fixed-size dialog that can be left only by accepting it.
#pragma once

#include <QDialog>

// No close button, and closing or Escape do nothing: the dialog's own
// accepting button is the only way out.
class TAcceptOnlyDialog : public QDialog {
    Q_OBJECT

public:
    TAcceptOnlyDialog(const QString& objectName, const QString& title, QSize clientSize, QWidget* parent);

protected:
    void closeEvent(QCloseEvent* event) override;

public slots:
    void reject() override;
};
