// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandOptions.h"

#include "export/ExerciseSheet.h"

// Defines the command line's options as global constants, with their names, help texts and value
// names, and the small helpers that list and name them. The parser is filled from AllOptions, and
// TakesValue searches the same list, so an option left out of it would be unknown on the command
// line. Code that asks whether an option is set passes these same objects. An option with a value
// name expects a value; one without is a flag.
const QCommandLineOption HelpOption({QStringLiteral("h"), QStringLiteral("help")},
                                    QStringLiteral("Muestra esta ayuda y termina."));
const QCommandLineOption VersionOption({QStringLiteral("v"), QStringLiteral("version")},
                                       QStringLiteral("Muestra la versión y termina."));
// A flag, so ParseFault answers --route=3 with "--route no lleva valor".
const QCommandLineOption RouteOption(QStringLiteral("route"),
                                     QStringLiteral("Escribe la ruta más corta del grafo, nodo a nodo, y su "
                                                    "distancia, sin abrir la ventana."));
const QCommandLineOption TraceOption(QStringLiteral("trace"),
                                     QStringLiteral("Escribe la tabla de la búsqueda de la ruta, paso a paso, "
                                                    "en CSV, sin abrir la ventana."));
// The value is the table to grade; the graph it belongs to is still the positional ARCHIVO.
const QCommandLineOption CheckOption(QStringLiteral("check"),
                                     QStringLiteral("Corrige una tabla de la búsqueda escrita a mano o en una hoja "
                                                    "de cálculo (CSV): dice cada error y cuenta los aciertos."),
                                     QStringLiteral("TABLA.csv"));
// The value name does more than fill the help: without it the option would become a flag, and
// --from 3 would leave the 3 behind as a file name.
const QCommandLineOption FromOption(QStringLiteral("from"),
                                    QStringLiteral("Con --route, --trace o --check, empieza en el nodo N en vez "
                                                   "del nodo de empiezo del archivo."),
                                    QStringLiteral("N"));
// Unlike --from, this text leaves out --check, because Combinations refuses the pair: grading
// follows the search to its end.
const QCommandLineOption ToOption(QStringLiteral("to"),
                                  QStringLiteral("Con --route o --trace, termina en el nodo M en vez del "
                                                 "nodo de fin del archivo."),
                                  QStringLiteral("M"));
// May be given together with --route and --tikz in one run, but not with --trace or --check.
const QCommandLineOption PictureOption(QStringLiteral("picture"),
                                       QStringLiteral("Guarda el dibujo del tablero, sin abrir la ventana, en el "
                                                      "formato de su extensión: .png, .svg o .pdf, y BMP de 24 bits "
                                                      "para cualquier otra; con --route, con la ruta pintada."),
                                       QStringLiteral("IMAGEN"));
const QCommandLineOption TikzOption(QStringLiteral("tikz"),
                                    QStringLiteral("Guarda el tablero como documento LaTeX con un dibujo TikZ, sin "
                                                   "abrir la ventana; con --route, con la ruta resaltada."),
                                    QStringLiteral("ARCHIVO.tex"));
// A flag that changes only how the trace is written; Combinations refuses it without --trace.
const QCommandLineOption LatexOption(QStringLiteral("latex"),
                                     QStringLiteral("Con --trace, escribe la tabla como tabular de LaTeX en vez de "
                                                    "CSV."));
const QCommandLineOption ExerciseOption(QStringLiteral("exercise"),
                                        QStringLiteral("Escribe en ARCHIVO un ejercicio nuevo, con su inicio y su "
                                                       "fin, sin abrir la ventana, y muestra su semilla."));
const QCommandLineOption SeedOption(QStringLiteral("seed"),
                                    QStringLiteral("Con --exercise, la semilla (con --sheet, la del primer ejercicio, "
                                                   "y cada uno la siguiente): la misma semilla, la misma dificultad y "
                                                   "los mismos nodos dan siempre el mismo tablero. Sin ella se elige una "
                                                   "al azar."),
                                    QStringLiteral("S"));
// The level names, node counts and weights are written out by hand, so a change to the level rules
// needs the same change here.
const QCommandLineOption
    LevelOption(QStringLiteral("level"),
                QStringLiteral("Con --exercise o --sheet, la dificultad: facil (5 nodos, pesos de 1 a "
                               "9), media (7 nodos, de 1 a 20) o dificil (9 nodos, de 1 a 30). Sin "
                               "ella, facil."),
                QStringLiteral("DIFICULTAD"));
// These limits are typed in as well, while ReadExerciseOptions checks against MinNodes and
// MaxExerciseNodes. The text and those values have to be changed together.
const QCommandLineOption
    NodesOption(QStringLiteral("nodes"),
                QStringLiteral("Con --exercise o --sheet, cuántos nodos, de 3 a 30 (media desde 4, "
                               "dificil desde 5); con más nodos que los de su dificultad, los pesos de "
                               "facil y media llegan más arriba."),
                QStringLiteral("N"));
// The sheet's file is this option's value, which is why SheetRun accepts no positional file.
const QCommandLineOption SheetOption(QStringLiteral("sheet"),
                                     QStringLiteral("Escribe en HOJA.pdf una hoja de ejercicios nuevos, uno por "
                                                    "página, con la tabla de etiquetas por llenar, sin abrir la "
                                                    "ventana, y muestra su primera semilla."),
                                     QStringLiteral("HOJA.pdf"));
// The upper limit is filled in from MaxSheetExercises, so this text follows the constant by
// itself.
const QCommandLineOption
    CountOption(QStringLiteral("count"),
                QStringLiteral("Con --sheet, cuántos ejercicios, de 1 a %1. Sin él, 1.").arg(MaxSheetExercises),
                QStringLiteral("K"));
const QCommandLineOption SolutionsOption(QStringLiteral("solutions"),
                                         QStringLiteral("Con --sheet, escribe también las soluciones: las mismas "
                                                        "páginas con la tabla llena, la ruta y su distancia."),
                                         QStringLiteral("SOLUCIONES.pdf"));

std::span<const QCommandLineOption* const> AllOptions()
{
    // The array is static because the returned span only points at it; a local one would be gone
    // on return. It holds addresses alone, so it can be built without reading the options
    // themselves.
    static const QCommandLineOption* const options[]
        = {&HelpOption,  &VersionOption, &RouteOption, &TraceOption, &CheckOption,    &FromOption,
           &ToOption,    &PictureOption, &TikzOption,  &LatexOption, &ExerciseOption, &SeedOption,
           &LevelOption, &NodesOption,   &SheetOption, &CountOption, &SolutionsOption};
    return options;
}

// Takes the last name, so an option with a short form must list that one first: {"h", "help"}
// gives "--help", and the reverse order would give "--h".
QString LongName(const QCommandLineOption& option) { return QStringLiteral("--") + option.names().constLast(); }

// The name must arrive with its dashes, as LongName gives it, since none are added here.
QString MissingValue(const QString& option) { return QStringLiteral("falta el valor de %1").arg(option); }
