// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's --sheet: what it asks for, and the run that writes a sheet of exercises and its solutions.
#pragma once

#include "cli/ExerciseCommand.h"

#include <QCommandLineParser>
#include <QString>
#include <QTextStream>

// A sheet asked for on the command line: Count exercises of the kind
// Exercise says, from its seed on, written to File, and their solutions to
// Solutions unless it is empty.
struct TSheetCommand {
    TExerciseRequest Exercise;
    int Count = 1;
    QString File;
    QString Solutions;

    friend bool operator==(const TSheetCommand&, const TSheetCommand&) = default;
};

// The sheet the parsed arguments ask for into sheet, nullopt without --sheet,
// its exercises as exercise says, which ReadExerciseOptions gives whenever
// --sheet is there. False, and error set, when a value is no good.
bool ReadSheetOptions(const QCommandLineParser& parser, const std::optional<TExerciseRequest>& exercise,
                      std::optional<TSheetCommand>& sheet, QString& error);

// Writes the sheet and its solutions and says the first seed on out; a fault
// goes to err. Gives the exit status.
int WriteSheet(const TSheetCommand& sheet, QTextStream& out, QTextStream& err);
