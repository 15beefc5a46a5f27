// SPDX-License-Identifier: GPL-3.0-or-later
// Program entry: the command line, then either a run without a window or the
// application object, Spanish for Qt's own texts, and the main window.
#include "board/ResourceImage.h"
#include "cli/ExitStatus.h"
#include "cli/HeadlessRun.h"
#include "cli/NoDisplay.h"
#include "cli/QtTexts.h"
#include "ui/StartupWarmup.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <optional>

int main(int argc, char* argv[])
{
    UseSpanishLocale();
    // Read before any application object exists, which the request decides.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QString fault;
    const std::optional<TCommandRequest> request = ParseCommandLine(arguments, fault);
    if (!request) {
        QTextStream err(stderr);
        return ReportFault(err, fault);
    }
    if (request->Mode != TCommandRequest::TMode::Window)
        return RunHeadlessProgram(argc, argv, *request);

    TStartupWarmup warmup;
    std::optional<TNoDisplayGuard> noDisplay(std::in_place);
    QApplication app(argc, argv);
    noDisplay.reset();
    warmup.Wait();
    QApplication::setApplicationName(QStringLiteral("nodalia"));
    QApplication::setApplicationVersion(QStringLiteral(NODALIA_VERSION));
    // The desktop entry's base name, which is also the Wayland app id.
    QApplication::setDesktopFileName(QStringLiteral("io.github.nodalia.Nodalia"));
    // The interface is Spanish, so the file dialog, message box buttons and
    // text menus that Qt draws are too.
    const TQtSpanish qtTexts;

    int status = 0;
    {
        TForm1 form1;
        form1.show();
        // The window's icon is for task switchers; it follows the window
        // rather than delaying it.
        QTimer::singleShot(0, &form1, [] {
            QIcon icon;
            // Large enough for task switchers; desktops that know the launcher
            // entry take the installed icons instead.
            for (int size : {16, 24, 32, 48, 64, 128})
                icon.addPixmap(
                    QPixmap::fromImage(ReadResourceImage(QStringLiteral(":/icons/nodalia-%1.png").arg(size), "PNG")));
            QApplication::setWindowIcon(icon);
        });
        if (!request->File.isEmpty())
            form1.OpenGraphFile(request->File);
        status = QApplication::exec();
    }
    // Qt 6.4's Wayland client can deadlock while taking its display down (its
    // event thread waits for a read that never comes), and the process would
    // live on with its window gone. The program's own work is all done here.
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
