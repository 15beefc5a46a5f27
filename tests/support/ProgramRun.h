// SPDX-License-Identifier: GPL-3.0-or-later
// The real program run from the command line as on a machine with no display.
#pragma once

#include <QString>
#include <QStringList>

struct TProgramRun {
    int Status = -1;  // -1: it did not finish normally
    QString Out;
    QString Err;
};

// Runs program with arguments without any display, and without the offscreen
// platform the tests themselves run on. runtimeFolder stands in for a
// session's runtime folder where there is none, since without one Qt warns on
// stderr whatever the program does.
TProgramRun RunProgram(const QString& program, const QStringList& arguments, const QString& runtimeFolder);
