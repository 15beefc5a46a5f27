// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ExerciseSheet.h"

#include "board/BoardFile.h"
#include "board/Fonts.h"
#include "export/BoardPictures.h"
#include "export/PaperUnits.h"
#include "export/TablePainter.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {

constexpr double MarginMm = 12;
constexpr double LargestBoard = 120 * PointsPerMm;
constexpr double SmallestBoard = 60 * PointsPerMm;
constexpr double Gap = 14;

// One exercise as its pages show it: the board, its search and its route.
struct TSheetExercise {
    int Number = 0;
    std::uint64_t Seed = 0;
    TBoardModel Board;
    std::vector<TSearchStep> Steps;
};

QString LevelName(TExerciseLevel level)
{
    switch (level) {
    case TExerciseLevel::Medium:
        return QStringLiteral("media");
    case TExerciseLevel::Hard:
        return QStringLiteral("difícil");
    case TExerciseLevel::Easy:
        break;
    }
    return QStringLiteral("fácil");
}

std::optional<TSheetExercise> SheetExercise(const TSheetRequest& request, int number)
{
    // Seeds past the largest wrap around to 0, as the exercise of that seed would be asked for.
    const std::uint64_t seed = request.FirstSeed + std::uint64_t(number - 1);
    const std::optional<TExercise> exercise = MakeExercise(seed, request.Level, request.Nodes);
    if (!exercise)
        return std::nullopt;
    TSheetExercise sheet{number, seed, {}, {}};
    sheet.Board.Replay(exercise->Story);
    TBoardModel& board = sheet.Board;
    sheet.Steps = TraceSearch(board.Weights, board.StartNode, board.NodeCount);
    ShortestRoute(board.Weights, board.Route, board.StartNode, board.EndNode, board.NodeCount);
    return sheet;
}

// Text in the sheet's font at size, its top-left at the given place; gives its height.
double Write(QPainter& painter, const QRectF& box, int size, bool bold, const QString& text,
             int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap)
{
    painter.setFont(SansFont(size, bold));
    painter.setPen(Qt::black);
    QRectF used;
    painter.drawText(box, flags, text, &used);
    return used.height();
}

// "Ejercicio i" and the seed, with the level and nodes the seed needs to give this board again.
double PaintHeading(QPainter& painter, double width, const TSheetRequest& request, const TSheetExercise& exercise,
                    bool solved)
{
    const QRectF line(0, 0, width, 30);
    const double height = Write(painter, line, 18, true, QStringLiteral("Ejercicio %1").arg(exercise.Number));
    Write(painter, line, 12, false, QStringLiteral("Semilla: %1").arg(exercise.Seed), Qt::AlignRight | Qt::AlignTop);
    const QString level = QStringLiteral("Nivel %1, %2 nodos").arg(LevelName(request.Level)).arg(request.Nodes);
    const double below = height + 4;
    const double levelHeight = Write(painter, QRectF(0, below, width, 20), 10, false,
                                     solved ? QStringLiteral("Solución · %1").arg(level) : level);
    const double rule = below + levelHeight + 6;
    painter.setPen(QPen(Qt::black, 0.8));
    painter.drawLine(QLineF(0, rule, width, rule));
    return rule + Gap;
}

// The board painter's own drawing of the board, scaled into a square of side.
void PaintSheetBoard(QPainter& painter, const QRectF& square, const TSheetExercise& exercise, bool solved)
{
    std::vector<TPaintedRoute> routes;
    if (solved && RouteFound(exercise.Board.Route, exercise.Board.StartNode, exercise.Board.EndNode))
        routes.push_back({exercise.Board.Story.size(), exercise.Board.Route});
    PaintBoardOnPaper(painter, square, {exercise.Board.Story, routes});
}

QString RouteText(const TPathRec& route)
{
    QStringList nodes;
    for (int k = 1; k <= route.Count; ++k)
        nodes << QString::number(route.Nodes[std::size_t(k)]);
    return nodes.join(QStringLiteral(" – "));
}

