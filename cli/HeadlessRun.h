// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's runs without a window: help, version, route, trace, check, picture, TikZ, exercise and sheet.
#pragma once

#include "cli/CommandLine.h"

#include <QTextStream>

// Does what request asks (any mode but the window) and gives the exit status.
// Answers go to out, faults to err. A picture or a sheet needs a QGuiApplication.
int RunHeadless(const TCommandRequest& request, QTextStream& out, QTextStream& err);

// RunHeadless as the whole program: the application object (on the offscreen
// platform when a picture or sheet is painted, so no display is needed), Qt's Spanish
// texts, and the standard streams.
int RunHeadlessProgram(int& argc, char** argv, const TCommandRequest& request);
