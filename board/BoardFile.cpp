// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardFile.h"

#include "SaveWhole.h"

#include <QImageWriter>

std::optional<QString> SaveBoardPicture(const QImage& picture, const QString& fileName)
{
    return SaveWhole(fileName, [&picture](QIODevice& device) { return QImageWriter(&device, "bmp").write(picture); });
}
