// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandLine.h"

#include "cli/CommandOptions.h"

#include <QCommandLineParser>

#include <algorithm>
#include <vector>

namespace {

// Turns the program's arguments into a request, or into a Spanish text saying what is wrong.
// ParseCommandLine lets Qt split the arguments, answers help and version at once, and checks which
// options combine before it reads their values. Sheets and exercises then leave through builders
// of their own, while the other runs fill in the remaining fields and look for the graph file. The
// first fault ends the work, so the order of the checks decides which one the user hears of.
// AddOptions serves both the parsing and the help text, which keeps the two in step.
void AddOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral("Dibuja un grafo con pesos y busca la ruta más corta."));
    for (const QCommandLineOption* option : AllOptions())
        parser.addOption(*option);
    parser.addPositionalArgument(QStringLiteral("ARCHIVO"),
                                 QStringLiteral("El grafo, en GraphML. Sin --route, --trace, --check, --picture "
                                                "ni --tikz se abre en la ventana; con --exercise, se escribe; "
                                                "--sheet no lo lleva."),
                                 QStringLiteral("[ARCHIVO]"));
}

// An option takes a value exactly when it was declared with a value name. The name comes without
// dashes, and an unknown one gives false.
bool TakesValue(const QString& name)
{
    const auto options = AllOptions();
    return std::any_of(options.begin(), options.end(), [&name](const QCommandLineOption* option) {
        return option->names().contains(name) && !option->valueName().isEmpty();
    });
}

// Which options combine: each option, the options it never comes with, and
// the options one of which it needs.
struct TCombination {
    const QCommandLineOption* Option;
    std::vector<const QCommandLineOption*> NotWith;
    // Empty when the option can stand without any other.
    std::vector<const QCommandLineOption*> OnlyWith;
};

// A clash is listed once, under the option the message names first: --route with --trace is found
// in the --trace row, in whichever order they were typed. CombinationFault looks at every row, so
// a new pair needs no mirrored entry.
const std::vector<TCombination>& Combinations()
{
    // A sheet, an exercise, a table and grading one are runs of their own.
    static const std::vector<TCombination> combinations{
        {&SheetOption,
         {&ExerciseOption, &RouteOption, &TraceOption, &CheckOption, &PictureOption, &TikzOption, &LatexOption,
          &FromOption, &ToOption},
         {}},
        {&ExerciseOption,
         {&RouteOption, &TraceOption, &CheckOption, &PictureOption, &TikzOption, &LatexOption, &FromOption, &ToOption},
         {}},
        {&TraceOption, {&RouteOption, &PictureOption, &TikzOption}, {}},
        // Grading follows the search from the start to its end.
        {&CheckOption, {&RouteOption, &TraceOption, &PictureOption, &TikzOption, &ToOption}, {}},
        {&LatexOption, {}, {&TraceOption}},
        {&FromOption, {}, {&RouteOption, &TraceOption, &CheckOption}},
        {&ToOption, {}, {&RouteOption, &TraceOption}},
        {&SeedOption, {}, {&ExerciseOption, &SheetOption}},
        {&LevelOption, {}, {&ExerciseOption, &SheetOption}},
        {&NodesOption, {}, {&ExerciseOption, &SheetOption}},
        {&CountOption, {}, {&SheetOption}},
        {&SolutionsOption, {}, {&SheetOption}},
    };
    return combinations;
}

// "--route", "--route o --trace", "--route, --trace o --check".
QString Alternatives(const std::vector<const QCommandLineOption*>& options)
{
    // Needs a list that is not empty; CombinationFault tests OnlyWith before it calls.
    QString listed = LongName(*options.front());
    for (std::size_t i = 1; i < options.size(); ++i)
        listed += (i + 1 == options.size() ? QStringLiteral(" o ") : QStringLiteral(", ")) + LongName(*options[i]);
    return listed;
}

