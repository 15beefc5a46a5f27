// SPDX-License-Identifier: GPL-3.0-or-later
// How a run of the command line ends: its exit status, and a fault told on stderr.
#pragma once

#include <QString>
#include <QTextStream>

inline constexpr int ExitDone = 0;
inline constexpr int ExitNoRoute = 1;  // --route or --trace found the ends not connected
inline constexpr int ExitWrong = 1;  // --check found the table wrong or incomplete
inline constexpr int ExitFault = 2;  // a bad command line, file or picture

// Writes "nodalia: text" as a line to err.
void TellError(QTextStream& err, const QString& text);
// The same, and gives ExitFault.
int ReportFault(QTextStream& err, const QString& text);
