// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/SheetPages.h"

#include "board/Fonts.h"
#include "export/BoardDrawing.h"
#include "export/EndMarks.h"
#include "export/PaperUnits.h"

#include <QPageSize>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

constexpr double LargestBoard = 120 * PointsPerMm;
// With its table on other pages, a board has room to be read more easily.
constexpr double LargestLoneBoard = 150 * PointsPerMm;
constexpr double SmallestBoard = 60 * PointsPerMm;
constexpr double Gap = 14;
constexpr double AnswerHeight = 2 * 18;

// The largest table kept below the board.
constexpr int MostNodesBelowTheBoard = 10;
// Cells to write in by hand: no smaller, and no larger than a whole table's.
constexpr double SmallestCellWidth = 10 * PointsPerMm;
constexpr double LargestCellWidth = 15 * PointsPerMm;
constexpr double SmallestRowHeight = 6 * PointsPerMm;
constexpr double LargestRowHeight = 8 * PointsPerMm;
// Room for the heading of a table page, with the gap below it.
constexpr double TableHeadingHeight = 10 * PointsPerMm;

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

const QString TieRule = QStringLiteral("Si varios nodos tienen a la vez la menor distancia provisional, se fija "
                                       "primero el de número más bajo.");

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

// A page's paint size in points: A4 within the sheet's margins.
QSizeF PaintSize(QPageLayout::Orientation orientation)
{
    const QPageLayout layout(QPageSize(QPageSize::A4), orientation,
                             QMarginsF(SheetMarginMm, SheetMarginMm, SheetMarginMm, SheetMarginMm),
                             QPageLayout::Millimeter);
    return layout.paintRectPixels(PointsPerInch).size();
}

// Where the table is, from the exercise's page: "la página siguiente", "las 2 páginas siguientes".
QString TablePlace(std::size_t pages)
{
    if (pages == 1)
        return QStringLiteral("la página siguiente");
    return QStringLiteral("las %1 páginas siguientes").arg(pages);
}

// "Ejercicio i" and the seed, with the difficulty and nodes the seed needs to
// give this board again.
double PaintHeading(QPainter& painter, double width, const TSheetExercise& exercise, bool solved)
{
    const QRectF line(0, 0, width, 30);
    const double height = Write(painter, line, 18, true, QStringLiteral("Ejercicio %1").arg(exercise.Number));
    Write(painter, line, 12, false, QStringLiteral("Semilla: %1").arg(exercise.Seed), Qt::AlignRight | Qt::AlignTop);
    const QString level
        = QStringLiteral("Dificultad %1, %2 nodos").arg(LevelName(exercise.Level)).arg(exercise.Board.NodeCount);
    const double below = height + 4;
    const double levelHeight = Write(painter, QRectF(0, below, width, 20), 10, false,
                                     solved ? QStringLiteral("Solución · %1").arg(level) : level);
    const double rule = below + levelHeight + 6;
    painter.setPen(QPen(Qt::black, 0.8));
    painter.drawLine(QLineF(0, rule, width, rule));
    return rule + Gap;
}

// What the page says before the board: on the sheet the name to write and
// the task, on both the rule for ties where the level has ties.
double PaintTask(QPainter& painter, double width, double y, const TSheetExercise& exercise, bool solved,
                 std::size_t tablePages)
{
    const double top = y;
    const bool ties = exercise.Level == TExerciseLevel::Hard;
    if (!solved) {
        y += Write(painter, QRectF(0, y, width, 20), 12, false,
                   QStringLiteral("Nombre: ") + QString(60, QLatin1Char('_')))
             + Gap;
        const QString table = tablePages == 0 ? QStringLiteral("la tabla de etiquetas")
                                              : QStringLiteral("la tabla de etiquetas de %1").arg(TablePlace(tablePages));
        QString task = QStringLiteral("Con el algoritmo de Dijkstra, busque la ruta más barata del nodo %1 al nodo %2 "
                                      "y complete %3: en cada paso, el nodo que se fija y, para cada nodo, «d (p)» "
                                      "con su distancia provisional d y el nodo anterior p, ∞ si aún no se ha "
                                      "alcanzado y * cuando queda fijado. Escriba después la ruta y su distancia.")
                           .arg(exercise.Board.StartNode)
                           .arg(exercise.Board.EndNode)
                           .arg(table);
        if (ties)
            task += u' ' + TieRule;
        y += Write(painter, QRectF(0, y, width, 100), 11, false, task) + Gap;
    } else {
        QStringList notes;
        if (ties)
            notes << TieRule;
        if (tablePages > 0)
            notes << QStringLiteral("La tabla de etiquetas resuelta está en %1.").arg(TablePlace(tablePages));
        if (!notes.isEmpty())
            y += Write(painter, QRectF(0, y, width, 60), 11, false, notes.join(u' ')) + Gap;
    }
    return y - top;
}

// The board painter's own drawing of the board with its start and end
// marked, scaled into a square of side; on the solution the route in blue.
void PaintSheetBoard(QPainter& painter, const QRectF& square, const TSheetExercise& exercise, bool solved)
{
    const TBoardModel& board = exercise.Board;
    std::vector<TPaintedRoute> routes;
    if (solved && RouteFound(board.Route, board.StartNode, board.EndNode))
        routes.push_back({board.Story.size(), board.Route});
    PaintBoardOnPaper(painter, square, {board.Story, routes});
    painter.save();
    painter.translate(square.topLeft());
    painter.scale(square.width() / BoardSize, square.height() / BoardSize);
    PaintEndMarks(painter, board);
    painter.restore();
}

