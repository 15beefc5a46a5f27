// SPDX-License-Identifier: GPL-3.0-or-later
// A small file system mounted for a test, to be filled or made read-only.
#pragma once

#include <QDir>
#include <QProcess>
#include <QString>

// A 64 KiB tmpfs at where, unmounted again at the end; mounting needs the
// rights of root, so Mounted tells whether it worked.
class SmallVolume {
public:
    explicit SmallVolume(const QString& where)
        : path(where)
    {
        QDir().mkpath(path);
        mounted = QProcess::execute(QStringLiteral("mount"),
                                    {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                     QStringLiteral("size=64k"), QStringLiteral("tmpfs"), path})
                  == 0;
    }
    ~SmallVolume()
    {
        if (mounted)
            QProcess::execute(QStringLiteral("umount"), {path});
    }
    SmallVolume(const SmallVolume&) = delete;
    SmallVolume& operator=(const SmallVolume&) = delete;

    bool Mounted() const { return mounted; }
    bool MakeReadOnly() const
    {
        return QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,ro"), path})
               == 0;
    }

private:
    QString path;
    bool mounted = false;
};
