// SPDX-License-Identifier: GPL-3.0-or-later
// The pages of an exercise sheet: each exercise's page, and the pages of its table from 11 nodes on.
#pragma once

#include "core/Exercise.h"
#include "core/StepTrace.h"
#include "export/TablePainter.h"

#include <QPageLayout>
#include <QSizeF>

#include <cstdint>
#include <vector>

class QPainter;

// One exercise as its pages show it: the board, its search and its route.
struct TSheetExercise {
    int Number = 0;
    std::uint64_t Seed = 0;
    TExerciseLevel Level = TExerciseLevel::Easy;
    TBoardModel Board;
    std::vector<TSearchStep> Steps;
};

// The sheets' pages are A4 with these margins.
inline constexpr double SheetMarginMm = 12;

// A page of a table too large for the exercise's page.
struct TTablePage {
    QPageLayout::Orientation Orientation = QPageLayout::Landscape;
    TTableCut Cut;
};

// The pages exercise's table takes after the exercise's page: none up to 10
// nodes, where it fits below the board at full size. From 11 nodes on, pages
// of its own with cells a hand can write in, at least 10 mm by 6 mm and at
// most 15 mm by 8 mm (wider where the solution's labels need it to be
// read): the fewest pages, landscape where the table fits so, each with the
// step and settled columns and some of the nodes' columns.
std::vector<TTablePage> TablePages(const TSheetExercise& exercise);

// The exercise's page, portrait, of paint size page in points: "Ejercicio i",
// its seed, its difficulty and nodes; on the sheet a "Nombre:" line and the
// task, with the rule for ties at the hard level; the board with its start
// and end marked; the table below it unless tablePages is more than 0, in
// which case the page says where it is; the route and the distance, written
// or left to write.
void PaintExercisePage(QPainter& painter, QSizeF page, const TSheetExercise& exercise, bool solved,
                       std::size_t tablePages);

// A page of the exercise's table, of paint size page: a heading naming the
// exercise (and the nodes, where the table is split), then the table, blank
// or filled in.
void PaintTablePage(QPainter& painter, QSizeF page, const TSheetExercise& exercise, const TTablePage& tablePage,
                    bool solved);
