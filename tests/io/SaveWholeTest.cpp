// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/SaveWhole.h"
#include "tests/support/MissingTool.h"
#include "tests/support/SmallVolume.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// Where the path itself is sound, the number the failing call left tells why.
TEST(SaveFailureReasonTest, TheSystemsNumberTellsWhatThePathCannot)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("x.bmp"));
    // The reason is a QString because the last case builds its text at run time.
    struct Case {
        const char* name;
        int error;
        QString reason;
    };
    // ENOSPC and EDQUOT share one text, and 0 means that the failing call left no number. An error
    // without a text of its own is reported in the system's words.
    const Case cases[] = {
        {"full disk", ENOSPC, QStringLiteral("no queda espacio en el disco")},
        {"quota used up", EDQUOT, QStringLiteral("no queda espacio en el disco")},
        {"no reason given", 0, QStringLiteral("el sistema no dio el motivo")},
        {"anything else", EIO, QStringLiteral("error del sistema: %1").arg(QString::fromLocal8Bit(std::strerror(EIO)))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SaveFailureReason(file, c.error), c.reason);
    }
}

TEST(SaveWholeTest, AWriterThatFailsLeavesTheOldFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("x.graphml"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("antes");
    old.close();

    // SaveWhole returns the reason for a failure, so a true value means that it failed. The writer
    // has already written some bytes when it gives up, and none of them may reach the path.
    EXPECT_TRUE(SaveWhole(path, [](QIODevice& device) {
        device.write("a medias");
        return false;
    }));
    // The same QFile is opened again by name, so it reads whatever now stands at the path.
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("antes"));
    old.close();

    EXPECT_EQ(SaveWhole(path,
                        [](QIODevice& device) {
                            device.write("después");
                            return true;
                        }),
              std::nullopt);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("después"));
}

// Less than Qt's write buffer, so nothing reaches the disk before the end.
TEST(SaveWholeTest, ASmallFileOnAFullDiskFailsAndLeavesTheOldOne)
{
    if (::geteuid() != 0)
        NODALIA_SKIP_WITHOUT("only root may mount a volume");
    QTemporaryDir folder;
    // Declared after folder, so it is destroyed before it.
    const SmallVolume volume(folder.path());
    ASSERT_TRUE(volume.Mounted());
    const QString path = folder.filePath(QStringLiteral("x.graphml"));
    // The old file has to be written before the filler takes the remaining space.
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("antes");
    old.close();
    QFile filler(folder.filePath(QStringLiteral("relleno")));
    // Unbuffered, so that each write reaches the volume and a full disk shows in its result.
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    while (filler.write(QByteArray(4096, 'x')) > 0) { }
    filler.close();

    // The writer reports success, so the failure must be noticed when the file is finished.
    EXPECT_EQ(SaveWhole(path,
                        [](QIODevice& device) {
                            device.write("<graphml/>");
                            return true;
                        }),
              QStringLiteral("no queda espacio en el disco"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("antes"));
}

}  // namespace
