// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardFile.h"

#include <QImageWriter>
#include <QSaveFile>

std::optional<QString> SaveBoardPicture(const QImage& picture, const QString& fileName)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QImageWriter writer(&file, "bmp");
    if (!writer.write(picture)) {
        file.cancelWriting();
        return writer.errorString();
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}
