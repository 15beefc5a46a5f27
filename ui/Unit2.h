// The weight dialog: asks for the weight of a link that has just been drawn.
#pragma once

#include <QDialog>

#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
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

// Opens with the proposed weight selected and can only be left through
// "Aceptar", with a whole number from 0 to 9999 in the field. The accepted
// weight is written into the linkWeight given at construction.
class TForm2 : public QDialog {
    Q_OBJECT

public:
    TForm2(std::int32_t& linkWeight, QWidget* parent = nullptr);

    // Shown, selected, every time the dialog opens.
    std::int32_t ProposedWeight = 1;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

public slots:
    void accept() override;
    void reject() override;

private:
    std::optional<std::int32_t> EnteredWeight() const;

    std::int32_t& linkWeight;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    TUpDown* UpDown1 = nullptr;
    QPushButton* Button1 = nullptr;
};
