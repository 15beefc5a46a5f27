// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/GraphFileError.h"

#include "core/GraphML.h"

// Passes the fault's fields to GraphFaultText as UTF-8 and converts the sentence back.
QString TGraphFileError::Text() const
{
    const TGraphFault fault{std::size_t(Line), Reason.toStdString()};
    return QString::fromStdString(GraphFaultText(File.toStdString(), fault));
}
