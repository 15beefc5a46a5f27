// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/BoardFile.h"

#include "io/SaveWhole.h"

#include <QImageWriter>

std::optional<QString> SaveBytes(const QString& fileName, const QByteArray& data)
{
    return SaveWhole(fileName, [&data](QIODevice& device) { return device.write(data) == data.size(); });
}

std::optional<QString> SaveBoardPicture(const QImage& picture, const QString& fileName, const char* format)
{
    return SaveWhole(fileName,
                     [&picture, format](QIODevice& device) { return QImageWriter(&device, format).write(picture); });
}
