// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ExportRun.h"

#include "board/BoardFile.h"
#include "cli/ExitStatus.h"
#include "export/BoardPictures.h"
#include "export/TikzPicture.h"

int WriteBoardFiles(const TCommandRequest& request, const TBoardModel& model, bool routeFound, QTextStream& err)
{
    if (!request.Picture.isEmpty()) {
        TBitmap picture = RecomposeBoard(model.Story);
        TBoardDrawing drawing{model.Story, {}};
        if (routeFound) {
            PaintRouteOver(picture, model);
            drawing.Routes.push_back({model.Story.size(), model.Route});
        }
        if (const auto failure = SaveBoardAs(request.Picture, picture.Image(), drawing))
            return ReportFault(
                err, QStringLiteral("no se pudo guardar la imagen en «%1»: %2").arg(request.Picture, *failure));
    }
    if (!request.Tikz.isEmpty()) {
        if (const auto failure
            = SaveBytes(request.Tikz, TikzDocument(model, routeFound ? model.Route : TPathRec{}).toUtf8()))
            return ReportFault(
                err, QStringLiteral("no se pudo guardar el documento TikZ en «%1»: %2").arg(request.Tikz, *failure));
    }
    return ExitDone;
}
