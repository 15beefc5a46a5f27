// SPDX-License-Identifier: GPL-3.0-or-later
// Program entry: the command line, then either a run without a window or the
// application object, Spanish for Qt's own texts, and the three windows.
#include "HeadlessRun.h"
#include "QtTexts.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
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

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("nodalia"));
    QApplication::setApplicationVersion(QStringLiteral(NODALIA_VERSION));
    // The desktop entry's base name, which is also the Wayland app id.
    QApplication::setDesktopFileName(QStringLiteral("io.github.nodalia.Nodalia"));
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/nodalia-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    // The interface is Spanish, so the file dialog, message box buttons and
    // text menus that Qt draws are too.
    QTranslator qtTexts;
    InstallQtSpanish(qtTexts);

    TForm1 form1;
    TForm2 form2(form1.LinkWeight, &form1);
    TForm3 form3(&form1);
    form1.UseDialogs(form2, form3);
    form1.show();
    if (!request->File.isEmpty())
        form1.OpenGraphFile(request->File);
    return QApplication::exec();
}
