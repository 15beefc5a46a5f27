// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/HeadlessRun.h"

#include "cli/CheckRun.h"
#include "cli/ExitStatus.h"
#include "cli/ExportRun.h"
#include "cli/QtTexts.h"
#include "core/LatexTable.h"
#include "core/BoardWords.h"
#include "core/RouteListing.h"
#include "core/TraceTable.h"
#include "io/GraphMLReader.h"

#include <QGuiApplication>

#include <cassert>
#include <cstdio>
#include <memory>

namespace {

// n, when given for option, must be a node of the file.
bool CheckNode(const char* option, int n, const TBoardModel& model, const QString& file, QTextStream& err)
{
    // NoNode means the option was not given. On a graph of 5 nodes 5 passes and 6 is refused; on
    // an empty one a positive number is refused, with its own wording because a range "from 1 to
    // 0" would make no sense.
    if (n == NoNode || n <= model.NodeCount)
        return true;
    const QString where = model.NodeCount == 0
                              ? QStringLiteral("«%1» no tiene nodos").arg(file)
                              : QStringLiteral("los nodos de «%1» van del 1 al %2").arg(file).arg(model.NodeCount);
    ReportFault(err, QStringLiteral("%1 %2 no es un nodo del grafo: %3").arg(QLatin1String(option)).arg(n).arg(where));
    return false;
}

// The listing as the window shows it, a line per item, then the total.
void WriteRoute(const TBoardModel& model, QTextStream& out)
{
    QString listing = QString::fromStdString(RouteListing(model.Route, model.Weights));
    listing.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out << listing << "\nDistancia: " << model.Route.Cost << '\n';
}

// The table of the search from the start, as CSV or as LaTeX, and whether it
// reaches the end.
int WriteTrace(TBoardModel& model, bool latex, QTextStream& out, QTextStream& err)
{
    // A search needs a node to set out from, so no table is printed. This counts as no route,
    // status 1, and not as a fault.
    if (model.StartNode == NoNode) {
        TellError(err, QStringLiteral("el grafo no tiene nodo de empiezo: no hay búsqueda que mostrar"));
        return ExitNoRoute;
    }
    const std::vector<TSearchStep> steps = TraceSearch(model.Weights, model.StartNode, model.NodeCount);
    if (latex)
        out << QString::fromStdString(LatexTable(steps, model.NodeCount));
    else
        out << QString::fromStdString(TraceTable(steps, model.NodeCount));
    // Worked out after the table is printed, for the exit status alone: a table whose end is not
    // reached is still shown in full, and the run then gives ExitNoRoute.
    ShortestRoute(model.Weights, model.Route, model.StartNode, model.EndNode, model.NodeCount);
    return RouteFound(model.Route, model.StartNode, model.EndNode) ? ExitDone : ExitNoRoute;
}

}  // namespace

int RunHeadless(const TCommandRequest& request, QTextStream& out, QTextStream& err)
{
    // The window is the caller's business; from here on each remaining mode must end in an exit
    // status.
    assert(request.Mode != TCommandRequest::TMode::Window);
    if (request.Mode == TCommandRequest::TMode::Help) {
        out << CommandLineHelp();
        return ExitDone;
    }
    if (request.Mode == TCommandRequest::TMode::Version) {
        out << "nodalia " << NODALIA_VERSION << '\n';
        return ExitDone;
    }

    // Exercises and sheets are dealt with before any graph is read, because they take no input:
    // for an exercise, request.File names the file to write. An exercise is tested first, so a
    // request holding both would write only the exercise.
    if (request.Exercise)
        return WriteExercise(*request.Exercise, request.File, out, err);
    if (request.Sheet)
        return WriteSheet(*request.Sheet, out, err);

    TGraphFileError fileError;
    const std::optional<TBoardStory> story = ReadGraphFile(request.File, fileError);
    if (!story)
        return ReportFault(err, fileError.Text());
    TBoardModel model;
    // Replay must come before the node checks, which compare against the model's NodeCount.
    model.Replay(*story);
    // Both ends are checked before either is picked, and the first bad one stops the test, so only
    // one fault is told.
    if (!CheckNode("--from", request.From, model, request.File, err)
        || !CheckNode("--to", request.To, model, request.File, err))
        return ExitFault;
    // A node given on the command line replaces the start or end the file's story left; without
    // the option the file's own choice stands.
    if (request.From != NoNode)
        model.PickStart(request.From);
    if (request.To != NoNode)
        model.PickEnd(request.To);
    // Checking and tracing return from here, so neither goes on to write a picture or TikZ file.
    if (!request.Check.isEmpty())
        return CheckTableFile(model, request.Check, out, err);
    if (request.Trace)
        return WriteTrace(model, request.Latex, out, err);

    // Stays false when --route was not asked for, so files written without it show no route.
    bool found = false;
    if (request.Route) {
        ShortestRoute(model.Weights, model.Route, model.StartNode, model.EndNode, model.NodeCount);
        found = RouteFound(model.Route, model.StartNode, model.EndNode);
        if (found)
            WriteRoute(model, out);
        else
            out << NoRouteText << '\n';
    }
    // Files are written even when no route was found, and a fault in writing them outranks that
    // result: the status is then 2, not 1.
    if (const int status = WriteBoardFiles(request, model, found, err); status != ExitDone)
        return status;
    return request.Route && !found ? ExitNoRoute : ExitDone;
}

int RunHeadlessProgram(int& argc, char** argv, const TCommandRequest& request)
{
    // Only the run's own answers and faults reach the terminal: Qt's notes on
    // the session, such as a missing XDG_RUNTIME_DIR, mean nothing here.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtFatalMsg)
            std::fprintf(stderr, "nodalia: %s\n", qPrintable(text));
    });
    // Held by its base class because the kind is chosen at run time. Declared before qtTexts, so
    // that the translators are removed while the application still exists.
    std::unique_ptr<QCoreApplication> app;
    if (request.Picture.isEmpty() && !request.Sheet) {
        app = std::make_unique<QCoreApplication>(argc, argv);
    } else {
        // Painting pictures and sheets needs fonts, which need a platform, but never a display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // QGuiApplication loads its platform plugin while being constructed, so the variable has
        // to be set by now.
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("nodalia"));
    const TQtSpanish qtTexts;
    QTextStream out(stdout);
    QTextStream err(stderr);
    return RunHeadless(request, out, err);
}
