// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ExerciseCommand.h"

#include "cli/CommandOptions.h"
#include "cli/ExitStatus.h"
#include "io/GraphMLWriter.h"

#include <QRegularExpression>

#include <limits>

// Reads the options that describe a generated exercise, and writes such an exercise to a graph
// file. ReadExerciseOptions takes the level before the node count, because the level sets both the
// default and the lowest count allowed. WriteExercise then makes the exercise from that request,
// replays its story on a new board and saves the board.
std::optional<std::uint64_t> WholeNumber(const QString& text)
{
    // toULongLong alone would accept a leading space. Twenty digits are as many as the largest
    // 64-bit number has; a twenty-digit number above it matches the pattern but fails the
    // conversion.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,20}$"));
    bool isNumber = false;
    const std::uint64_t n = text.toULongLong(&isNumber);
    if (!digits.match(text).hasMatch() || !isNumber)
        return std::nullopt;
    return n;
}

bool ReadExerciseOptions(const QCommandLineParser& parser, std::optional<TExerciseRequest>& exercise, QString& error)
{
    // True with exercise left empty means that none was asked for.
    exercise.reset();
    if (!parser.isSet(ExerciseOption) && !parser.isSet(SheetOption))
        return true;
    for (const QCommandLineOption* option : {&SeedOption, &LevelOption, &NodesOption}) {
        if (parser.isSet(*option) && parser.value(*option).isEmpty()) {
            error = MissingValue(LongName(*option));
            return false;
        }
    }
    TExerciseRequest request;
    if (parser.isSet(SeedOption)) {
        // Seed stays empty without --seed, and WriteExercise then picks one.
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
        // Compared at 64 bits before the cast to int, so a huge count is refused instead of being
        // cut down to a valid one.
        if (!nodes || *nodes < std::uint64_t(rules.MinNodes) || *nodes > std::uint64_t(MaxExerciseNodes)) {
            error = QStringLiteral("--nodes %1 no vale para la dificultad %2: de %3 a %4 nodos")
                        .arg(parser.value(NodesOption), QString::fromUtf8(rules.Name.data(), rules.Name.size()),
                             QString::number(rules.MinNodes), QString::number(MaxExerciseNodes));
            return false;
        }
        request.Nodes = int(*nodes);
    }
    // Set only after every check has passed, so a fault leaves exercise empty.
    exercise = request;
    return true;
}

int WriteExercise(const TExerciseRequest& request, const QString& fileName, QTextStream& out, QTextStream& err)
{
    // Asks whether a seed was given, not whether it is nonzero, so --seed 0 is honoured.
    const std::uint64_t seed = request.Seed ? *request.Seed : PickExerciseSeed();
    const std::optional<TExercise> exercise = MakeExercise(seed, request.Level, request.Nodes);
    if (!exercise)
        return ReportFault(err, QStringLiteral("la semilla %1 no dio ningún ejercicio; pruebe con otra").arg(seed));
    TBoardModel board;
    board.Replay(exercise->Story);
    if (const auto failure = SaveGraphFile(board, fileName))
        return ReportFault(err, failure->Text());
    // Printed only once the file is saved; a picked seed can then be given to --seed to get the
    // same board again.
    out << "Semilla: " << seed << '\n';
    return ExitDone;
}
