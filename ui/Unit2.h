// SPDX-License-Identifier: GPL-3.0-or-later
// The weight dialog: asks for the weight of a link that has just been drawn.
#pragma once

#include "ui/FixedDialog.h"

#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class TUpDown;

// Opens with the proposed weight selected. "Aceptar" takes only a whole number
// from 0 to 9999; Escape or closing cancel, leaving the weight alone. The accepted
// weight is written into the linkWeight given at construction.
class TForm2 : public TFixedDialog {
    Q_OBJECT

public:
    TForm2(std::int32_t& linkWeight, QWidget* parent = nullptr);

    // Shown, selected, every time the dialog opens.
    std::int32_t ProposedWeight = 1;

protected:
    void showEvent(QShowEvent* event) override;

public slots:
    void accept() override;

private:
    std::optional<std::int32_t> EnteredWeight() const;

    std::int32_t& linkWeight;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    TUpDown* UpDown1 = nullptr;
    QPushButton* Button1 = nullptr;
};
