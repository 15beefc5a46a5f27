// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ProgramRun.h"

#include "tests/support/Patience.h"

#include <QProcess>
#include <QProcessEnvironment>

// Runs a program to its end with the display variables taken out of the environment, then hands
// back its exit code and both output streams decoded as UTF-8. The removals come before the
// caller's NAME=value settings, so a caller can put one back. A setting is split at its first '='
// only: "A=b=c" sets A to "b=c". With a wrapper, its first entry is what starts, and program and
// its arguments follow the wrapper's own. A failed start, a timeout or a crash returns run as
// constructed, without output.
TProgramRun RunProgram(const QString& program, const QStringList& arguments, const QStringList& environment,
                       const QStringList& wrapper)
{
    QProcessEnvironment settings = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        settings.remove(QLatin1String(name));
    for (const QString& setting : environment)
        settings.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    QProcess process;
    process.setProcessEnvironment(settings);
    if (wrapper.isEmpty())
        process.start(program, arguments);
    else
        process.start(wrapper.constFirst(), wrapper.mid(1) + QStringList{program} + arguments);
    TProgramRun run;
    if (!process.waitForFinished(PatienceMs) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.Status = process.exitCode();
    run.Out = QString::fromUtf8(process.readAllStandardOutput());
    run.Err = QString::fromUtf8(process.readAllStandardError());
    return run;
}
