// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/SheetCommand.h"

#include "cli/CommandLine.h"
#include "cli/HeadlessRun.h"
#include "export/ExerciseSheet.h"

#include <cassert>

namespace {

const QCommandLineOption SheetOption(QStringLiteral("sheet"),
                                     QStringLiteral("Escribe en HOJA.pdf una hoja de ejercicios nuevos, uno por "
                                                    "página, con la tabla de etiquetas por llenar, sin abrir la "
                                                    "ventana, y muestra su primera semilla."),
                                     QStringLiteral("HOJA.pdf"));
const QCommandLineOption
    CountOption(QStringLiteral("count"),
                QStringLiteral("Con --sheet, cuántos ejercicios, de 1 a %1. Sin él, 1.").arg(MaxSheetExercises),
                QStringLiteral("K"));
const QCommandLineOption SolutionsOption(QStringLiteral("solutions"),
                                         QStringLiteral("Con --sheet, escribe también las soluciones: las mismas "
                                                        "páginas con la tabla llena, la ruta y su distancia."),
                                         QStringLiteral("SOLUCIONES.pdf"));

}  // namespace

void AddSheetOptions(QCommandLineParser& parser) { parser.addOptions({SheetOption, CountOption, SolutionsOption}); }

bool IsSheetOption(const QString& option)
{
    return SheetOption.names().contains(option) || CountOption.names().contains(option)
           || SolutionsOption.names().contains(option);
}

bool SheetAsked(const QCommandLineParser& parser) { return parser.isSet(SheetOption); }

bool ReadSheetOptions(const QCommandLineParser& parser, const std::optional<TExerciseRequest>& exercise,
                      std::optional<TSheetCommand>& sheet, QString& error)
{
    sheet.reset();
    for (const QCommandLineOption* option : {&SheetOption, &CountOption, &SolutionsOption}) {
        if (!parser.isSet(*option))
            continue;
        if (!parser.isSet(SheetOption))
            error = QStringLiteral("%1 solo vale con --sheet").arg(LongName(*option));
        else if (parser.value(*option).isEmpty())
            error = MissingValue(LongName(*option));
        else
            continue;
        return false;
    }
    if (!parser.isSet(SheetOption))
        return true;

    TSheetCommand request;
    assert(exercise);
    request.Exercise = *exercise;
    request.File = parser.value(SheetOption);
    request.Solutions = parser.value(SolutionsOption);
    if (parser.isSet(CountOption)) {
        const std::optional<std::uint64_t> count = WholeNumber(parser.value(CountOption));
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
    const TSheetRequest request{exercise.Seed ? *exercise.Seed : PickExerciseSeed(), sheet.Count, exercise.Level,
                                exercise.Nodes};
    if (const auto failure = SaveExerciseSheet(request, sheet.File, sheet.Solutions))
        return ReportFault(err, *failure);
    out << "Semilla: " << request.FirstSeed << '\n';
    return ExitDone;
}
