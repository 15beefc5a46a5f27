// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/BoardFile.h"

#include <QImageWriter>

// The lambda keeps its own copy of data, so the write can run after the caller's array is gone.
// QIODevice::write gives -1 on an error, which never equals the size.
TFileWrite BytesWrite(const QString& fileName, const QByteArray& data)
{
    return {fileName, [data](QIODevice& device) { return device.write(data) == data.size(); }};
}

TFileWrite PictureWrite(const QString& fileName, const QImage& picture, const char* format)
{
    // The picture is captured by value but format only as a pointer, so its string must outlive
    // the write; a literal does.
    return {fileName, [picture, format](QIODevice& device) { return QImageWriter(&device, format).write(picture); }};
}

std::optional<QString> SaveBytes(const QString& fileName, const QByteArray& data)
{
    return SaveWhole(fileName, BytesWrite(fileName, data).Write);
}

std::optional<QString> SaveBoardPicture(const QImage& picture, const QString& fileName, const char* format)
{
    return SaveWhole(fileName, PictureWrite(fileName, picture, format).Write);
}
