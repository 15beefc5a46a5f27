// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/GraphMLWriter.h"

#include "core/GraphML.h"
#include "io/SaveWhole.h"

bool WriteGraphML(const TBoardModel& model, QIODevice& device)
{
    const std::string document = WriteGraphML(model);
    return device.write(document.data(), qint64(document.size())) == qint64(document.size());
}

std::optional<TGraphFileError> SaveGraphFile(const TBoardModel& model, const QString& fileName)
{
    const std::optional<QString> failure
        = SaveWhole(fileName, [&model](QIODevice& device) { return WriteGraphML(model, device); });
    if (!failure)
        return std::nullopt;
    return TGraphFileError{fileName, 0, QStringLiteral("no se pudo escribir el archivo: %1").arg(*failure)};
}
