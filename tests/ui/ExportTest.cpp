// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's board for documents: exported, copied as a picture and as TikZ.
#include "board/BoardImages.h"
#include "tests/support/DocumentTools.h"
#include "tests/support/MissingTool.h"
#include "tests/ui/MainWindowFixture.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <functional>
#include <utility>

namespace {

// Nodes 1 (40,60), 2 (160,60) and 3 (160,220), linked 1-2 (13), 2-3 (18) and
// 1-3 (22), so that the route from 1 to 3 leaves two links out.
class ExportTest : public MainWindowTest {
protected:
    ExportTest()
    {
        DrawThreeNodeChain();
        Click(form1.SpeedButton2);
        Drag({40, 60}, {160, 220});
        Click(form1.SpeedButton7);
    }

    QTemporaryDir folder;

    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }

    // What the board painter draws from the window's story and routes, onto
    // a picture.
    QImage Drawn() const
    {
        TBitmap drawn(BoardSize, BoardSize);
        TCanvas canvas(drawn);
        PaintBoard(canvas, document.Model().Story, document.PaintedRoutes());
        return drawn.Image();
    }

    void Export(const QString& fileName)
    {
        OnNextFileDialog(fileName);
        ContextMenu({280, 280}, QStringLiteral("Exportar imagen…"));
    }
};

// The numbers and weights, sorted as QStringList sorts.
const QStringList BoardTexts{QStringLiteral("1"), QStringLiteral("13"), QStringLiteral("18"),
                             QStringLiteral("2"), QStringLiteral("22"), QStringLiteral("3")};

// The drawings are painted anew from the story and the routes searched, in
// the order they happened: they show what the retained picture shows.
TEST_F(ExportTest, DrawingsShowWhatThePictureShows)
{
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"the route", [&] { Click(form1.SpeedButton5); }},
        {"a node",
         [&] {
             PlaceNodes({{280, 220}});
         }},
        {"a link from a node of the route",
         [&] {
             Click(form1.SpeedButton2);
             Drag({160, 220}, {280, 220});
         }},
        {"the end picked anew",
         [&] {
             Click(form1.SpeedButton4);
             Press({280, 220});
             Release({280, 220});
         }},
        {"a second route", [&] { Click(form1.SpeedButton5); }},
    };
    for (const auto& [name, step] : steps) {
        step();
        EXPECT_EQ(Drawn(), BoardImage()) << "after " << name;
    }
    ASSERT_EQ(document.PaintedRoutes().size(), 2u);
    EXPECT_NE(BoardImage(), RecomposeBoard(document.Model().Story).Image()) << "the routes are part of the picture";

    Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_TRUE(document.PaintedRoutes().empty()) << "drawn anew, without its routes";
    EXPECT_EQ(Drawn(), BoardImage());
}

TEST_F(ExportTest, ExportsThePictureInEachFormat)
{
    Click(form1.SpeedButton5);
    for (const char* name : {"tablero.png", "tablero.bmp"}) {
        SCOPED_TRACE(name);
        Export(folder.filePath(QLatin1String(name)));
        EXPECT_EQ(QImage(folder.filePath(QLatin1String(name))).convertToFormat(QImage::Format_RGB32), BoardImage());
    }
    EXPECT_TRUE(Read(folder.filePath(QStringLiteral("tablero.png"))).startsWith("\x89PNG"));
    EXPECT_TRUE(Read(folder.filePath(QStringLiteral("tablero.bmp"))).startsWith("BM"));

    const QString svg = folder.filePath(QStringLiteral("tablero.svg"));
    Export(svg);
    std::optional<QStringList> texts = SvgTexts(Read(svg));
    ASSERT_TRUE(texts);
    texts->removeOne(CreditText());
    texts->removeDuplicates();
    texts->sort();
    EXPECT_EQ(*texts, BoardTexts);

    const QString pdf = folder.filePath(QStringLiteral("tablero.pdf"));
    Export(pdf);
    QStringList words;
    for (const TPdfWord& word : PdfWords(pdf))
        words << word.Text;
    for (const QString& text : BoardTexts)
        EXPECT_TRUE(words.contains(text)) << text.toStdString();

    // Rendered at three times the board's size, so that the renderers'
    // smoothing stays well within a board pixel.
    for (const QImage& drawing : {RenderSvg(svg, BoardSize * 3, BoardSize * 3), RenderPdf(pdf, 96 * 3)}) {
        EXPECT_LE(LargestBlockDifference(drawing, BoardImage(), 8), 32);
        EXPECT_TRUE(BluishAround(drawing, QPoint(100, 140) * 3, 3)) << "the route 1-3";
        EXPECT_FALSE(BluishAround(drawing, QPoint(100, 60) * 3, 3)) << "the link 1-2, off the route";
    }
}