// The first option given that does not combine with the rest, every "no se
// combina" told before any "solo vale con"; empty when all combine.
QString CombinationFault(const QCommandLineParser& parser)
{
    for (const TCombination& c : Combinations()) {
        if (!parser.isSet(*c.Option))
            continue;
        for (const QCommandLineOption* other : c.NotWith) {
            if (parser.isSet(*other))
                return QStringLiteral("%1 no se combina con %2").arg(LongName(*c.Option), LongName(*other));
        }
    }
    // One of the needed options is enough. For --seed 5 alone neither --exercise nor --sheet is
    // set, and the text reads "--seed solo vale con --exercise o --sheet".
    for (const TCombination& c : Combinations()) {
        const auto given = [&parser](const QCommandLineOption* other) { return parser.isSet(*other); };
        if (parser.isSet(*c.Option) && !c.OnlyWith.empty() && std::none_of(c.OnlyWith.begin(), c.OnlyWith.end(), given))
            return QStringLiteral("%1 solo vale con %2").arg(LongName(*c.Option), Alternatives(c.OnlyWith));
    }
    return {};
}

// The parser drops the dashes; a name of more than one letter always had two.
QString AsTyped(const QString& name, const QStringList& arguments)
{
    const QString longForm = QStringLiteral("--") + name;
    for (const QString& argument : arguments) {
        // The whole name has to match, ending either the argument or just before "=". A plain
        // prefix test would find an unknown "x" in "--xyz".
        if (argument == longForm || argument.startsWith(longForm + QLatin1Char('=')))
            return longForm;
    }
    // Qt reads -xyz as the three options x, y and z, so an unknown one among them is shown as -x.
    return QStringLiteral("-") + name;
}

// Besides unknown options the parser finds only two faults: a value given to
// a flag (--route=3), and a value option given last, with no value after it.
QString ParseFault(const QCommandLineParser& parser, const QStringList& arguments)
{
    const QStringList unknown = parser.unknownOptionNames();
    // Only the first unknown option is told.
    if (!unknown.isEmpty())
        return QStringLiteral("opción desconocida: %1").arg(AsTyped(unknown.constFirst(), arguments));
    for (const QString& argument : arguments) {
        // After a bare "--" the arguments are file names, so one called "--a=b" is no fault.
        if (argument == QStringLiteral("--"))
            break;
        // For --route=3 the name is "--route", which differs from the argument, and "route" takes
        // no value, so it is the fault. --from=3 is passed over because "from" does take one.
        const QString name = argument.section(QLatin1Char('='), 0, 0);
        if (name.startsWith(QStringLiteral("--")) && name != argument && !TakesValue(name.mid(2)))
            return QStringLiteral("%1 no lleva valor").arg(name);
    }
    // With the other faults ruled out, the value option without its value is the last argument,
    // already spelled as typed. The list is never empty here, as it starts with the program's
    // name.
    return MissingValue(arguments.constLast());
}

// A node number given for option: a whole number from 1 on.
std::optional<int> NodeNumber(const QCommandLineParser& parser, const QCommandLineOption& option, QString& error)
{
    // NoNode says the option was not given; nullopt is kept for a fault, so callers can tell the
    // two apart.
    if (!parser.isSet(option))
        return NoNode;
    const QString name = LongName(option);
    const QString value = parser.value(option);
    bool isNumber = false;
    // Text such as "abc" and numbers too large for an int clear isNumber. "0" and "-2" convert
    // well and are caught by the n < 1 test instead.
    const int n = value.toInt(&isNumber);
    if (value.isEmpty())
        error = MissingValue(name);
    else if (!isNumber || n < 1)
        error = QStringLiteral("%1 %2 no es un número de nodo (1, 2, 3…)").arg(name, value);
    else
        return n;
    return std::nullopt;
}

// A new exercise is a run of its own, written to the one file named.
std::optional<TCommandRequest> ExerciseRun(const QCommandLineParser& parser, const TExerciseRequest& exercise,
                                           QString& error)
{
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty()) {
        error = QStringLiteral("falta el archivo donde escribir el ejercicio");
        return std::nullopt;
    }
    if (files.size() > 1) {
        error = QStringLiteral("sobra «%1»: el ejercicio se escribe en un solo archivo").arg(files.at(1));
        return std::nullopt;
    }
    // Route, Trace and the like keep their defaults, since CombinationFault has already refused
    // those options beside --exercise.
    TCommandRequest request;
    request.Mode = TCommandRequest::TMode::Headless;
    request.File = files.constFirst();
    request.Exercise = exercise;
    return request;
}

