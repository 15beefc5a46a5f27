// SPDX-License-Identifier: GPL-3.0-or-later
// The real program's pictures and documents, read back with the tools documents are made with.
#include "board/BoardImages.h"
#include "board/Fonts.h"
#include "core/StepTrace.h"
#include "export/TikzPicture.h"
#include "io/GraphMLWriter.h"
#include "tests/support/DocumentTools.h"
#include "tests/support/LabelTableRows.h"
#include "tests/support/MissingTool.h"
#include "tests/support/ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// Eleven nodes, so that numbers of two digits are drawn too, and weights of
// one to four digits, 0 among them. From 1 to 9 the route is 1-4-7-8-9 (15).
TBoardModel ClassBoard()
{
    TBoardModel model;
    const TPoint places[] = {{40, 40},  {160, 40},  {280, 40},  {40, 160},  {160, 160}, {280, 160},
                             {40, 280}, {160, 280}, {280, 280}, {100, 100}, {220, 220}};
    for (const TPoint p : places)
        model.Apply(TStoryStep::PlaceNode(p));
    const struct {
        int a, b, weight;
    } links[] = {{1, 2, 5}, {2, 3, 7},     {1, 4, 3},  {4, 7, 4},  {7, 8, 2},   {8, 9, 6}, {3, 6, 12},
                 {6, 9, 1}, {1, 10, 9999}, {10, 5, 0}, {5, 11, 8}, {11, 9, 10}, {2, 5, 14}};
    for (const auto& link : links)
        model.Apply(TStoryStep::SetLink(link.a, link.b, link.weight));
    model.Apply(TStoryStep::PickEnd(9));
    return model;
}

constexpr double PointsPerPixel = 72.0 / 96.0;
// Drawings are rendered three times the board's size, so that the renderers'
// smoothing stays well within a board pixel.
constexpr int Scale = 3;

QPointF Centre(const TBoardModel& model, int n) { return {double(model.NodePos[n].X), double(model.NodePos[n].Y)}; }

// Points on links, clear of balls and weights: two on the route, one off it.
const QPoint OnRoute[] = {{40, 70}, {200, 280}};
const QPoint OffRoute(190, 40);

bool BluishIn(const QImage& picture, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (IsBluish(picture.pixel(x, y)))
                return true;
        }
    }
    return false;
}

int BluishCount(const QImage& picture)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            count += IsBluish(picture.pixel(x, y)) ? 1 : 0;
    }
    return count;
}

class ExportProgramTest : public ::testing::Test {
protected:
    ExportProgramTest()
    {
        EXPECT_FALSE(SaveGraphFile(model, graph));
        TBoardModel search = model;
        ShortestRoute(search.Weights, route, search.StartNode, search.EndNode, search.NodeCount);
    }

    QTemporaryDir folder;
    const TBoardModel model = ClassBoard();
    const QString graph = folder.filePath(QStringLiteral("clase.graphml"));
    TPathRec route;

    QString Path(const QString& name) const { return folder.filePath(name); }

    TProgramRun Run(const QStringList& arguments) const
    {
        return RunProgram(QStringLiteral(NODALIA_PROGRAM), arguments);
    }

    QByteArray Read(const QString& path) const
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }

    // Every node number and every link's weight once, and the credit line,
    // as one text or as its words.
    QStringList BoardTexts(bool creditAsWords) const
    {
        QStringList texts = creditAsWords ? CreditText().split(u' ') : QStringList{CreditText()};
        for (int n = 1; n <= model.NodeCount; ++n)
            texts << QString::number(n);
        for (const auto& [a, b] : model.Links())
            texts << QString::number(model.Weights[a][b]);
        texts.sort();
        return texts;
    }

    // The boxes the weights of the route's links take on the board: from the
    // link's midpoint, as wide as the board font writes the weight and a line
    // high.
    std::vector<QRect> RouteWeightBoxes() const
    {
        const QFontMetrics metrics(BoardFont());
        std::vector<QRect> boxes;
        for (int i = 1; i < route.Count; ++i) {
            const TPoint a = model.NodePos[route.Nodes[i]];
            const TPoint b = model.NodePos[route.Nodes[i + 1]];
            const QString weight = QString::number(model.Weights[route.Nodes[i]][route.Nodes[i + 1]]);
            boxes.emplace_back((a.X + b.X) / 2, (a.Y + b.Y) / 2, metrics.horizontalAdvance(weight), metrics.height());
        }
        return boxes;
    }

    // A drawing of the board rendered at Scale against the board picture:
    // the same balls, lines, numbers and weights in the same places, the
    // route in blue when it is shown. The picture's route runs over its
    // weights, as the window's does; the drawing's leaves them whole.
    void ExpectSameBoard(const QImage& drawn, const QImage& picture, bool routeShown) const
    {
        ASSERT_EQ(drawn.size(), picture.size() * Scale);
        const std::vector<QRect> weights = routeShown ? RouteWeightBoxes() : std::vector<QRect>{};
        EXPECT_LE(LargestBlockDifference(drawn, picture, 8, weights), 32);
        for (const QRect& box : weights) {
            SCOPED_TRACE(testing::Message() << "the weight at " << box.x() << "," << box.y());
            EXPECT_TRUE(BluishIn(picture, box));
            EXPECT_FALSE(BluishIn(drawn, QRect(box.topLeft() * Scale, box.size() * Scale).adjusted(1, 1, -1, -1)));
        }
        for (const QPoint p : OnRoute)
            EXPECT_EQ(BluishAround(drawn, p * Scale, Scale), routeShown) << p.x() << "," << p.y();
        EXPECT_FALSE(BluishAround(drawn, OffRoute * Scale, Scale));
        if (!routeShown) {
            EXPECT_EQ(BluishCount(drawn), 0);
        }
    }
};

