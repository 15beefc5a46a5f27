// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandLine.h"

#include <gtest/gtest.h>

namespace {

using TMode = TCommandRequest::TMode;
using enum TExerciseLevel;

// Builds the request expected from a --sheet command. The graph file stays at its default, because
// a sheet is written to the file named by --sheet and takes no other. An empty solutions name
// stands for no solutions asked for.
TCommandRequest SheetRun(TExerciseRequest exercise, int count, const char* file, const char* solutions)
{
    TCommandRequest request;
    request.Mode = TMode::Headless;
    // Filled by position: the exercise settings, how many exercises, the sheet's file and the
    // solutions' file. The last two are both strings, so swapping them would still compile.
    request.Sheet = TSheetCommand{exercise, count, QString::fromUtf8(file), QString::fromUtf8(solutions)};
    return request;
}

// Turns the literals of a case into the list the parser takes, shaped like the arguments of a real
// run.
QStringList Arguments(std::initializer_list<const char*> given)
{
    // The program's own name comes first, as in argv. The parser must pass over it: with no other
    // arguments the request has no file, and with one file it is not taken for a second.
    QStringList arguments{QStringLiteral("nodalia")};
    // Decoded as UTF-8, which the accented level name fácil needs to arrive intact.
    for (const char* argument : given)
        arguments << QString::fromUtf8(argument);
    return arguments;
}

// Each command line must give exactly the request beside it, with every field not asked for left
// at its default. A file alone opens the window, while a task such as --route, --trace or --check
// makes the run headless.
TEST(CommandLine, ReadsWhatIsAsked)
{
    struct Case {
        const char* name;
        // An initializer_list does not own its elements. It works here because the cases are
        // brace-initialised in place, which keeps the arrays behind the lists alive as long as the
        // cases themselves. Copying a case to somewhere that outlives them would leave its list
        // dangling.
        std::initializer_list<const char*> arguments;
        // The braces are read by position: mode, file, route, from, to, picture, trace, table to
        // check, exercise, tikz file, latex. Fields left off the end keep their defaults. A field
        // added in the middle of TCommandRequest would shift the values after it in every case
        // below.
        TCommandRequest request;
    };
    // Values may follow a space or an equals sign, and options may come after the file. After --
    // even a name starting with dashes is a file. Help and version drop everything else, so
    // --route with --help does not complain of a missing file. An exercise without options is Easy
    // with 5 nodes, and Medium alone brings 7. A seed not given is left empty, which differs from
    // seed 0, and the largest one accepted is 2^64 - 1.
    const Case cases[] = {
        {"nothing opens the empty window", {}, {TMode::Window, "", false, NoNode, NoNode, ""}},
        {"a file alone opens it in the window", {"g.graphml"}, {TMode::Window, "g.graphml", false, NoNode, NoNode, ""}},
        {"route", {"--route", "g.graphml"}, {TMode::Headless, "g.graphml", true, NoNode, NoNode, ""}},
        {"route between given nodes",
         {"--route", "--from", "2", "--to=12", "g.graphml"},
         {TMode::Headless, "g.graphml", true, 2, 12, ""}},
        {"picture alone",
         {"--picture", "b.bmp", "g.graphml"},
         {TMode::Headless, "g.graphml", false, NoNode, NoNode, "b.bmp"}},
        {"picture of the route",
         {"g.graphml", "--picture=b.bmp", "--route"},
         {TMode::Headless, "g.graphml", true, NoNode, NoNode, "b.bmp"}},
        {"trace", {"--trace", "g.graphml"}, {TMode::Headless, "g.graphml", false, NoNode, NoNode, "", true}},
        {"trace from a given node",
         {"--trace", "--from=3", "--to", "5", "g.graphml"},
         {TMode::Headless, "g.graphml", false, 3, 5, "", true}},
        {"check",
         {"--check", "t.csv", "g.graphml"},
         {TMode::Headless, "g.graphml", false, NoNode, NoNode, "", false, "t.csv"}},
        {"check from a given node",
         {"--check=t.csv", "--from", "2", "g.graphml"},
         {TMode::Headless, "g.graphml", false, 2, NoNode, "", false, "t.csv"}},
        {"board as tikz",
         {"--tikz", "b.tex", "g.graphml"},
         {TMode::Headless, "g.graphml", false, NoNode, NoNode, "", false, "", std::nullopt, "b.tex"}},
        {"tikz and picture of the route",
         {"--route", "--tikz=b.tex", "--picture", "b.svg", "g.graphml"},
         {TMode::Headless, "g.graphml", true, NoNode, NoNode, "b.svg", false, "", std::nullopt, "b.tex"}},
        {"trace as latex",
         {"--trace", "--latex", "--from", "2", "g.graphml"},
         {TMode::Headless, "g.graphml", false, 2, NoNode, "", true, "", std::nullopt, "", true}},
        {"a file named like an option after --",
         {"--route", "--", "--g"},
         {TMode::Headless, "--g", true, NoNode, NoNode, ""}},
        {"help wins over the rest", {"--route", "--help"}, {TMode::Help, "", false, NoNode, NoNode, ""}},
        {"short help", {"-h"}, {TMode::Help, "", false, NoNode, NoNode, ""}},
        {"version", {"--version", "g.graphml"}, {TMode::Version, "", false, NoNode, NoNode, ""}},
        {"exercise of the first level",
         {"--exercise", "e.graphml"},
         {TMode::Headless, "e.graphml", false, NoNode, NoNode, "", false, {}, TExerciseRequest{{}, Easy, 5}}},
        {"exercise from a seed",
         {"--exercise", "--seed", "42", "--level", "media", "e.graphml"},
         {TMode::Headless, "e.graphml", false, NoNode, NoNode, "", false, {}, TExerciseRequest{42, Medium, 7}}},
        {"exercise of every option",
         {"e.graphml", "--level=dificil", "--nodes", "30", "--seed=18446744073709551615", "--exercise"},
         {TMode::Headless,
          "e.graphml",
          false,
          NoNode,
          NoNode,
          "",
          false,
          {},
          TExerciseRequest{18446744073709551615u, Hard, 30}}},
        {"exercise, the level with its accent, few nodes",
         {"--exercise", "--level", "fácil", "--nodes", "3", "--seed", "0", "e.graphml"},
         {TMode::Headless, "e.graphml", false, NoNode, NoNode, "", false, {}, TExerciseRequest{0, Easy, 3}}},
        {"sheet of one exercise", {"--sheet", "h.pdf"}, SheetRun({{}, Easy, 5}, 1, "h.pdf", "")},
        {"sheet of every option",
         {"--sheet=h.pdf", "--count", "30", "--seed", "9", "--level", "dificil", "--nodes", "12", "--solutions",
          "s.pdf"},
         SheetRun({9, Hard, 12}, 30, "h.pdf", "s.pdf")},
        {"sheet of the most exercises", {"--count=500", "--sheet", "h.pdf"}, SheetRun({{}, Easy, 5}, 500, "h.pdf", "")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        const std::optional<TCommandRequest> request = ParseCommandLine(Arguments(c.arguments), error);
        // Fatal, because the next line dereferences the optional. On failure it prints the
        // parser's own message.
        ASSERT_TRUE(request) << error.toStdString();
        // Compares the whole request, so an option that spills over into a field it does not own
        // fails too. A failure names the case but not the field that differs.
        EXPECT_TRUE(*request == c.request);
    }
}

// Each faulty command line must give no request and one exact message. Many of them hold a single
// fault; those with more than one also fix which is told first, and that order is part of what is
// tested.
TEST(CommandLine, SaysWhatIsWrong)
{
    struct Case {
        const char* name;
        std::initializer_list<const char*> arguments;
        // The full text, without the program's name in front, and not just a part of it.
        const char* error;
    };
    // Unknown options are told before anything else: --nudos comes ahead of the missing value of
    // --from, and in -hq the unknown q beats the request for help. When two options clash, the
    // message does not follow the order typed: --trace --check and --check --route both name
    // --check first. The least number of nodes depends on the level, so 4 is too few for dificil,
    // which starts at 5, though facil starts at 3. Limits are tried just outside: 0 and 501
    // exercises, 31 nodes, and a seed of 2^64. The count +7 is refused for its sign.
    const Case cases[] = {
        {"unknown long option", {"--route", "--x", "g.graphml"}, "opción desconocida: --x"},
        {"unknown short option", {"-q", "g.graphml"}, "opción desconocida: -q"},
        {"unknown among short ones", {"-hq"}, "opción desconocida: -q"},
        {"unknown before a missing value", {"--nudos", "--route", "--from"}, "opción desconocida: --nudos"},
        {"value missing at the end", {"g.graphml", "--route", "--to"}, "falta el valor de --to"},
        {"empty value", {"--picture=", "g.graphml"}, "falta el valor de --picture"},
        {"flag given a value", {"--from=1", "--route=3", "g.graphml"}, "--route no lleva valor"},
        {"node zero", {"--route", "--from", "0", "g.graphml"}, "--from 0 no es un número de nodo (1, 2, 3…)"},
        {"node not a number", {"--route", "--to", "dos", "g.graphml"}, "--to dos no es un número de nodo (1, 2, 3…)"},
        {"node without a route",
         {"--picture", "b.bmp", "--from", "2", "g.graphml"},
         "--from solo vale con --route, --trace o --check"},
        {"end with a check", {"--check", "t.csv", "--to", "2", "g.graphml"}, "--check no se combina con --to"},
        {"end without a route",
         {"--picture", "b.bmp", "--to", "2", "g.graphml"},
         "--to solo vale con --route o --trace"},
        {"trace with a route", {"--trace", "--route", "g.graphml"}, "--trace no se combina con --route"},
        {"trace with a picture", {"--picture=b.bmp", "--trace", "g.graphml"}, "--trace no se combina con --picture"},
        {"trace with tikz", {"--tikz=b.tex", "--trace", "g.graphml"}, "--trace no se combina con --tikz"},
        {"latex without a trace", {"--latex", "--route", "g.graphml"}, "--latex solo vale con --trace"},
        {"latex given a value", {"--trace", "--latex=1", "g.graphml"}, "--latex no lleva valor"},
        {"empty tikz", {"--tikz=", "g.graphml"}, "falta el valor de --tikz"},
        {"tikz without a file", {"--tikz", "b.tex"}, "falta el archivo del grafo"},
        {"trace without a file", {"--trace", "--from", "2"}, "falta el archivo del grafo"},
        {"check with a trace", {"--trace", "--check", "t.csv", "g.graphml"}, "--check no se combina con --trace"},
        {"check with a route", {"--check", "t.csv", "--route", "g.graphml"}, "--check no se combina con --route"},
        {"check with a picture",
         {"--check", "t.csv", "--picture", "b.bmp", "g.graphml"},
         "--check no se combina con --picture"},
        {"check with tikz", {"--check", "t.csv", "--tikz", "b.tex", "g.graphml"}, "--check no se combina con --tikz"},
        {"check without a file", {"--check", "t.csv"}, "falta el archivo del grafo"},
        {"check without a table", {"g.graphml", "--check"}, "falta el valor de --check"},
        {"check with an empty table name", {"--check=", "g.graphml"}, "falta el valor de --check"},
        {"route without a file", {"--route"}, "falta el archivo del grafo"},
        {"picture without a file", {"--picture", "b.bmp"}, "falta el archivo del grafo"},
        {"two files", {"a.graphml", "b.graphml"}, "sobra «b.graphml»: se abre un solo archivo"},
        {"seed not a number",
         {"--exercise", "--seed", "tres", "e.graphml"},
         "--seed tres no es una semilla: un número entero de 0 a 18446744073709551615"},
        {"seed below 0",
         {"--exercise", "--seed=-1", "e.graphml"},
         "--seed -1 no es una semilla: un número entero de 0 a 18446744073709551615"},
        {"seed past 64 bits",
         {"--exercise", "--seed", "18446744073709551616", "e.graphml"},
         "--seed 18446744073709551616 no es una semilla: un número entero de 0 a 18446744073709551615"},
        {"unknown level",
         {"--exercise", "--level", "experto", "e.graphml"},
         "--level experto no es una dificultad: facil, media o dificil"},
        {"too few nodes for the level",
         {"--exercise", "--level", "dificil", "--nodes", "4", "e.graphml"},
         "--nodes 4 no vale para la dificultad dificil: de 5 a 30 nodos"},
        {"more nodes than the board holds",
         {"--exercise", "--nodes", "31", "e.graphml"},
         "--nodes 31 no vale para la dificultad facil: de 3 a 30 nodos"},
        {"nodes not a number",
         {"--exercise", "--nodes", "+7", "e.graphml"},
         "--nodes +7 no vale para la dificultad facil: de 3 a 30 nodos"},
        {"seed without an exercise", {"--seed", "4", "g.graphml"}, "--seed solo vale con --exercise o --sheet"},
        {"level without an exercise",
         {"--route", "--level", "media", "g.graphml"},
         "--level solo vale con --exercise o --sheet"},
        {"empty seed", {"--exercise", "--seed=", "e.graphml"}, "falta el valor de --seed"},
        {"exercise given a value", {"--exercise=1", "e.graphml"}, "--exercise no lleva valor"},
        {"exercise with a route", {"--exercise", "--route", "e.graphml"}, "--exercise no se combina con --route"},
        {"exercise with a picture",
         {"--picture=b.bmp", "--exercise", "e.graphml"},
         "--exercise no se combina con --picture"},
        {"exercise from a node", {"--exercise", "--from", "2", "e.graphml"}, "--exercise no se combina con --from"},
        {"exercise as tikz", {"--exercise", "--tikz", "b.tex", "e.graphml"}, "--exercise no se combina con --tikz"},
        {"exercise with a check",
         {"--exercise", "--check", "t.csv", "e.graphml"},
         "--exercise no se combina con --check"},
        {"exercise without a file", {"--exercise", "--seed", "5"}, "falta el archivo donde escribir el ejercicio"},
        {"exercise into two files",
         {"--exercise", "a.graphml", "b.graphml"},
         "sobra «b.graphml»: el ejercicio se escribe en un solo archivo"},
        {"no exercises on a sheet", {"--sheet", "h.pdf", "--count", "0"}, "--count 0 no vale: de 1 a 500 ejercicios"},
        {"too many exercises", {"--sheet", "h.pdf", "--count", "501"}, "--count 501 no vale: de 1 a 500 ejercicios"},
        {"count not a number", {"--sheet", "h.pdf", "--count=-2"}, "--count -2 no vale: de 1 a 500 ejercicios"},
        {"count without a sheet", {"--exercise", "--count", "3", "e.graphml"}, "--count solo vale con --sheet"},
        {"solutions without a sheet",
         {"--solutions", "s.pdf", "--route", "g.graphml"},
         "--solutions solo vale con --sheet"},
        {"empty sheet name", {"--sheet=", "--count", "2"}, "falta el valor de --sheet"},
        {"sheet name missing at the end", {"--count", "2", "--sheet"}, "falta el valor de --sheet"},
        {"empty solutions name", {"--sheet", "h.pdf", "--solutions="}, "falta el valor de --solutions"},
        {"sheet and exercise", {"--sheet", "h.pdf", "--exercise", "e.graphml"}, "--sheet no se combina con --exercise"},
        {"sheet with a route", {"--route", "--sheet", "h.pdf"}, "--sheet no se combina con --route"},
        {"sheet with a check", {"--sheet", "h.pdf", "--check", "t.csv"}, "--sheet no se combina con --check"},
        {"sheet with a file",
         {"--sheet", "h.pdf", "g.graphml"},
         "sobra «g.graphml»: la hoja se escribe en el archivo de --sheet"},
        {"sheet of too few nodes",
         {"--sheet", "h.pdf", "--level", "dificil", "--nodes", "4"},
         "--nodes 4 no vale para la dificultad dificil: de 5 a 30 nodos"},
        {"sheet of an unknown level",
         {"--sheet", "h.pdf", "--level", "experto"},
         "--level experto no es una dificultad: facil, media o dificil"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh in each round, so a message left by the case before can't satisfy this one.
        QString error;
        // Only whether a request came back is looked at; the request itself is dropped. The check
        // is not fatal, so the message is still compared and shown when the parser wrongly accepts
        // a line.
        EXPECT_FALSE(ParseCommandLine(Arguments(c.arguments), error));
        // Converted to UTF-8 to match the bytes of the literals, which hold accents, quotation
        // marks and an ellipsis.
        EXPECT_EQ(error.toStdString(), c.error);
    }
}

}  // namespace
