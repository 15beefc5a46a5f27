// SPDX-License-Identifier: GPL-3.0-or-later
// Exercise sheets for a class: an A4 page per exercise to solve by hand, and the same pages solved.
#pragma once

#include "core/Exercise.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// Count exercises at level with nodes nodes, the i-th (from 1) made from seed
// FirstSeed + i - 1, so that it is the exercise that seed gives everywhere.
struct TSheetRequest {
    std::uint64_t FirstSeed = 0;
    int Count = 1;
    TExerciseLevel Level = TExerciseLevel::Easy;
    int Nodes = 0;
};

// The most exercises a sheet takes.
inline constexpr int MaxSheetExercises = 500;

// The sheet as a PDF: a page per exercise with "Ejercicio i", its seed, a
// "Nombre:" line, the task, the board drawn by the board painter with its
// start and end marked, and a blank labelling table, below the board up to
// 10 nodes and on pages of its own after it from 11 (SheetPages.h); with
// solutions, the same pages solved as a second PDF: the table filled in, the
// route in blue, the route and its distance. Each exercise is made once for
// both. nullopt, and failure set, when a seed gives no exercise.
struct TSheetPdfs {
    QByteArray Sheet;
    QByteArray Solutions;  // empty when not asked for
};
std::optional<TSheetPdfs> ExerciseSheetPdfs(const TSheetRequest& request, bool withSolutions, QString& failure);

// Writes the sheet to sheetFile and, unless solutionsFile is empty, its
// solutions to solutionsFile, together through SaveAllWhole: both are drawn
// and written whole before either takes its file's place, and on a failure
// neither file changes. Returns the reason of a failure, in Spanish.
std::optional<QString> SaveExerciseSheet(const TSheetRequest& request, const QString& sheetFile,
                                         const QString& solutionsFile);