// So is a sheet, written to the files its options name.
std::optional<TCommandRequest> SheetRun(const QCommandLineParser& parser, const TSheetCommand& sheet, QString& error)
{
    const QStringList files = parser.positionalArguments();
    // A sheet takes no positional file, so a stray one is refused rather than silently ignored.
    if (!files.isEmpty()) {
        error = QStringLiteral("sobra «%1»: la hoja se escribe en el archivo de --sheet").arg(files.constFirst());
        return std::nullopt;
    }
    TCommandRequest request;
    request.Mode = TCommandRequest::TMode::Headless;
    request.Sheet = sheet;
    return request;
}

}  // namespace

std::optional<TCommandRequest> ParseCommandLine(const QStringList& arguments, QString& error)
{
    QCommandLineParser parser;
    AddOptions(parser);
    // parse() only reports failure, where process() would print a message and end the program
    // itself. The caller thus decides how a fault is shown.
    if (!parser.parse(arguments)) {
        error = ParseFault(parser, arguments);
        return std::nullopt;
    }

    TCommandRequest request;
    // Answered ahead of CombinationFault, so --help works even beside options that clash. An
    // unknown option has already failed in parse().
    if (parser.isSet(HelpOption)) {
        request.Mode = TCommandRequest::TMode::Help;
        return request;
    }
    if (parser.isSet(VersionOption)) {
        request.Mode = TCommandRequest::TMode::Version;
        return request;
    }

    // This also empties error when everything combines, dropping whatever text the caller passed
    // in.
    error = CombinationFault(parser);
    if (!error.isEmpty())
        return std::nullopt;
    std::optional<TExerciseRequest> exercise;
    if (!ReadExerciseOptions(parser, exercise, error))
        return std::nullopt;
    std::optional<TSheetCommand> sheet;
    if (!ReadSheetOptions(parser, exercise, sheet, error))
        return std::nullopt;
    // The sheet has to be tested before the exercise: ReadExerciseOptions fills exercise for
    // --sheet too, because seed, level and nodes are shared. The other way round, a sheet would be
    // taken for an exercise and told that its file is missing.
    if (sheet)
        return SheetRun(parser, *sheet, error);
    if (exercise)
        return ExerciseRun(parser, *exercise, error);

    const std::optional<int> from = NodeNumber(parser, FromOption, error);
    if (!from)
        return std::nullopt;
    const std::optional<int> to = NodeNumber(parser, ToOption, error);
    if (!to)
        return std::nullopt;
    request.From = *from;
    request.To = *to;
    request.Route = parser.isSet(RouteOption);
    request.Trace = parser.isSet(TraceOption);
    request.Latex = parser.isSet(LatexOption);
    // value() gives an empty string for an option that is not set, which is how the request says
    // "not asked".
    request.Picture = parser.value(PictureOption);
    request.Check = parser.value(CheckOption);
    request.Tikz = parser.value(TikzOption);
    // An empty name, as in --picture=, would look in the request just like an option not given, so
    // it is refused here.
    for (const QCommandLineOption* option : {&PictureOption, &CheckOption, &TikzOption}) {
        if (parser.isSet(*option) && parser.value(*option).isEmpty()) {
            error = MissingValue(LongName(*option));
            return std::nullopt;
        }
    }
    // --latex, --from and --to need no test of their own: CombinationFault lets them through only
    // beside one of the options tested here.
    if (request.Route || request.Trace || parser.isSet(PictureOption) || parser.isSet(CheckOption)
        || parser.isSet(TikzOption))
        request.Mode = TCommandRequest::TMode::Headless;

    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        error = QStringLiteral("sobra «%1»: se abre un solo archivo").arg(files.at(1));
        return std::nullopt;
    }
    // No file is fine for the window, which then opens empty; a headless run has nothing to work
    // on without one.
    if (!files.isEmpty())
        request.File = files.constFirst();
    else if (request.Mode == TCommandRequest::TMode::Headless) {
        error = QStringLiteral("falta el archivo del grafo");
        return std::nullopt;
    }
    return request;
}

QString CommandLineHelp()
{
    // Nothing is parsed here; the help text needs only the declared options.
    QCommandLineParser parser;
    AddOptions(parser);
    return parser.helpText();
}
