// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ExerciseSheet.h"

#include "board/BoardFile.h"
#include "export/PaperUnits.h"
#include "export/SheetPages.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace {

// Makes the exercises of a request, paints them as PDFs in memory and saves them.
// ExerciseSheetPdfs first builds the whole list, each exercise with its board replayed, its search
// traced and its route found. SheetPdf then paints that same list once for the sheet and, when
// asked, once more solved, so both PDFs show the same boards. SaveExerciseSheet hands the finished
// bytes over to be written together. A seed without an exercise or a failed drawing stops
// everything before any file is written.
std::optional<TSheetExercise> SheetExercise(const TSheetRequest& request, int number)
{
    // Seeds past the largest wrap around to 0, as the exercise of that seed would be asked for.
    const std::uint64_t seed = request.FirstSeed + std::uint64_t(number - 1);
    const std::optional<TExercise> exercise = MakeExercise(seed, request.Level, request.Nodes);
    if (!exercise)
        return std::nullopt;
    TSheetExercise sheet{number, seed, request.Level, {}, {}};
    // The replay comes first: the trace and the route below read the weights, the start and the
    // end it leaves on the board.
    sheet.Board.Replay(exercise->Story);
    TBoardModel& board = sheet.Board;
    sheet.Steps = TraceSearch(board.Weights, board.StartNode, board.NodeCount);
    ShortestRoute(board.Weights, board.Route, board.StartNode, board.EndNode, board.NodeCount);
    return sheet;
}

// The page's size to paint in, in points: at 72 dpi a device unit is a point.
QSizeF PageSize(const QPdfWriter& pdf) { return pdf.pageLayout().paintRectPixels(PointsPerInch).size(); }

// Blank and solved PDFs take the same path; solved changes the title and is passed on to the page
// painters.
std::optional<QByteArray> SheetPdf(const std::vector<TSheetExercise>& exercises, bool solved)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setCreator(QStringLiteral("Nodalia"));
    pdf.setTitle(solved ? QStringLiteral("Soluciones de la hoja de ejercicios") : QStringLiteral("Hoja de ejercicios"));
    // Fonts take their point sizes as they are.
    pdf.setResolution(PointsPerInch);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(SheetMarginMm, SheetMarginMm, SheetMarginMm, SheetMarginMm),
                                  QPageLayout::Millimeter));
    QPainter painter;
    // begin() opens the first page, so the layout has to be set before it.
    if (!painter.begin(&pdf))
        return std::nullopt;
    // A page's orientation is set before the page begins.
    const auto nextPage = [&](QPageLayout::Orientation orientation) {
        pdf.setPageOrientation(orientation);
        pdf.newPage();
    };
    for (const TSheetExercise& exercise : exercises) {
        // The first exercise uses the page begin() opened; each later one opens its own, back in
        // portrait even after a landscape table. This relies on the list starting at Number 1.
        if (exercise.Number > 1)
            nextPage(QPageLayout::Portrait);
        // Worked out before the exercise's page is painted, because that page is told how many
        // table pages follow it.
        const std::vector<TTablePage> tablePages = TablePages(exercise);
        PaintExercisePage(painter, PageSize(pdf), exercise, solved, tablePages.size());
        for (const TTablePage& tablePage : tablePages) {
            nextPage(tablePage.Orientation);
            // PageSize is asked again here, since a change of orientation swaps width and height.
            PaintTablePage(painter, PageSize(pdf), exercise, tablePage, solved);
        }
    }
    if (!painter.end())
        return std::nullopt;
    return buffer.data();
}

}  // namespace

std::optional<TSheetPdfs> ExerciseSheetPdfs(const TSheetRequest& request, bool withSolutions, QString& failure)
{
    std::vector<TSheetExercise> exercises;
    // With FirstSeed 40 and Count 3 the seeds are 40, 41 and 42; one that gives no exercise ends
    // the whole request.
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
    const std::optional<QByteArray> sheet = SheetPdf(exercises, false);
    // Solutions not asked for are an empty array, not nullopt, so that nullopt below means only a
    // failed drawing.
    const std::optional<QByteArray> solutions
        = withSolutions ? SheetPdf(exercises, true) : std::optional<QByteArray>(QByteArray());
    if (!sheet || !solutions) {
        failure = QStringLiteral("no se pudo dibujar el PDF");
        return std::nullopt;
    }
    return TSheetPdfs{*sheet, *solutions};
}

std::optional<QString> SaveExerciseSheet(const TSheetRequest& request, const QString& sheetFile,
                                         const QString& solutionsFile)
{
    // Checked before any drawing, as the second file would otherwise take the first one's place.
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
    // Both values go in one arg() call, so a %2 inside a file name is not taken for a placeholder.
    return (failed->FileName == sheetFile ? QStringLiteral("no se pudo guardar la hoja en «%1»: %2")
                                          : QStringLiteral("no se pudieron guardar las soluciones en «%1»: %2"))
        .arg(failed->FileName, failed->Reason);
}
