// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/SheetCommand.h"

#include "cli/CommandOptions.h"
#include "cli/ExitStatus.h"
#include "export/ExerciseSheet.h"

#include <cassert>

// Turns the sheet options into a TSheetCommand, and later that command into files. Reading fills a
// local request and hands it over only once every value has passed, so a failed read leaves sheet
// empty. Writing settles the seed, saves, and tells the seed only after the save succeeded.
bool ReadSheetOptions(const QCommandLineParser& parser, const std::optional<TExerciseRequest>& exercise,
                      std::optional<TSheetCommand>& sheet, QString& error)
{
    sheet.reset();
    if (!parser.isSet(SheetOption))
        return true;
    // An option can be set and still have an empty value, as in "--sheet=", which is refused here.
    for (const QCommandLineOption* option : {&SheetOption, &CountOption, &SolutionsOption}) {
        if (parser.isSet(*option) && parser.value(*option).isEmpty()) {
            error = MissingValue(LongName(*option));
            return false;
        }
    }
    TSheetCommand request;
    // ReadExerciseOptions must have run before, as the line below reads its result
    // unconditionally.
    assert(exercise);
    request.Exercise = *exercise;
    request.File = parser.value(SheetOption);
    request.Solutions = parser.value(SolutionsOption);
    if (parser.isSet(CountOption)) {
        const std::optional<std::uint64_t> count = WholeNumber(parser.value(CountOption));
        // Compared while still 64 bits wide: 4294967297 narrowed to int first could turn into 1
        // and pass.
        if (!count || *count < 1 || *count > std::uint64_t(MaxSheetExercises)) {
            error = QStringLiteral("--count %1 no vale: de 1 a %2 ejercicios")
                        .arg(parser.value(CountOption), QString::number(MaxSheetExercises));
            return false;
        }
        request.Count = int(*count);
    }
    sheet = request;
    return true;
}

int WriteSheet(const TSheetCommand& sheet, QTextStream& out, QTextStream& err)
{
    const TExerciseRequest& exercise = sheet.Exercise;
    // The seed is picked once and kept in request, so the one printed is the one used.
    const TSheetRequest request{exercise.Seed ? *exercise.Seed : PickExerciseSeed(), sheet.Count, exercise.Level,
                                exercise.Nodes};
    if (const auto failure = SaveExerciseSheet(request, sheet.File, sheet.Solutions))
        return ReportFault(err, *failure);
    out << "Semilla: " << request.FirstSeed << '\n';
    return ExitDone;
}