TEST_F(ExportProgramTest, PicturesInEveryFormatShowTheSameBoard)
{
    ASSERT_EQ(route.Count, 5);
    for (const bool routeShown : {false, true}) {
        SCOPED_TRACE(routeShown ? "with the route" : "board alone");
        const QStringList options = routeShown ? QStringList{QStringLiteral("--route")} : QStringList{};
        for (const char* name : {"tablero.bmp", "tablero.png", "tablero.svg", "tablero.pdf"}) {
            const TProgramRun run
                = Run(QStringList{QStringLiteral("--picture"), Path(QLatin1String(name)), graph} + options);
            EXPECT_EQ(run.Status, 0) << name;
            EXPECT_EQ(run.Err, QString()) << name;
        }
        const QImage bmp
            = QImage::fromData(Read(Path(QStringLiteral("tablero.bmp"))), "BMP").convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(bmp.size(), QSize(BoardSize, BoardSize));

        const QByteArray png = Read(Path(QStringLiteral("tablero.png")));
        EXPECT_TRUE(png.startsWith("\x89PNG\r\n"));
        EXPECT_EQ(QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32), bmp) << "the BMP's pixels";

        const QByteArray svg = Read(Path(QStringLiteral("tablero.svg")));
        const std::optional<QStringList> svgTexts = SvgTexts(svg);
        ASSERT_TRUE(svgTexts) << "well-formed XML";
        QStringList sortedTexts = *svgTexts;
        sortedTexts.sort();
        EXPECT_EQ(sortedTexts, BoardTexts(false)) << "numbers, weights and credit as text, each once";
        // The balls and the logo are drawn, not pictures.
        EXPECT_EQ(SvgImageSizes(svg), std::vector<QSize>{});
        ExpectSameBoard(RenderSvg(Path(QStringLiteral("tablero.svg")), BoardSize * Scale, BoardSize * Scale), bmp,
                        routeShown);

        const QString pdf = Path(QStringLiteral("tablero.pdf"));
        EXPECT_EQ(PdfPageSize(pdf), QSizeF(240, 240)) << "the board's size at 96 dpi";
        const std::vector<TPdfFont> fonts = PdfFonts(pdf);
        EXPECT_FALSE(fonts.empty());
        for (const TPdfFont& font : fonts)
            EXPECT_TRUE(font.Embedded) << font.Name.toStdString();
        // Each number in the middle of the picture it stands for, 1.5 pixels
        // up and left of the ball's centre; each weight with its top-left
        // at the link's midpoint, about 3 pixels wide a digit.
        EXPECT_EQ(PdfImageSizes(pdf), std::vector<QSize>{}) << "balls and logo drawn, not pictures";
        const std::vector<TPdfWord> words = PdfWords(pdf);
        QStringList wordTexts;
        for (const TPdfWord& word : words)
            wordTexts << word.Text;
        wordTexts.sort();
        EXPECT_EQ(wordTexts, BoardTexts(true)) << "each number and weight once";
        for (int n = 1; n <= model.NodeCount; ++n) {
            const QPointF numberCentre = Centre(model, n) - QPointF(1.5, 1.5);
            EXPECT_TRUE(WordNear(words, QString::number(n), numberCentre * PointsPerPixel, 1.5 * PointsPerPixel))
                << "number " << n << " on its ball";
        }
        for (const auto& [a, b] : model.Links()) {
            const QString weight = QString::number(model.Weights[a][b]);
            const QPointF midpoint = (Centre(model, a) + Centre(model, b)) / 2;
            const QPointF textCentre = midpoint + QPointF(3 * weight.size(), 6);
            EXPECT_TRUE(WordNear(words, weight, textCentre * PointsPerPixel, 1.5 * PointsPerPixel))
                << "weight of " << a << "-" << b;
        }
        ExpectSameBoard(RenderPdf(pdf, 96 * Scale), bmp, routeShown);
    }
}