void PaintPage(QPainter& painter, const QSizeF& page, const TSheetRequest& request, const TSheetExercise& exercise,
               bool solved)
{
    const TBoardModel& board = exercise.Board;
    double y = PaintHeading(painter, page.width(), request, exercise, solved);
    if (!solved) {
        const QString task
            = QStringLiteral("Con el algoritmo de Dijkstra, busque la ruta más barata del nodo %1 al nodo %2 y "
                             "complete la tabla de etiquetas: en cada paso, el nodo que se fija y, para cada nodo, "
                             "«d (p)» con su distancia provisional d y el nodo anterior p, ∞ si aún no se ha "
                             "alcanzado y * cuando queda fijado. Escriba después la ruta y su distancia.")
                  .arg(board.StartNode)
                  .arg(board.EndNode);
        y += Write(painter, QRectF(0, y, page.width(), 80), 11, false, task) + Gap;
    }

    // A table wider than the page is shrunk to its width; the board takes the
    // height left, within its limits, and a table still too tall shrinks more.
    const double answerHeight = 2 * 18;
    const QSizeF table = LabelTableSize(exercise.Steps, board.NodeCount);
    const double widthScale = std::min(1.0, page.width() / table.width());
    const double left = page.height() - y - answerHeight - 2 * Gap;
    const double side = std::clamp(left - table.height() * widthScale, SmallestBoard, LargestBoard);
    PaintSheetBoard(painter, QRectF((page.width() - side) / 2, y, side, side), exercise, solved);
    y += side + Gap;

    const QSizeF room(page.width(), page.height() - y - answerHeight - Gap);
    const double scale = std::min(widthScale, room.height() / table.height());
    const QRectF painted
        = PaintLabelTable(painter, QRectF(QPointF((page.width() - table.width() * scale) / 2, y), room), exercise.Steps,
                          board.NodeCount, solved ? TTableFill::Labels : TTableFill::Blank);
    y = painted.bottom() + Gap;

    QString route = QStringLiteral("Ruta: ");
    QString distance = QStringLiteral("Distancia: ");
    if (solved) {
        route += RouteText(board.Route);
        distance += QString::number(board.Route.Cost);
    } else {
        route += QString(40, QLatin1Char('_'));
        distance += QString(12, QLatin1Char('_'));
    }
    y += Write(painter, QRectF(0, y, page.width(), 18), 12, false, route);
    Write(painter, QRectF(0, y + 4, page.width(), 18), 12, false, distance);
}

std::optional<QByteArray> SheetPdf(const TSheetRequest& request, const std::vector<TSheetExercise>& exercises,
                                   bool solved)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setCreator(QStringLiteral("Nodalia"));
    pdf.setTitle(solved ? QStringLiteral("Soluciones de la hoja de ejercicios") : QStringLiteral("Hoja de ejercicios"));
    // At 72 dpi a device unit is a point, and fonts take their point sizes as is.
    pdf.setResolution(PointsPerInch);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm), QPageLayout::Millimeter));
    const QSizeF page = pdf.pageLayout().paintRectPixels(PointsPerInch).size();
    QPainter painter;
    if (!painter.begin(&pdf))
        return std::nullopt;
    for (const TSheetExercise& exercise : exercises) {
        if (exercise.Number > 1)
            pdf.newPage();
        PaintPage(painter, page, request, exercise, solved);
    }
    if (!painter.end())
        return std::nullopt;
    return buffer.data();
}

}  // namespace

std::optional<TSheetPdfs> ExerciseSheetPdfs(const TSheetRequest& request, bool withSolutions, QString& failure)
{
    std::vector<TSheetExercise> exercises;
    for (int number = 1; number <= request.Count; ++number) {
        std::optional<TSheetExercise> exercise = SheetExercise(request, number);
        if (!exercise) {
            failure = QStringLiteral("la semilla %1 no dio ningún ejercicio; pruebe con otra")
                          .arg(request.FirstSeed + std::uint64_t(number - 1));
            return std::nullopt;
        }
        exercises.push_back(std::move(*exercise));
    }
    TSheetPdfs pdfs;
    const std::optional<QByteArray> sheet = SheetPdf(request, exercises, false);
    const std::optional<QByteArray> solutions
        = withSolutions ? SheetPdf(request, exercises, true) : std::optional<QByteArray>(QByteArray());
    if (!sheet || !solutions) {
        failure = QStringLiteral("no se pudo dibujar el PDF");
        return std::nullopt;
    }
    return TSheetPdfs{*sheet, *solutions};
}

std::optional<QString> SaveExerciseSheet(const TSheetRequest& request, const QString& sheetFile,
                                         const QString& solutionsFile)
{
    if (!solutionsFile.isEmpty() && SameFile(sheetFile, solutionsFile))
        return QStringLiteral("las soluciones irían al mismo archivo que la hoja, «%1»").arg(sheetFile);
    QString failure;
    const std::optional<TSheetPdfs> pdfs = ExerciseSheetPdfs(request, !solutionsFile.isEmpty(), failure);
    if (!pdfs)
        return failure;
    std::vector<TFileWrite> files{BytesWrite(sheetFile, pdfs->Sheet)};
    if (!solutionsFile.isEmpty())
        files.push_back(BytesWrite(solutionsFile, pdfs->Solutions));
    const std::optional<TWriteFailure> failed = SaveAllWhole(files);
    if (!failed)
        return std::nullopt;
    return (failed->FileName == sheetFile ? QStringLiteral("no se pudo guardar la hoja en «%1»: %2")
                                          : QStringLiteral("no se pudieron guardar las soluciones en «%1»: %2"))
        .arg(failed->FileName, failed->Reason);
}
