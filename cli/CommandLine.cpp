// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandLine.h"

#include <QCommandLineParser>

namespace {

const QCommandLineOption HelpOption({QStringLiteral("h"), QStringLiteral("help")},
                                    QStringLiteral("Muestra esta ayuda y termina."));
const QCommandLineOption VersionOption({QStringLiteral("v"), QStringLiteral("version")},
                                       QStringLiteral("Muestra la versión y termina."));
const QCommandLineOption RouteOption(QStringLiteral("route"),
                                     QStringLiteral("Escribe la ruta más corta del grafo, nodo a nodo, y su "
                                                    "distancia, sin abrir la ventana."));
const QCommandLineOption TraceOption(QStringLiteral("trace"),
                                     QStringLiteral("Escribe la tabla de la búsqueda de la ruta, paso a paso, "
                                                    "en CSV, sin abrir la ventana."));
const QCommandLineOption CheckOption(QStringLiteral("check"),
                                     QStringLiteral("Corrige una tabla de la búsqueda escrita a mano o en una hoja "
                                                    "de cálculo (CSV): dice cada error y cuenta los aciertos."),
                                     QStringLiteral("TABLA.csv"));
const QCommandLineOption FromOption(QStringLiteral("from"),
                                    QStringLiteral("Con --route, --trace o --check, empieza en el nodo N en vez "
                                                   "del nodo de inicio del archivo."),
                                    QStringLiteral("N"));
const QCommandLineOption ToOption(QStringLiteral("to"),
                                  QStringLiteral("Con --route o --trace, termina en el nodo M en vez del "
                                                 "nodo de fin del archivo."),
                                  QStringLiteral("M"));
const QCommandLineOption PictureOption(QStringLiteral("picture"),
                                       QStringLiteral("Guarda el dibujo del tablero, sin abrir la ventana, en el "
                                                      "formato de su extensión: .png, .svg o .pdf, y BMP de 24 bits "
                                                      "para cualquier otra; con --route, con la ruta pintada."),
                                       QStringLiteral("IMAGEN"));
const QCommandLineOption TikzOption(QStringLiteral("tikz"),
                                    QStringLiteral("Guarda el tablero como documento LaTeX con un dibujo TikZ, sin "
                                                   "abrir la ventana; con --route, con la ruta resaltada."),
                                    QStringLiteral("ARCHIVO.tex"));
const QCommandLineOption LatexOption(QStringLiteral("latex"),
                                     QStringLiteral("Con --trace, escribe la tabla como tabular de LaTeX en vez de "
                                                    "CSV."));

void AddOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral("Dibuja un grafo con pesos y busca la ruta más corta."));
    parser.addOptions({HelpOption, VersionOption, RouteOption, TraceOption, CheckOption, FromOption, ToOption,
                       PictureOption, TikzOption, LatexOption});
    AddExerciseOptions(parser);
    AddSheetOptions(parser);
    parser.addPositionalArgument(QStringLiteral("ARCHIVO"),
                                 QStringLiteral("El grafo, en GraphML. Sin --route, --trace, --check, --picture "
                                                "ni --tikz se abre en la ventana; con --exercise, se escribe; "
                                                "--sheet no lo lleva."),
                                 QStringLiteral("[ARCHIVO]"));
}

bool TakesValue(const QString& name)
{
    for (const QCommandLineOption* option : {&CheckOption, &FromOption, &ToOption, &PictureOption, &TikzOption}) {
        if (option->names().contains(name))
            return true;
    }
    return IsExerciseValueOption(name) || IsSheetOption(name);
}

// The parser drops the dashes; a name of more than one letter always had two.
QString AsTyped(const QString& name, const QStringList& arguments)
{
    const QString longForm = QStringLiteral("--") + name;
    for (const QString& argument : arguments) {
        if (argument == longForm || argument.startsWith(longForm + QLatin1Char('=')))
            return longForm;
    }
    return QStringLiteral("-") + name;
}

// Besides unknown options the parser finds only two faults: a value given to
// a flag (--route=3), and a value option given last, with no value after it.
QString ParseFault(const QCommandLineParser& parser, const QStringList& arguments)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return QStringLiteral("opción desconocida: %1").arg(AsTyped(unknown.constFirst(), arguments));
    for (const QString& argument : arguments) {
        if (argument == QStringLiteral("--"))
            break;
        const QString name = argument.section(QLatin1Char('='), 0, 0);
        if (name.startsWith(QStringLiteral("--")) && name != argument && !TakesValue(name.mid(2)))
            return QStringLiteral("%1 no lleva valor").arg(name);
    }
    return MissingValue(arguments.constLast());
}

// A node number given for option: a whole number from 1 on.
std::optional<int> NodeNumber(const QCommandLineParser& parser, const QCommandLineOption& option, QString& error)
{
    if (!parser.isSet(option))
        return NoNode;
    const QString name = LongName(option);
    const QString value = parser.value(option);
    const bool from = &option == &FromOption;
    bool isNumber = false;
    const int n = value.toInt(&isNumber);
    if (value.isEmpty())
        error = MissingValue(name);
    else if (!isNumber || n < 1)
        error = QStringLiteral("%1 %2 no es un número de nodo (1, 2, 3…)").arg(name, value);
    else if (!parser.isSet(RouteOption) && !parser.isSet(TraceOption) && !(from && parser.isSet(CheckOption)))
        error = (from ? QStringLiteral("%1 solo vale con --route, --trace o --check")
                      : QStringLiteral("%1 solo vale con --route o --trace"))
                    .arg(name);
    else
        return n;
    return std::nullopt;
}

