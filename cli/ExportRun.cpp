// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ExportRun.h"

#include "board/BoardFile.h"
#include "cli/ExitStatus.h"
#include "export/BoardPictures.h"
#include "export/TikzPicture.h"

// Turns a replayed board into at most two files, in two stages. Each output asked for is first
// prepared as a pending write, and a fault there returns before anything is saved. The queue then
// goes to SaveAllWhole in a single call, and a failure it gives back is matched by file name to
// the message for that output.
int WriteBoardFiles(const TCommandRequest& request, const TBoardModel& model, bool routeFound, QTextStream& err)
{
    const auto pictureFault = [&](const QString& reason) {
        return ReportFault(err,
                           QStringLiteral("no se pudo guardar la imagen en «%1»: %2").arg(request.Picture, reason));
    };
    std::vector<TFileWrite> files;
    if (!request.Picture.isEmpty()) {
        TBitmap picture = RecomposeBoard(model.Story);
        TBoardDrawing drawing{model.Story, {}};
        if (routeFound) {
            PaintRouteOver(picture, model);
            // The story's length as position puts the route after the last step of the board.
            drawing.Routes.push_back({model.Story.size(), model.Route});
        }
        QString failure;
        const std::optional<TFileWrite> file = BoardPictureWrite(request.Picture, picture.Image(), drawing, failure);
        if (!file)
            return pictureFault(failure);
        files.push_back(*file);
    }
    if (!request.Tikz.isEmpty()) {
        // Checked before the second write is queued, since two writes to one file could not both
        // survive.
        if (!request.Picture.isEmpty() && SameFile(request.Picture, request.Tikz))
            return ReportFault(
                err, QStringLiteral("la imagen y el documento TikZ irían al mismo archivo, «%1»").arg(request.Tikz));
        // Without a found route the document gets an empty path, whatever model.Route holds.
        files.push_back(BytesWrite(request.Tikz, TikzDocument(model, routeFound ? model.Route : TPathRec{}).toUtf8()));
    }
    // Both files or neither.
    const std::optional<TWriteFailure> failed = SaveAllWhole(files);
    if (!failed)
        return ExitDone;
    if (failed->FileName == request.Picture)
        return pictureFault(failed->Reason);
    return ReportFault(
        err, QStringLiteral("no se pudo guardar el documento TikZ en «%1»: %2").arg(request.Tikz, failed->Reason));
}
