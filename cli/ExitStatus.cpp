// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ExitStatus.h"

// Faults share one prefix and format here; ReportFault adds only the status.
void TellError(QTextStream& err, const QString& text) { err << "nodalia: " << text << '\n'; }

int ReportFault(QTextStream& err, const QString& text)
{
    TellError(err, text);
    return ExitFault;
}
