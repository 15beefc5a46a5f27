/*
 * Builds a fixed-size dialog and blocks QDialog's usual ways of being dismissed, the close event
 * and reject().
 */
#include "AcceptOnlyDialog.h"

#include "Fonts.h"

#include <QCloseEvent>

TAcceptOnlyDialog::TAcceptOnlyDialog(const QString& objectName, const QString& title, QSize clientSize, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(objectName);
    setWindowTitle(title);
    setFixedSize(clientSize);
    setFont(SansFont(8));
}

void TAcceptOnlyDialog::closeEvent(QCloseEvent* event) { event->ignore(); }

// Empty on purpose, because QDialog turns Escape into reject().
void TAcceptOnlyDialog::reject() { }
