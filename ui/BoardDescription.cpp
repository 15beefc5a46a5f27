// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BoardDescription.h"

#include <QStringList>

namespace {

// Puts the board into one Spanish sentence for screen readers: node and link counts first, then
// the route's nodes and cost when the caller passes a route.
QString Counted(qsizetype count, const char* one, const char* many)
{
    // Just 1 takes the singular, so an empty board reads "0 nodos, 0 enlaces".
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

}  // namespace

QString BoardDescription(const TBoardModel& model, const TPathRec* shownRoute)
{
    QString description = Counted(model.NodeCount, "nodo", "nodos") + QStringLiteral(", ")
                          + Counted(qsizetype(model.Links().size()), "enlace", "enlaces");
    if (shownRoute != nullptr) {
        QStringList nodes;
        // Route nodes sit at 1 to Count; slot 0 is not read.
        for (int i = 1; i <= shownRoute->Count; ++i)
            nodes << QString::number(shownRoute->Nodes[i]);
        description += QStringLiteral("; ruta %1, distancia %2").arg(nodes.join(u'–')).arg(shownRoute->Cost);
    }
    return description;
}
