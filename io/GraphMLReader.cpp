// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/GraphMLReader.h"

#include "core/GraphML.h"

#include <QFile>

#include <string_view>

std::optional<TBoardStory> ReadGraphML(QIODevice& device, const QString& fileName, TGraphFileError& error)
{
    error = TGraphFileError{fileName, 0, QString()};
    constexpr qint64 limit = qint64(MaxGraphFileBytes);
    const QString tooBig = QStringLiteral("el archivo es demasiado grande");
    if (!device.isSequential() && device.size() - device.pos() > limit) {
        error.Reason = tooBig;
        return std::nullopt;
    }
    // A device that knows its size is read for that much, not into a buffer
    // as large as the limit, allocated and freed at every read.
    const QByteArray bytes = device.read(device.isSequential() ? limit + 1 : device.size() - device.pos());
    if (bytes.size() > limit) {
        error.Reason = tooBig;
        return std::nullopt;
    }

    TGraphFault fault;
    std::optional<TBoardStory> story = ReadGraphML(std::string_view(bytes.constData(), std::size_t(bytes.size())), fault);
    if (!story) {
        error.Line = qint64(fault.Line);
        error.Reason = QString::fromStdString(fault.Reason);
    }
    return story;
}

std::optional<TBoardStory> ReadGraphFile(const QString& fileName, TGraphFileError& error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        error = TGraphFileError{fileName, 0, QStringLiteral("no se pudo abrir el archivo: %1").arg(file.errorString())};
        return std::nullopt;
    }
    return ReadGraphML(file, fileName, error);
}