// A new exercise is a run of its own, written to the one file named.
std::optional<TCommandRequest> ExerciseRun(const QCommandLineParser& parser, const TExerciseRequest& exercise,
                                           QString& error)
{
    for (const QCommandLineOption* other :
         {&RouteOption, &TraceOption, &PictureOption, &TikzOption, &LatexOption, &FromOption, &ToOption}) {
        if (parser.isSet(*other)) {
            error = QStringLiteral("--exercise no se combina con %1").arg(LongName(*other));
            return std::nullopt;
        }
    }
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty()) {
        error = QStringLiteral("falta el archivo donde escribir el ejercicio");
        return std::nullopt;
    }
    if (files.size() > 1) {
        error = QStringLiteral("sobra «%1»: el ejercicio se escribe en un solo archivo").arg(files.at(1));
        return std::nullopt;
    }
    TCommandRequest request;
    request.Mode = TCommandRequest::TMode::Headless;
    request.File = files.constFirst();
    request.Exercise = exercise;
    return request;
}

// So is a sheet, written to the files its options name.
std::optional<TCommandRequest> SheetRun(const QCommandLineParser& parser, const TSheetCommand& sheet, QString& error)
{
    if (ExerciseAsked(parser)) {
        error = QStringLiteral("--sheet no se combina con --exercise");
        return std::nullopt;
    }
    for (const QCommandLineOption* other : {&RouteOption, &TraceOption, &CheckOption, &PictureOption, &TikzOption,
                                            &LatexOption, &FromOption, &ToOption}) {
        if (parser.isSet(*other)) {
            error = QStringLiteral("--sheet no se combina con %1").arg(LongName(*other));
            return std::nullopt;
        }
    }
    const QStringList files = parser.positionalArguments();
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

QString LongName(const QCommandLineOption& option) { return QStringLiteral("--") + option.names().constLast(); }

QString MissingValue(const QString& option) { return QStringLiteral("falta el valor de %1").arg(option); }

std::optional<TCommandRequest> ParseCommandLine(const QStringList& arguments, QString& error)
{
    QCommandLineParser parser;
    AddOptions(parser);
    if (!parser.parse(arguments)) {
        error = ParseFault(parser, arguments);
        return std::nullopt;
    }

    TCommandRequest request;
    if (parser.isSet(HelpOption)) {
        request.Mode = TCommandRequest::TMode::Help;
        return request;
    }
    if (parser.isSet(VersionOption)) {
        request.Mode = TCommandRequest::TMode::Version;
        return request;
    }

    std::optional<TExerciseRequest> exercise;
    if (!ReadExerciseOptions(parser, SheetAsked(parser), exercise, error))
        return std::nullopt;
    std::optional<TSheetCommand> sheet;
    if (!ReadSheetOptions(parser, exercise, sheet, error))
        return std::nullopt;
    if (sheet)
        return SheetRun(parser, *sheet, error);
    if (exercise)
        return ExerciseRun(parser, *exercise, error);

    // The table is a run of its own: it has no route listing or picture to go with.
    for (const QCommandLineOption* other : {&RouteOption, &PictureOption, &TikzOption}) {
        if (parser.isSet(TraceOption) && parser.isSet(*other)) {
            error = QStringLiteral("--trace no se combina con %1").arg(LongName(*other));
            return std::nullopt;
        }
    }
    // So is grading one, which follows the search from the start to its end.
    for (const QCommandLineOption* other : {&RouteOption, &TraceOption, &PictureOption, &TikzOption, &ToOption}) {
        if (parser.isSet(CheckOption) && parser.isSet(*other)) {
            error = QStringLiteral("--check no se combina con %1").arg(LongName(*other));
            return std::nullopt;
        }
    }
    if (parser.isSet(LatexOption) && !parser.isSet(TraceOption)) {
        error = QStringLiteral("--latex solo vale con --trace");
        return std::nullopt;
    }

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
    request.Picture = parser.value(PictureOption);
    request.Check = parser.value(CheckOption);
    request.Tikz = parser.value(TikzOption);
    for (const QCommandLineOption* option : {&PictureOption, &CheckOption, &TikzOption}) {
        if (parser.isSet(*option) && parser.value(*option).isEmpty()) {
            error = MissingValue(LongName(*option));
            return std::nullopt;
        }
    }
    if (request.Route || request.Trace || parser.isSet(PictureOption) || parser.isSet(CheckOption)
        || parser.isSet(TikzOption))
        request.Mode = TCommandRequest::TMode::Headless;

    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        error = QStringLiteral("sobra «%1»: se abre un solo archivo").arg(files.at(1));
        return std::nullopt;
    }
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
    QCommandLineParser parser;
    AddOptions(parser);
    return parser.helpText();
}
