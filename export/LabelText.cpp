// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/LabelText.h"

// Turns a label into its table text, testing for unreached first, so such a label shows neither
// predecessor nor star.
QString LabelText(const TNodeLabel& label)
{
    if (label.Dist == NoLink)
        return QStringLiteral("∞");
    const QString via = label.Via == NoNode ? QStringLiteral("–") : QString::number(label.Via);
    return QStringLiteral("%1 (%2)%3").arg(label.Dist).arg(via, label.Settled ? QStringLiteral(" *") : QString());
}
