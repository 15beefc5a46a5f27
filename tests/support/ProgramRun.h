// SPDX-License-Identifier: GPL-3.0-or-later
// The real program run from the command line, as on a machine with no display at all.
#pragma once

#include <QString>
#include <QStringList>

struct TRun {
    int Status = -1;  // -1 when it did not finish normally within 30 s
    QString Out;
    QString Err;
};

// Runs program without any display, and without the offscreen platform the
// tests themselves run on. A session's runtime folder is there (folder when
// the environment names none), since without one Qt warns on stderr whatever
// the program does.
TRun RunWithoutDisplay(const QString& program, const QStringList& arguments, const QString& folder);
