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

// Runs program with arguments without any display, without the offscreen
// platform the tests themselves run on, and without a session's runtime
// folder, so that any note of Qt's on stderr shows; then with the NAME=value
// settings of environment. Through wrapper when given, such as a command
// that changes the user.
TProgramRun RunProgram(const QString& program, const QStringList& arguments, const QStringList& environment = {},
                       const QStringList& wrapper = {});
