#include "Unit3.h"

#include <QCloseEvent>

TForm3::TForm3(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Acerca de "));
}

void TForm3::closeEvent(QCloseEvent* event) { event->ignore(); }

void TForm3::reject() {}
