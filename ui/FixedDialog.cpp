// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FixedDialog.h"

#include "board/Fonts.h"
#include "ui/TitleBar.h"

// Gives derived dialogs a fixed client size, a font and a frame with just a title and a close
// button, and sees to the title bar before each showing.
TFixedDialog::TFixedDialog(const QString& objectName, const QString& title, QSize clientSize, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(objectName);
    setWindowTitle(title);
    setFixedSize(clientSize);
    setFont(SansFont(8));
}

void TFixedDialog::setVisible(bool visible)
{
    // Both show() and exec() come through here.
    if (visible)
        UseOwnTitleBarWhereNeeded(*this);
    QDialog::setVisible(visible);
}
