// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <gtest/gtest.h>

namespace {

using TMode = TCommandRequest::TMode;

QStringList Arguments(std::initializer_list<const char*> given)
{
    QStringList arguments{QStringLiteral("nodalia")};
    for (const char* argument : given)
        arguments << QString::fromUtf8(argument);
    return arguments;
}

TEST(CommandLine, ReadsWhatIsAsked)
{
    struct Case {
        const char* name;
        std::initializer_list<const char*> arguments;
        TCommandRequest request;
    };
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
        {"board as tikz",
         {"--tikz", "b.tex", "g.graphml"},
         {TMode::Headless, "g.graphml", false, NoNode, NoNode, "", false, "b.tex"}},
        {"tikz and picture of the route",
         {"--route", "--tikz=b.tex", "--picture", "b.svg", "g.graphml"},
         {TMode::Headless, "g.graphml", true, NoNode, NoNode, "b.svg", false, "b.tex"}},
        {"trace as latex",
         {"--trace", "--latex", "--from", "2", "g.graphml"},
         {TMode::Headless, "g.graphml", false, 2, NoNode, "", true, "", true}},
        {"a file named like an option after --",
         {"--route", "--", "--g"},
         {TMode::Headless, "--g", true, NoNode, NoNode, ""}},
        {"help wins over the rest", {"--route", "--help"}, {TMode::Help, "", false, NoNode, NoNode, ""}},
        {"short help", {"-h"}, {TMode::Help, "", false, NoNode, NoNode, ""}},
        {"version", {"--version", "g.graphml"}, {TMode::Version, "", false, NoNode, NoNode, ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        const std::optional<TCommandRequest> request = ParseCommandLine(Arguments(c.arguments), error);
        ASSERT_TRUE(request) << error.toStdString();
        EXPECT_TRUE(*request == c.request);
    }
}

TEST(CommandLine, SaysWhatIsWrong)
{
    struct Case {
        const char* name;
        std::initializer_list<const char*> arguments;
        const char* error;
    };
    const Case cases[] = {
        {"unknown long option", {"--route", "--x", "g.graphml"}, "opción desconocida: --x"},
        {"unknown short option", {"-q", "g.graphml"}, "opción desconocida: -q"},
        {"unknown among short ones", {"-hq"}, "opción desconocida: -q"},
        {"unknown before a missing value", {"--nodes", "--route", "--from"}, "opción desconocida: --nodes"},
        {"value missing at the end", {"g.graphml", "--route", "--to"}, "falta el valor de --to"},
        {"empty value", {"--picture=", "g.graphml"}, "falta el valor de --picture"},
        {"flag given a value", {"--from=1", "--route=3", "g.graphml"}, "--route no lleva valor"},
        {"node zero", {"--route", "--from", "0", "g.graphml"}, "--from 0 no es un número de nodo (1, 2, 3…)"},
        {"node not a number", {"--route", "--to", "dos", "g.graphml"}, "--to dos no es un número de nodo (1, 2, 3…)"},
        {"node without a route",
         {"--picture", "b.bmp", "--from", "2", "g.graphml"},
         "--from solo vale con --route o --trace"},
        {"trace with a route", {"--trace", "--route", "g.graphml"}, "--trace no se combina con --route"},
        {"trace with a picture", {"--picture=b.bmp", "--trace", "g.graphml"}, "--trace no se combina con --picture"},
        {"trace with tikz", {"--tikz=b.tex", "--trace", "g.graphml"}, "--trace no se combina con --tikz"},
        {"latex without a trace", {"--latex", "--route", "g.graphml"}, "--latex solo vale con --trace"},
        {"latex given a value", {"--trace", "--latex=1", "g.graphml"}, "--latex no lleva valor"},
        {"empty tikz", {"--tikz=", "g.graphml"}, "falta el valor de --tikz"},
        {"tikz without a file", {"--tikz", "b.tex"}, "falta el archivo del grafo"},
        {"trace without a file", {"--trace", "--from", "2"}, "falta el archivo del grafo"},
        {"route without a file", {"--route"}, "falta el archivo del grafo"},
        {"picture without a file", {"--picture", "b.bmp"}, "falta el archivo del grafo"},
        {"two files", {"a.graphml", "b.graphml"}, "sobra «b.graphml»: se abre un solo archivo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        EXPECT_FALSE(ParseCommandLine(Arguments(c.arguments), error));
        EXPECT_EQ(error.toStdString(), c.error);
    }
}

}  // namespace