TEST_F(ExportTest, ANameWithoutExtensionTakesTheChosenFormat)
{
    OnNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        // Chosen as a person would, from the list of formats: PDF is last.
        auto* formats = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(formats, nullptr);
        QTest::keyClick(formats, Qt::Key_End);
        ASSERT_EQ(dialog->selectedNameFilter(), QStringLiteral("Documento PDF (*.pdf)"));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->setText(folder.filePath(QStringLiteral("sin-extension")));
        QTest::keyClick(name, Qt::Key_Return);
    });
    ContextMenu({280, 280}, QStringLiteral("Exportar imagen…"));
    EXPECT_TRUE(Read(folder.filePath(QStringLiteral("sin-extension.pdf"))).startsWith("%PDF-"));
}

TEST_F(ExportTest, AFailedExportIsToldAndChangesNothing)
{
    const QImage board = BoardImage();
    const QString target = folder.filePath(QStringLiteral("no-such-folder/tablero.svg"));
    QString message;
    OnNextModal([&](QWidget* modal) {
        auto* name = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->setText(target);
        OnNextModal([&](QWidget* error) {
            message = error->windowTitle() + QStringLiteral(": ") + qobject_cast<QMessageBox*>(error)->text();
            QTest::keyClick(error, Qt::Key_Return);
        });
        QTest::keyClick(name, Qt::Key_Return);
    });
    ContextMenu({280, 280}, QStringLiteral("Exportar imagen…"));
    EXPECT_TRUE(message.startsWith(
        QStringLiteral("Nodalia: No se pudo exportar la imagen a «%1».").arg(QDir::toNativeSeparators(target))))
        << message.toStdString();
    EXPECT_EQ(BoardImage(), board);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(ExportTest, CopiesThePictureWithItsDrawing)
{
    Click(form1.SpeedButton5);
    ContextMenu({280, 280}, QStringLiteral("Copiar imagen"));
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    ASSERT_TRUE(copied->hasImage());
    EXPECT_EQ(qvariant_cast<QImage>(copied->imageData()).convertToFormat(QImage::Format_RGB32), BoardImage());
    std::optional<QStringList> texts = SvgTexts(copied->data(QStringLiteral("image/svg+xml")));
    ASSERT_TRUE(texts);
    texts->removeOne(CreditText());
    texts->removeDuplicates();
    texts->sort();
    EXPECT_EQ(*texts, BoardTexts);
}

TEST_F(ExportTest, CopiesTheBoardAsATikzPicture)
{
    Click(form1.SpeedButton5);
    ContextMenu({280, 280}, QStringLiteral("Copiar como TikZ"));
    const QString picture = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(picture.startsWith(QStringLiteral("\\begin{tikzpicture}"))) << "the picture alone";
    if (!HasTool(QStringLiteral("pdflatex")))
        NODALIA_SKIP_WITHOUT("pdflatex is not installed");

    QString log;
    const std::optional<QString> pdf = CompileInArticle(folder.path(), QStringLiteral("\\usepackage{tikz}\n"),
                                                        QStringLiteral("El grafo:\n\n") + picture, log);
    ASSERT_TRUE(pdf) << log.toStdString();

    const std::vector<TPdfWord> words = PdfWords(*pdf);
    for (const char* text : {"1", "2", "3", "13", "18", "22", "inicio", "fin"})
        EXPECT_TRUE(PdfWordAt(words, QLatin1String(text))) << text;
    // The window's route, 1-3, in blue; 1-2 not. A third of the way from
    // node 1, in page pixels at 72 dpi.
    const QImage page = RenderPdf(*pdf, 72);
    const QPointF one = *PdfWordAt(words, QStringLiteral("1"));
    const QPointF two = *PdfWordAt(words, QStringLiteral("2"));
    const QPointF three = *PdfWordAt(words, QStringLiteral("3"));
    EXPECT_TRUE(BluishAround(page, (one + (three - one) / 3).toPoint(), 2));
    EXPECT_FALSE(BluishAround(page, (one + (two - one) / 3).toPoint(), 2));
}

}  // namespace
