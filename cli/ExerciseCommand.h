// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's --exercise: its options, and the run that writes a new exercise to a file.
#pragma once

#include "core/Exercise.h"

#include <QCommandLineParser>
#include <QString>
#include <QTextStream>

#include <cstdint>
#include <optional>

// An exercise asked for on the command line. Nodes is always given, the
// level's own count when --nodes was not, and suits the level.
struct TExerciseRequest {
    std::optional<std::uint64_t> Seed;  // nullopt: picked when run
    TExerciseLevel Level = TExerciseLevel::Easy;
    int Nodes = 0;

    friend bool operator==(const TExerciseRequest&, const TExerciseRequest&) = default;
};

// text as a whole number: digits only, no sign or blanks, up to 2^64 - 1.
std::optional<std::uint64_t> WholeNumber(const QString& text);

// --exercise, --seed, --level and --nodes.
void AddExerciseOptions(QCommandLineParser& parser);
// Whether option (its name without dashes) is one of them that takes a value.
bool IsExerciseValueOption(const QString& option);

// Whether --exercise was given.
bool ExerciseAsked(const QCommandLineParser& parser);

// The exercise the parsed arguments ask for into exercise: the one --exercise
// writes or, with sheet, the kind a sheet is made of; nullopt with neither.
// False, and error set, when an option's value is no good or --seed, --level
// or --nodes comes with neither.
bool ReadExerciseOptions(const QCommandLineParser& parser, bool sheet, std::optional<TExerciseRequest>& exercise,
                         QString& error);

// Writes the exercise to fileName as a graph file and says its seed on out;
// a file that cannot be written goes to err. Gives the exit status.
int WriteExercise(const TExerciseRequest& request, const QString& fileName, QTextStream& out, QTextStream& err);
