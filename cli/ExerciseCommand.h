// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's --exercise: what it asks for, and the run that writes a new exercise to a file.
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

// The exercise the parsed arguments ask for into exercise: the one --exercise
// writes or the kind a --sheet is made of; nullopt with neither. False, and
// error set, when the value of --seed, --level or --nodes is no good.
bool ReadExerciseOptions(const QCommandLineParser& parser, std::optional<TExerciseRequest>& exercise, QString& error);

// Writes the exercise to fileName as a graph file and says its seed on out;
// a file that cannot be written goes to err. Gives the exit status.
int WriteExercise(const TExerciseRequest& request, const QString& fileName, QTextStream& out, QTextStream& err);
