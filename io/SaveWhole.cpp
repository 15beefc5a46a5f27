// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/SaveWhole.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

// The first fault of the path itself, if any.
std::optional<QString> PathFault(const QString& fileName)
{
    const QString absolute = QFileInfo(fileName).absoluteFilePath();
    const QByteArray encoded = QFile::encodeName(absolute);
    if (encoded.size() >= PATH_MAX)
        return QStringLiteral("el nombre es demasiado largo");
    for (const QString& part : absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        if (QFile::encodeName(part).size() > NAME_MAX)
            return QStringLiteral("el nombre es demasiado largo");

    // Each folder on the way must be there, and be a folder.
    const QStringList parts = absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString folder;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        folder += QLatin1Char('/') + parts[i];
        struct stat status { };
        if (::stat(QFile::encodeName(folder).constData(), &status) != 0) {
            if (errno == ENOENT)
                return QStringLiteral("la carpeta «%1» no existe").arg(Shown(folder));
            if (errno == EACCES)
                return QStringLiteral("no hay permiso para entrar en la carpeta «%1»").arg(Shown(folder));
            return std::nullopt;
        }
        if (!S_ISDIR(status.st_mode))
            return QStringLiteral("«%1» es un archivo, no una carpeta").arg(Shown(folder));
    }

    const QByteArray where = QFile::encodeName(folder.isEmpty() ? QStringLiteral("/") : folder);
    struct statvfs volume { };
    if (::statvfs(where.constData(), &volume) == 0 && (volume.f_flag & ST_RDONLY) != 0)
        return QStringLiteral("el sistema de archivos de «%1» es de solo lectura").arg(Shown(folder));
    if (QFileInfo(absolute).isDir())
        return QStringLiteral("«%1» es una carpeta").arg(Shown(absolute));
    if (::access(where.constData(), W_OK | X_OK) != 0 && errno == EACCES)
        return QStringLiteral("no hay permiso para escribir en la carpeta «%1»").arg(Shown(folder));
    if (::access(encoded.constData(), W_OK) != 0 && errno == EACCES)
        return QStringLiteral("no hay permiso para escribir en «%1»").arg(Shown(absolute));
    return std::nullopt;
}

}  // namespace

QString SaveFailureReason(const QString& fileName, int error)
{
    if (const std::optional<QString> fault = PathFault(fileName))
        return *fault;
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("no queda espacio en el disco");
    case EROFS:
        return QStringLiteral("el sistema de archivos es de solo lectura");
    case EACCES:
    case EPERM:
        return QStringLiteral("no hay permiso para escribir ahí");
    case ENAMETOOLONG:
        return QStringLiteral("el nombre es demasiado largo");
    case ENOENT:
        // The folder is there (PathFault found it), yet takes no new file: a
        // file system of the system's own, such as /proc.
        return QStringLiteral("no se pueden crear archivos en la carpeta «%1»")
            .arg(Shown(QFileInfo(fileName).absolutePath()));
    case ENOTDIR:
        return QStringLiteral("una parte del camino es un archivo, no una carpeta");
    case 0:
        return QStringLiteral("el sistema no dio el motivo");
    default:
        return QStringLiteral("error del sistema: %1").arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

std::optional<QString> SaveWhole(const QString& fileName, const std::function<bool(QIODevice&)>& write)
{
    const std::optional<TWriteFailure> failure = SaveAllWhole({{fileName, write}});
    return failure ? std::optional(failure->Reason) : std::nullopt;
}

std::optional<TWriteFailure> SaveAllWhole(const std::vector<TFileWrite>& files)
{
    // Whatever fails, every temporary file goes with its object.
    std::vector<std::unique_ptr<QSaveFile>> saves;
    const auto failure = [](const QString& fileName) {
        return TWriteFailure{fileName, SaveFailureReason(fileName, errno)};
    };
    // A name that cannot be written may still get a temporary file beside it,
    // and fail only as it takes its place, when the files before it have taken
    // theirs: every name is checked before anything is written.
    for (const TFileWrite& file : files) {
        if (const std::optional<QString> fault = PathFault(file.FileName))
            return TWriteFailure{file.FileName, *fault};
    }
    for (const TFileWrite& file : files) {
        auto& save = saves.emplace_back(std::make_unique<QSaveFile>(file.FileName));
        errno = 0;
        if (!save->open(QIODevice::WriteOnly))
            return failure(file.FileName);
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        QSaveFile& save = *saves[i];
        errno = 0;
        // Qt's commit does not see a failure to write out its own buffer, so
        // the flush comes first; the data reaches the disk before any file
        // takes its place, so that the renames are all that is left to do.
        if (!files[i].Write(save) || !save.flush() || ::fsync(save.handle()) != 0)
            return failure(files[i].FileName);
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        errno = 0;
        if (!saves[i]->commit())
            return failure(files[i].FileName);
    }
    return std::nullopt;
}

bool SameFile(const QString& a, const QString& b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    if (QDir::cleanPath(first.absoluteFilePath()) == QDir::cleanPath(second.absoluteFilePath()))
        return true;
    return first.exists() && second.exists() && first.canonicalFilePath() == second.canonicalFilePath();
}
