// SPDX-License-Identifier: GPL-3.0-or-later
// What the command line asks for, read from the program's arguments.
#pragma once

#include "cli/ExerciseCommand.h"
#include "cli/SheetCommand.h"
#include "core/disktrat.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// The file is named, not read: whether --from and --to are nodes of it is
// for the run to find out. From and To are NoNode when not given.
struct TCommandRequest {
    enum class TMode : std::uint8_t { Window, Help, Version, Headless };

    TMode Mode = TMode::Window;
    QString File;  // empty when none was given: the empty window, help, version
    bool Route = false;
    int From = NoNode;
    int To = NoNode;
    QString Picture;  // where to write the board picture; empty when not asked
    bool Trace = false;  // the search's steps as a table; never with Route or Picture
    QString Check{};  // the table to grade; empty when not asked; never with Route, Trace, Picture or To
    std::optional<TExerciseRequest> Exercise = std::nullopt;  // a new exercise written to File; alone
    QString Tikz{};  // where to write the board as a LaTeX document; empty when not asked
    bool Latex = false;  // the trace's table as a LaTeX tabular instead of CSV
    std::optional<TSheetCommand> Sheet = std::nullopt;  // a sheet of new exercises; alone, with no File

    friend bool operator==(const TCommandRequest&, const TCommandRequest&) = default;
};

// arguments as the program got them, the program's own name first. On a
// fault, nullopt and error says what was wrong, in Spanish, in lower case.
std::optional<TCommandRequest> ParseCommandLine(const QStringList& arguments, QString& error);

// What --help prints.
QString CommandLineHelp();