TEST_F(ExportProgramTest, FormatFollowsTheExtensionInAnyCase)
{
    struct Case {
        const char* name;
        QByteArray start;
    };
    const Case cases[] = {
        {"tablero.PNG", "\x89PNG"}, {"tablero.Svg", "<?xml"}, {"tablero.PDF", "%PDF-"},
        {"tablero.jpg", "BM"},      {"tablero", "BM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TProgramRun run = Run({QStringLiteral("--picture"), Path(QLatin1String(c.name)), graph});
        EXPECT_EQ(run.Status, 0);
        EXPECT_TRUE(Read(Path(QLatin1String(c.name))).startsWith(c.start));
    }
}

TEST_F(ExportProgramTest, TikzDocumentCompilesAsItIs)
{
    if (!HasTool(QStringLiteral("pdflatex")))
        NODALIA_SKIP_WITHOUT("pdflatex is not installed");
    const QString tex = Path(QStringLiteral("tablero.tex"));
    const TProgramRun run = Run({QStringLiteral("--tikz"), tex, QStringLiteral("--route"), graph});
    EXPECT_EQ(run.Status, 0);
    EXPECT_TRUE(run.Out.endsWith(QStringLiteral("Distancia: 15\n"))) << run.Out.toStdString();
    EXPECT_EQ(run.Err, QString());
    QString log;
    const std::optional<QString> pdf = CompileLatex(tex, log);
    ASSERT_TRUE(pdf) << log.toStdString();

    // Positions are kept at 40 pixels to the centimetre, measured from node
    // 11, whose number is no weight.
    const double pointsPerPixel = 72.0 / 2.54 / TikzPixelsPerCm;
    const std::vector<TPdfWord> words = PdfWords(*pdf);
    const std::optional<QPointF> anchor = PdfWordAt(words, QStringLiteral("11"));
    ASSERT_TRUE(anchor);
    const auto onPage = [&](QPointF board) { return *anchor + (board - Centre(model, 11)) * pointsPerPixel; };
    for (int n = 1; n <= model.NodeCount; ++n)
        EXPECT_TRUE(WordNear(words, QString::number(n), onPage(Centre(model, n)), 1.5)) << "node " << n;
    for (const auto& [a, b] : model.Links()) {
        const QPointF midpoint = (Centre(model, a) + Centre(model, b)) / 2;
        EXPECT_TRUE(WordNear(words, QString::number(model.Weights[a][b]), onPage(midpoint), 2))
            << "weight of " << a << "-" << b << " on the link";
    }
    // "inicio" and "fin" beside their nodes, where nothing else is drawn:
    // above node 1, below node 9, whose links leave upwards and leftwards
    // (TikzLabelsTest measures the room they take on many boards).
    const std::optional<QPointF> start = PdfWordAt(words, QStringLiteral("inicio"));
    const std::optional<QPointF> end = PdfWordAt(words, QStringLiteral("fin"));
    ASSERT_TRUE(start && end);
    EXPECT_LT(QLineF(*start, onPage(Centre(model, 1) - QPointF(0, 18))).length(), 3) << "inicio above node 1";
    EXPECT_LT(QLineF(*end, onPage(Centre(model, 9) + QPointF(0, 18))).length(), 3) << "fin below node 9";
    const std::optional<QSizeF> page = PdfPageSize(*pdf);
    ASSERT_TRUE(page);
    EXPECT_NEAR(page->width(), 595.28, 1) << "A4";
    EXPECT_NEAR(page->height(), 841.89, 1) << "A4";

    // The route's links in blue, the others not; no line crosses a weight.
    constexpr int Dpi = 150;
    const QImage picture = RenderPdf(*pdf, Dpi);
    ASSERT_FALSE(picture.isNull());
    const auto inPage = [&](QPointF board) { return (onPage(board) * Dpi / 72).toPoint(); };
    for (const TPdfWord& word : words) {
        // Where its glyphs are: poppler's box reaches down to the font's
        // descenders, which digits do not use, past the white box below them.
        const double height = word.Box.height();
        const QRectF glyphs = word.Box.adjusted(0.5, 0.2 * height, -0.5, -0.3 * height);
        const QRect box((glyphs.topLeft() * Dpi / 72).toPoint(), (glyphs.bottomRight() * Dpi / 72).toPoint());
        EXPECT_FALSE(BluishIn(picture, box)) << "blue over " << word.Text.toStdString();
    }
    std::set<TLinkEnds> onRoute;
    for (int i = 1; i < route.Count; ++i)
        onRoute.insert({std::min(route.Nodes[i], route.Nodes[i + 1]), std::max(route.Nodes[i], route.Nodes[i + 1])});
    for (const auto& [a, b] : model.Links()) {
        // A third of the way along, clear of the balls and of the weight.
        const QPointF along = Centre(model, a) + (Centre(model, b) - Centre(model, a)) / 3;
        EXPECT_EQ(BluishAround(picture, inPage(along), 2), onRoute.contains({a, b})) << a << "-" << b;
    }
}

TEST_F(ExportProgramTest, TraceAsLatexCompilesInAPlainArticle)
{
    const TProgramRun run = Run({QStringLiteral("--trace"), QStringLiteral("--latex"), graph});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, QString());
    if (!HasTool(QStringLiteral("pdflatex")))
        NODALIA_SKIP_WITHOUT("pdflatex is not installed");
    QFile table(Path(QStringLiteral("tabla.tex")));
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    table.write(run.Out.toUtf8());
    table.close();
    QString log;
    const std::optional<QString> pdf = CompileInArticle(folder.path(), {}, QStringLiteral("\\input{tabla}\n"), log);
    ASSERT_TRUE(pdf) << log.toStdString();

    // Every label as compact cell, settled ones in bold.
    const std::vector<TSearchStep> steps = TraceSearch(model.Weights, model.StartNode, model.NodeCount);
    ExpectCompactTable(CompactTableRows(PdfWords(*pdf), PdfBoldBoxes(*pdf)), steps, model.NodeCount);
}

