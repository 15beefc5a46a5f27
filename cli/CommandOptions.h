// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's options: names, values and help texts, shared by the parser and the runs.
#pragma once

#include <QCommandLineOption>
#include <QString>

#include <span>

extern const QCommandLineOption HelpOption;
extern const QCommandLineOption VersionOption;
extern const QCommandLineOption RouteOption;
extern const QCommandLineOption TraceOption;
extern const QCommandLineOption CheckOption;
extern const QCommandLineOption FromOption;
extern const QCommandLineOption ToOption;
extern const QCommandLineOption PictureOption;
extern const QCommandLineOption TikzOption;
extern const QCommandLineOption LatexOption;
extern const QCommandLineOption ExerciseOption;
extern const QCommandLineOption SeedOption;
extern const QCommandLineOption LevelOption;
extern const QCommandLineOption NodesOption;
extern const QCommandLineOption SheetOption;
extern const QCommandLineOption CountOption;
extern const QCommandLineOption SolutionsOption;

// Every option, in the order --help lists them.
std::span<const QCommandLineOption* const> AllOptions();

// "--name" for an option, by its long name.
QString LongName(const QCommandLineOption& option);
// The fault of an option, named as typed, given without its value.
QString MissingValue(const QString& option);
