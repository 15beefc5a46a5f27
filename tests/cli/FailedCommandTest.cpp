// SPDX-License-Identifier: GPL-3.0-or-later
// A command that fails changes no file: every command that writes more than one, run as users run it.
#include "tests/support/MissingTool.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/SmallVolume.h"
#include "tests/support/TestGraphs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <unistd.h>

namespace {

// Each case starts the real program with two outputs of which one must fail, then compares the
// files on disk with their state before the run. Put plants the earlier contents, Read takes them
// back afterwards, and directory listings reveal files that were made or left behind. The cases
// share one temporary folder, so each removes its planted files at the end. Those that need a full
// disk mount a small volume inside that folder, which takes root.
class FailedCommandTest : public ::testing::Test {
protected:
    QTemporaryDir folder;

    QString Path(const char* name) const { return folder.filePath(QLatin1String(name)); }

    // A failed ASSERT here leaves only this helper, and the calling test goes on. The bytes reach
    // the disk when the local QFile is destroyed, so the file is complete once Put returns.
    static void Put(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A file that cannot be opened reads as empty. Planted contents are never empty, so a file
    // that vanished fails the same comparison as one that was changed.
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// Each case names files that are there before the command, with what they
// hold, and which output fails: a missing folder fails before anything is
// written, a full disk while the last file is being written.
TEST_F(FailedCommandTest, NoFileChangesWhenAnyOutputFails)
{
    const QString graph = Path("grafo.graphml");
    Put(graph, LessonGraphML);
    const QString missing = Path("no-hay/");
    const QString volume = Path("volumen");
    const bool asRoot = ::geteuid() == 0;
    const QString full = volume + QStringLiteral("/");
    struct Case {
        const char* name;
        QStringList arguments;
        QStringList kept;  // files there before, which must stay as they were
        const char* told;
        bool onFullVolume = false;
    };
    // The folder no-hay is never created. The 300-letter names exceed the 255 bytes that common
    // Linux file systems allow. In the last case "/./t.tex" spells the same file as "t.tex"
    // differently, so comparing the two arguments as plain text would miss the clash.
    const Case cases[] = {
        {"a sheet whose solutions have no folder",
         {"--sheet", Path("hoja.pdf"), "--count", "2", "--solutions", missing + "sol.pdf"},
         {Path("hoja.pdf")},
         "no se pudieron guardar las soluciones en"},
        {"solutions of a sheet that has no folder",
         {"--sheet", missing + "hoja.pdf", "--solutions", Path("sol.pdf")},
         {Path("sol.pdf")},
         "no se pudo guardar la hoja en"},
        {"solutions on a full disk",
         {"--sheet", Path("hoja.pdf"), "--count", "3", "--solutions", full + "sol.pdf"},
         {Path("hoja.pdf"), full + "sol.pdf"},
         "no se pudieron guardar las soluciones en",
         true},
        {"a picture whose TikZ document has no folder",
         {"--route", "--picture", Path("tablero.png"), "--tikz", missing + "t.tex", graph},
         {Path("tablero.png")},
         "no se pudo guardar el documento TikZ en"},
        {"a TikZ document whose picture has no folder",
         {"--picture", missing + "tablero.svg", "--tikz", Path("t.tex"), graph},
         {Path("t.tex")},
         "no se pudo guardar la imagen en"},
        {"a TikZ document on a full disk",
         {"--picture", Path("tablero.pdf"), "--tikz", full + "t.tex", graph},
         {Path("tablero.pdf"), full + "t.tex"},
         "no se pudo guardar el documento TikZ en",
         true},
        {"solutions whose name is too long",
         {"--sheet", Path("hoja.pdf"), "--count", "2", "--solutions", Path("") + QString(300, QLatin1Char('s')) + ".pdf"},
         {Path("hoja.pdf")},
         "no se pudieron guardar las soluciones en"},
        {"a sheet whose name is too long",
         {"--sheet", Path("") + QString(300, QLatin1Char('h')) + ".pdf", "--solutions", Path("sol.pdf")},
         {Path("sol.pdf")},
         "no se pudo guardar la hoja en"},
        {"a TikZ document whose name is too long",
         {"--picture", Path("tablero.png"), "--tikz", Path("") + QString(300, QLatin1Char('t')) + ".tex", graph},
         {Path("tablero.png")},
         "no se pudo guardar el documento TikZ en"},
        {"a picture and a TikZ document in one file",
         {"--picture", Path("t.tex"), "--tikz", folder.path() + "/./t.tex", graph},
         {Path("t.tex")},
         "la imagen y el documento TikZ irían al mismo archivo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<SmallVolume> small;
        if (c.onFullVolume) {
            if (!asRoot) {
                if (RunningInCi())
                    ADD_FAILURE() << "CI runs as root, yet this does not: " << c.name;
                std::cout << "Left out, as only root may mount a volume: " << c.name << '\n';
                continue;
            }
            // The volume has to be mounted before any file is planted, as a mount hides what its
            // folder held before. The object lives until the end of this iteration, so the checks
            // below still see the volume.
            small.emplace(volume);
            ASSERT_TRUE(small->Mounted());
        }
        for (const QString& kept : c.kept)
            Put(kept, "lo de antes: " + kept.toUtf8());
        // What is left of the volume takes the old file's temporary copy, not
        // a whole document.
        if (c.onFullVolume)
            Put(full + "relleno", QByteArray(60 * 1024, 'x'));
        // The listing does not descend into subfolders, so files on the volume are missing from it
        // and are checked separately below.
        const QStringList before = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);

        const TProgramRun run = RunProgram(QStringLiteral(NODALIA_PROGRAM), c.arguments);
        EXPECT_EQ(run.Status, 2);
        EXPECT_TRUE(run.Err.startsWith(QStringLiteral("nodalia: ") + QString::fromUtf8(c.told)))
            << run.Err.toStdString();
        EXPECT_FALSE(run.Out.contains(QStringLiteral("Semilla"))) << "no seed of a sheet that was not written";
        for (const QString& kept : c.kept)
            EXPECT_EQ(Read(kept), "lo de antes: " + kept.toUtf8()) << kept.toStdString();
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), before) << "no file made or left";
        // For a case on the full volume, the last entry of kept must be the file on that volume,
        // since its name is expected here beside the filler.
        if (c.onFullVolume) {
            QStringList only{QStringLiteral("relleno"), QFileInfo(c.kept.last()).fileName()};
            only.sort();
            EXPECT_EQ(QDir(volume).entryList(QDir::Files | QDir::Hidden), only) << "no temporary file left";
        }
        // Several cases reuse names such as hoja.pdf, so leftovers would show up in the next
        // case's listing.
        for (const QString& kept : c.kept)
            QFile::remove(kept);
    }
}

}  // namespace
