// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit2.h"

#include "board/Fonts.h"
#include "core/BoardModel.h"
#include "ui/UpDown.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QShowEvent>

#include <algorithm>

namespace {

// Asks for a whole-number weight and writes it through a reference kept since construction, so the
// integer behind it must outlive the dialog. Typed, pasted and stepped values all meet as text in
// one line edit. EnteredWeight alone judges that text, both for enabling the button and for
// accepting. This digit count is written again in the validator's pattern, so the two must change
// together.
constexpr int MaxDigits = 4;

}  // namespace

TForm2::TForm2(std::int32_t& linkWeight, QWidget* parent)
    : TFixedDialog(QStringLiteral("Form2"), QStringLiteral("Ingrese PESO"), QSize(241, 98), parent)
    , linkWeight(linkWeight)
{

    Label1 = new QLabel(QStringLiteral("Peso = "), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(SansFont(10));
    Label1->setGeometry(53, 19, 45, 16);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFont(SansFont(10, true));
    Edit1->setGeometry(100, 16, 55, 24);
    Edit1->setMaxLength(MaxDigits);
    Edit1->setAccessibleName(QStringLiteral("Peso del enlace"));
    // Also filters pasted and dropped text: anything but digits is refused whole.
    Edit1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), Edit1));
    Label1->setBuddy(Edit1);

    UpDown1 = new TUpDown(Edit1, 1, MaxWeight, this);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setAccessibleName(QStringLiteral("Cambiar el peso"));
    UpDown1->setGeometry(155, 16, 16, 24);

    Button1 = new QPushButton(QStringLiteral("&Aceptar"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFont(SansFont(10));
    Button1->setGeometry(70, 51, 100, 27);
    Button1->setDefault(true);

    // Connected before the first setText below, so that the button's state is already set by that
    // text.
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Button1->setEnabled(EnteredWeight().has_value()); });
    connect(Button1, &QPushButton::clicked, this, &TForm2::accept);
    Edit1->setText(QStringLiteral("1"));
}

std::optional<std::int32_t> TForm2::EnteredWeight() const
{
    bool isNumber = false;
    // An empty field fails the conversion, so isNumber is what tells it from a typed 0.
    const int value = Edit1->text().toInt(&isNumber);
    if (!isNumber || value < MinWeight || value > MaxWeight)
        return std::nullopt;
    return value;
}

void TForm2::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window-system show (e.g. after switching desktops) keeps what was typed.
    if (event->spontaneous())
        return;
    // A proposal out of range would leave a field that can never be accepted.
    Edit1->setText(QString::number(std::clamp<std::int32_t>(ProposedWeight, MinWeight, MaxWeight)));
    Edit1->setFocus(Qt::OtherFocusReason);
    // With everything selected, the first digit typed replaces the proposal.
    Edit1->selectAll();
}

void TForm2::accept()
{
    const std::optional<std::int32_t> weight = EnteredWeight();
    if (!weight)
        return;
    // Written before the base accept, which signals acceptance: whoever reacts to that signal
    // already finds the new weight.
    linkWeight = *weight;
    QDialog::accept();
}
