// SPDX-License-Identifier: GPL-3.0-or-later
// Grading a handed-in table of the search: --check.
#pragma once

#include "core/BoardModel.h"

#include <QString>
#include <QTextStream>

// Checks the table in file against the search on model from its start: a
// line per mistake to out ("Paso P: …", "Paso P, nodo N: …"), then
// "Aciertos: A de B celdas". Gives ExitDone when all is right, ExitWrong
// when anything is wrong or missing, ExitFault (told on err, with the file and
// line) when the table cannot be read or the graph has no start.
int CheckTableFile(const TBoardModel& model, const QString& file, QTextStream& out, QTextStream& err);