QString RouteText(const TPathRec& route)
{
    QStringList nodes;
    for (int k = 1; k <= route.Count; ++k)
        nodes << QString::number(route.Nodes[std::size_t(k)]);
    return nodes.join(QStringLiteral(" – "));
}

void PaintAnswers(QPainter& painter, double width, double y, const TSheetExercise& exercise, bool solved)
{
    QString route = QStringLiteral("Ruta: ");
    QString distance = QStringLiteral("Distancia: ");
    if (solved) {
        route += RouteText(exercise.Board.Route);
        distance += QString::number(exercise.Board.Route.Cost);
    } else {
        route += QString(40, QLatin1Char('_'));
        distance += QString(12, QLatin1Char('_'));
    }
    y += Write(painter, QRectF(0, y, width, 18), 12, false, route);
    Write(painter, QRectF(0, y + 4, width, 18), 12, false, distance);
}

// The table cut into columnPages pages of orientation, if its cells are a
// hand's size there.
std::optional<std::vector<TTablePage>> TableCutInto(const TSheetExercise& exercise,
                                                    QPageLayout::Orientation orientation, int columnPages)
{
    const int nodes = exercise.Board.NodeCount;
    const int perPage = (nodes + columnPages - 1) / columnPages;
    const QSizeF room = PaintSize(orientation) - QSizeF(TableSideWidth(exercise.Steps), TableHeadingHeight);
    // Wide enough for the solution's labels to be read too.
    const double narrowest = std::max(SmallestCellWidth, NarrowestTableCell(exercise.Steps, nodes));
    const double cellWidth = std::min(std::max(LargestCellWidth, narrowest), room.width() / perPage);
    const double rowHeight = std::min(LargestRowHeight, room.height() / double(exercise.Steps.size() + 1));
    if (cellWidth < narrowest || rowHeight < SmallestRowHeight)
        return std::nullopt;
    std::vector<TTablePage> pages;
    // The nodes shared out evenly, the first pages taking one more.
    int first = 1;
    for (int page = 0; page < columnPages; ++page) {
        const int count = nodes / columnPages + (page < nodes % columnPages ? 1 : 0);
        pages.push_back({orientation, {nodes, first, first + count - 1, cellWidth, rowHeight}});
        first += count;
    }
    return pages;
}

}  // namespace

std::vector<TTablePage> TablePages(const TSheetExercise& exercise)
{
    const int nodes = exercise.Board.NodeCount;
    if (nodes <= MostNodesBelowTheBoard)
        return {};
    for (int columnPages = 1; columnPages <= nodes; ++columnPages) {
        for (const auto orientation : {QPageLayout::Landscape, QPageLayout::Portrait}) {
            if (auto pages = TableCutInto(exercise, orientation, columnPages))
                return std::move(*pages);
        }
    }
    return {};
}

void PaintExercisePage(QPainter& painter, QSizeF page, const TSheetExercise& exercise, bool solved,
                       std::size_t tablePages)
{
    const TBoardModel& board = exercise.Board;
    double y = PaintHeading(painter, page.width(), exercise, solved);
    y += PaintTask(painter, page.width(), y, exercise, solved, tablePages);

    if (tablePages > 0) {
        const double side = std::clamp(page.height() - y - AnswerHeight - Gap, SmallestBoard,
                                       std::min(LargestLoneBoard, page.width()));
        PaintSheetBoard(painter, QRectF((page.width() - side) / 2, y, side, side), exercise, solved);
        PaintAnswers(painter, page.width(), y + side + Gap, exercise, solved);
        return;
    }

    // The board takes the height the table leaves, within its limits.
    const QSizeF table = LabelTableSize(exercise.Steps, board.NodeCount);
    const double left = page.height() - y - AnswerHeight - 2 * Gap;
    const double side = std::clamp(left - table.height(), SmallestBoard, LargestBoard);
    PaintSheetBoard(painter, QRectF((page.width() - side) / 2, y, side, side), exercise, solved);
    y += side + Gap;
    const QSizeF room(page.width(), page.height() - y - AnswerHeight - Gap);
    const double scale = std::min({1.0, room.width() / table.width(), room.height() / table.height()});
    const QRectF painted
        = PaintLabelTable(painter, QRectF(QPointF((page.width() - table.width() * scale) / 2, y), room), exercise.Steps,
                          board.NodeCount, solved ? TTableFill::Labels : TTableFill::Blank);
    PaintAnswers(painter, page.width(), painted.bottom() + Gap, exercise, solved);
}

void PaintTablePage(QPainter& painter, QSizeF page, const TSheetExercise& exercise, const TTablePage& tablePage,
                    bool solved)
{
    const TTableCut& cut = tablePage.Cut;
    QString heading = QStringLiteral("Ejercicio %1 · Tabla de etiquetas").arg(exercise.Number);
    if (solved)
        heading += QStringLiteral(" resuelta");
    if (cut.FirstNode > 1 || cut.LastNode < cut.NodeCount)
        heading += QStringLiteral(", nodos %1 a %2").arg(cut.FirstNode).arg(cut.LastNode);
    const QRectF line(0, 0, page.width(), TableHeadingHeight);
    Write(painter, line, 12, true, heading);
    Write(painter, line, 10, false, QStringLiteral("Semilla: %1").arg(exercise.Seed), Qt::AlignRight | Qt::AlignTop);
    const QSizeF table = TableCutSize(exercise.Steps, cut);
    PaintTableCut(painter, QPointF((page.width() - table.width()) / 2, TableHeadingHeight), exercise.Steps, cut,
                  solved ? TTableFill::Labels : TTableFill::Blank);
}
