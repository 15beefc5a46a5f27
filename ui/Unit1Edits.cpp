// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's edit that asks first: a link's weight changed.
#include "ui/Unit1.h"
#include "ui/Unit2.h"

void TForm1::ChangeWeight(TLinkEnds link)
{
    TForm2& dialog = WeightDialog();
    dialog.ProposedWeight = document.Model().Weights[link.first][link.second];
    CenterOnMain(dialog);
    if (dialog.exec() == QDialog::Accepted)
        document.ChangeWeight(link, LinkWeight);
}
