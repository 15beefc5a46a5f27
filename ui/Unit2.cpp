#include "Unit2.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TForm2::TForm2(std::int32_t& linkWeight, QWidget* parent)
    : QDialog(parent)
    , linkWeight(linkWeight)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Ingrese PESO"));
}

void TForm2::showEvent(QShowEvent* event) { QDialog::showEvent(event); }

void TForm2::closeEvent(QCloseEvent* event) { event->ignore(); }

void TForm2::accept() { QDialog::accept(); }

void TForm2::reject() {}
