// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ExerciseCommand.h"

#include "cli/CommandLine.h"
#include "cli/HeadlessRun.h"
#include "io/GraphMLWriter.h"

#include <QRegularExpression>

#include <limits>

namespace {

const QCommandLineOption ExerciseOption(QStringLiteral("exercise"),
                                        QStringLiteral("Escribe en ARCHIVO un ejercicio nuevo, con su inicio y su "
                                                       "fin, sin abrir la ventana, y muestra su semilla."));
const QCommandLineOption SeedOption(QStringLiteral("seed"),
                                    QStringLiteral("Con --exercise, la semilla (con --sheet, la del primer ejercicio, "
                                                   "y cada uno la siguiente): la misma semilla, la misma dificultad y "
                                                   "los mismos nodos dan siempre el mismo tablero. Sin ella se elige una "
                                                   "al azar."),
                                    QStringLiteral("S"));
const QCommandLineOption
    LevelOption(QStringLiteral("level"),
                QStringLiteral("Con --exercise o --sheet, la dificultad: facil (5 nodos, pesos de 1 a "
                               "9), media (7 nodos, de 1 a 20) o dificil (9 nodos, de 1 a 30). Sin "
                               "ella, facil."),
                QStringLiteral("DIFICULTAD"));
const QCommandLineOption
    NodesOption(QStringLiteral("nodes"),
                QStringLiteral("Con --exercise o --sheet, cuántos nodos, de 3 a 30 (media desde 4, "
                               "dificil desde 5); con más nodos que los de su dificultad, los pesos de "
                               "facil y media llegan más arriba."),
                QStringLiteral("N"));

}  // namespace

std::optional<std::uint64_t> WholeNumber(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,20}$"));
    bool isNumber = false;
    const std::uint64_t n = text.toULongLong(&isNumber);
    if (!digits.match(text).hasMatch() || !isNumber)
        return std::nullopt;
    return n;
}

void AddExerciseOptions(QCommandLineParser& parser)
{
    parser.addOptions({ExerciseOption, SeedOption, LevelOption, NodesOption});
}

bool IsExerciseValueOption(const QString& option)
{
    return SeedOption.names().contains(option) || LevelOption.names().contains(option)
           || NodesOption.names().contains(option);
}

bool ExerciseAsked(const QCommandLineParser& parser) { return parser.isSet(ExerciseOption); }

bool ReadExerciseOptions(const QCommandLineParser& parser, bool sheet, std::optional<TExerciseRequest>& exercise,
                         QString& error)
{
    exercise.reset();
    const bool asked = parser.isSet(ExerciseOption) || sheet;
    for (const QCommandLineOption* option : {&SeedOption, &LevelOption, &NodesOption}) {
        if (!parser.isSet(*option))
            continue;
        if (!asked)
            error = QStringLiteral("%1 solo vale con --exercise o --sheet").arg(LongName(*option));
        else if (parser.value(*option).isEmpty())
            error = MissingValue(LongName(*option));
        else
            continue;
        return false;
    }
    if (!asked)
        return true;

    TExerciseRequest request;
    if (parser.isSet(SeedOption)) {
        request.Seed = WholeNumber(parser.value(SeedOption));
        if (!request.Seed) {
            // One arg() call for all, so a value holding "%2" stays as it is.
            error = QStringLiteral("--seed %1 no es una semilla: un número entero de 0 a %2")
                        .arg(parser.value(SeedOption), QString::number(std::numeric_limits<std::uint64_t>::max()));
            return false;
        }
    }
    if (parser.isSet(LevelOption)) {
        const std::optional<TExerciseLevel> level = ParseExerciseLevel(parser.value(LevelOption).toStdString());
        if (!level) {
            error = QStringLiteral("--level %1 no es una dificultad: facil, media o dificil").arg(parser.value(LevelOption));
            return false;
        }
        request.Level = *level;
    }
    const TLevelRules& rules = LevelRules(request.Level);
    request.Nodes = rules.NodeCount;
    if (parser.isSet(NodesOption)) {
        const std::optional<std::uint64_t> nodes = WholeNumber(parser.value(NodesOption));
        if (!nodes || *nodes < std::uint64_t(rules.MinNodes) || *nodes > std::uint64_t(MaxExerciseNodes)) {
            error = QStringLiteral("--nodes %1 no vale para la dificultad %2: de %3 a %4 nodos")
                        .arg(parser.value(NodesOption), QString::fromUtf8(rules.Name.data(), rules.Name.size()),
                             QString::number(rules.MinNodes), QString::number(MaxExerciseNodes));
            return false;
        }
        request.Nodes = int(*nodes);
    }
    exercise = request;
    return true;
}

int WriteExercise(const TExerciseRequest& request, const QString& fileName, QTextStream& out, QTextStream& err)
{
    const std::uint64_t seed = request.Seed ? *request.Seed : PickExerciseSeed();
    const std::optional<TExercise> exercise = MakeExercise(seed, request.Level, request.Nodes);
    if (!exercise)
        return ReportFault(err, QStringLiteral("la semilla %1 no dio ningún ejercicio; pruebe con otra").arg(seed));
    TBoardModel board;
    board.Replay(exercise->Story);
    if (const auto failure = SaveGraphFile(board, fileName))
        return ReportFault(err, failure->Text());
    out << "Semilla: " << seed << '\n';
    return ExitDone;
}
