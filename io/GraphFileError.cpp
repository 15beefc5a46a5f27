// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/GraphFileError.h"

QString TGraphFileError::Text() const
{
    // One arg() call for all, so a name holding "%2" stays as it is.
    if (Line == 0)
        return QStringLiteral("«%1»: %2").arg(File, Reason);
    return QStringLiteral("«%1», línea %2: %3").arg(File, QString::number(Line), Reason);
}