TEST_F(ExportProgramTest, RefusesWhatItCannotWrite)
{
    const QString missing = Path(QStringLiteral("no-such-folder/"));
    struct Case {
        const char* name;
        QStringList arguments;
        QString said;
    };
    const Case cases[] = {
        {"latex without a trace",
         {QStringLiteral("--route"), QStringLiteral("--latex"), graph},
         QStringLiteral("nodalia: --latex solo vale con --trace\n")},
        {"trace with tikz",
         {QStringLiteral("--trace"), QStringLiteral("--tikz"), Path(QStringLiteral("t.tex")), graph},
         QStringLiteral("nodalia: --trace no se combina con --tikz\n")},
        {"tikz into a missing folder",
         {QStringLiteral("--tikz"), missing + QStringLiteral("t.tex"), graph},
         QStringLiteral("nodalia: no se pudo guardar el documento TikZ en «%1t.tex»").arg(missing)},
        {"svg into a missing folder",
         {QStringLiteral("--picture"), missing + QStringLiteral("t.svg"), graph},
         QStringLiteral("nodalia: no se pudo guardar la imagen en «%1t.svg»").arg(missing)},
        {"pdf into a missing folder",
         {QStringLiteral("--picture"), missing + QStringLiteral("t.pdf"), graph},
         QStringLiteral("nodalia: no se pudo guardar la imagen en «%1t.pdf»").arg(missing)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TProgramRun run = Run(c.arguments);
        EXPECT_EQ(run.Status, 2);
        EXPECT_EQ(run.Out, QString());
        EXPECT_TRUE(run.Err.startsWith(c.said)) << run.Err.toStdString();
    }
}

// A disk too small for the picture: the file it would replace survives,
// whether the picture fails at once or part of it was written.
TEST_F(ExportProgramTest, KeepsTheFileAPictureWouldReplace)
{
    QTemporaryDir small;
    ASSERT_TRUE(small.isValid());
    if (QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                    QStringLiteral("size=8k"), QStringLiteral("tmpfs"), small.path()})
        != 0)
        NODALIA_SKIP_WITHOUT("cannot mount a small tmpfs here (needs root)");
    const auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {small.path()}); });
    for (const char* name : {"tablero.png", "tablero.svg", "tablero.pdf"}) {
        SCOPED_TRACE(name);
        const QString target = small.filePath(QLatin1String(name));
        {
            QFile file(target);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("the picture saved before");
        }
        const TProgramRun run = Run({QStringLiteral("--picture"), target, graph});
        EXPECT_EQ(run.Status, 2);
        EXPECT_TRUE(run.Err.startsWith(QStringLiteral("nodalia: no se pudo guardar la imagen en")))
            << run.Err.toStdString();
        EXPECT_EQ(Read(target), QByteArray("the picture saved before"));
        EXPECT_EQ(QDir(small.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QLatin1String(name)})
            << "no temporary file left";
        QFile::remove(target);
    }
}

}  // namespace
