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
    // commit() writes out what is still buffered without checking that it
    // all went, so a small file on a full disk would be cut short silently.
    if (!file.flush()) {
        const QString reason = QStringLiteral("no se pudo escribir todo el archivo (%1)").arg(file.errorString());
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

std::optional<QString> SaveBytes(const QString& fileName, const QByteArray& data)
{
    return SaveFile(fileName, [&](QIODevice& device) -> std::optional<QString> {
        const qint64 written = device.write(data);
        if (written < 0)
            return device.errorString();
        // A write cut short, as on a full disk, sets no error of its own.
        if (written != data.size())
            return QStringLiteral("solo se pudo escribir una parte del archivo; puede que el disco esté lleno");
        return std::nullopt;
    });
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
