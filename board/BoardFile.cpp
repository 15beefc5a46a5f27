// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardFile.h"

#include <QImageWriter>
#include <QSaveFile>

std::optional<QString> SaveFile(const QString& fileName, const TFileWriter& write)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (const std::optional<QString> failure = write(file)) {
        file.cancelWriting();
        return failure;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

std::optional<QString> SaveBoardPicture(const QImage& picture, const QString& fileName, const char* format)
{
    return SaveFile(fileName, [&](QIODevice& device) -> std::optional<QString> {
        QImageWriter writer(&device, format);
        if (!writer.write(picture))
            return writer.errorString();
        return std::nullopt;
    });
}
