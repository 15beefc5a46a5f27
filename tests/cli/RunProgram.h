// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the real program from the command line, as a user would, with no display at all.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

struct TRun {
    int Status = -1;  // -1 when it did not end by itself within 30 s
    QString Out;
    QString Err;
};

// Runs nodalia without any display, and without the offscreen platform the
// tests themselves run on. runtimeFolder stands for a session's runtime
// folder where there is none, since without one Qt warns on stderr whatever
// the program does.
inline TRun RunProgram(const QStringList& arguments, const QString& runtimeFolder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    if (!environment.contains(QStringLiteral("XDG_RUNTIME_DIR")))
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(NODALIA_PROGRAM), arguments);
    TRun run;
    if (!program.waitForFinished(30000) || program.exitStatus() != QProcess::NormalExit)
        return run;
    run.Status = program.exitCode();
    run.Out = QString::fromUtf8(program.readAllStandardOutput());
    run.Err = QString::fromUtf8(program.readAllStandardError());
    return run;
}
