// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/DocumentTools.h"

#include <QFile>
#include <QFileInfo>
#include <QLineF>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <cstdlib>

// Runs command-line programs on PDF, SVG and LaTeX files and turns what they print into words,
// boxes, fonts, sizes and pictures that a test can compare. RunTool starts the program and waits
// for it, and the PDF functions then parse its standard output as XML, with regular expressions or
// by columns. They do not look at the exit status, so a tool that printed nothing shows up as an
// empty list, a null image or nullopt. The functions at the end need no program and measure pixels
// of pictures already loaded.
TToolRun RunTool(const QString& program, const QStringList& arguments, const QString& folder)
{
    QProcess process;
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, arguments);
    TToolRun run;
    // pdflatex takes a second or two on a busy machine; a hang is a failure.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    // Reached only when the program ended by itself. A nonzero exit code also comes this way, with
    // its output, so callers that care must look at Status.
    run.Status = process.exitCode();
    run.Out = process.readAllStandardOutput();
    run.Err = process.readAllStandardError();
    return run;
}

bool HasTool(const QString& program) { return !QStandardPaths::findExecutable(program).isEmpty(); }

namespace {

// pdftotext -bbox's words of the pages asked for, page by page.
std::vector<std::vector<TPdfWord>> PdfWordsOfPages(const QString& pdf, const QStringList& pageRange)
{
    // The closing "-" sends the words to standard output instead of a file. An empty pageRange
    // means the whole document.
    const TToolRun run
        = RunTool(QStringLiteral("pdftotext"), QStringList{QStringLiteral("-bbox")} + pageRange + QStringList{pdf, QStringLiteral("-")});
    std::vector<std::vector<TPdfWord>> pages;
    QXmlStreamReader xml(run.Out);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // A page gets its list even when it has no words, so that the index in the result keeps
        // matching the page.
        if (xml.name() == QLatin1String("page")) {
            pages.emplace_back();
            continue;
        }
        // A word before the first page has no list to go into, and calling back() on the empty
        // vector would be undefined.
        if (xml.name() != QLatin1String("word") || pages.empty())
            continue;
        const auto number = [&](const char* name) { return xml.attributes().value(QLatin1String(name)).toDouble(); };
        // The box must be taken before readElementText, which moves the reader on to the end tag,
        // where the attributes are gone.
        const QRectF box(QPointF(number("xMin"), number("yMin")), QPointF(number("xMax"), number("yMax")));
        pages.back().push_back({xml.readElementText(), box.center(), box});
    }
    return pages;
}

}  // namespace

std::vector<TPdfWord> PdfWords(const QString& pdf, int page)
{
    const QString pageText = QString::number(page);
    std::vector<std::vector<TPdfWord>> pages
        = PdfWordsOfPages(pdf, {QStringLiteral("-f"), pageText, QStringLiteral("-l"), pageText});
    // The first and last page asked for are the same, so one list is expected; a page that does
    // not exist gives an empty one.
    return pages.empty() ? std::vector<TPdfWord>{} : std::move(pages.front());
}

std::vector<std::vector<TPdfWord>> PdfWordsOfEveryPage(const QString& pdf) { return PdfWordsOfPages(pdf, {}); }

std::optional<QPointF> PdfWordAt(const std::vector<TPdfWord>& words, const QString& text)
{
    // Takes the first match in the tool's order; later words with the same text are not
    // considered.
    const auto word = std::find_if(words.begin(), words.end(), [&](const TPdfWord& w) { return w.Text == text; });
    if (word == words.end())
        return std::nullopt;
    return word->Centre;
}

namespace {

QByteArray PdfAsXml(const QString& pdf, int page)
{
    const QString pageText = QString::number(page);
    // The option -i leaves pictures out, as only the text and its fonts are wanted here.
    return RunTool(QStringLiteral("pdftohtml"), {QStringLiteral("-xml"), QStringLiteral("-stdout"), QStringLiteral("-i"),
                                                 QStringLiteral("-f"), pageText, QStringLiteral("-l"), pageText, pdf})
        .Out;
}

// TeX's bold fonts are the CMBX family; others say "Bold".
bool IsBoldFamily(QStringView family)
{
    return family.contains(QStringLiteral("CMBX")) || family.contains(QStringLiteral("Bold"));
}

}  // namespace

std::vector<QRectF> PdfBoldBoxes(const QString& pdf, int page)
{
    std::vector<QRectF> boxes;
    QStringList boldFonts;
    // pdftohtml measures in pixels of its own, so boxes are divided by this to get points. A page
    // 918 pixels wide that pdfinfo gives as 612 points makes it 1.5, and a run 150 pixels from the
    // left then starts at 100 points.
    double pixelsPerPoint = 1;
    QXmlStreamReader xml(PdfAsXml(pdf, page));
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto number = [&](const char* name) { return xml.attributes().value(QLatin1String(name)).toDouble(); };
        if (xml.name() == QLatin1String("page")) {
            const std::optional<QSizeF> size = PdfPageSize(pdf);
            pixelsPerPoint = size ? number("width") / size->width() : 1;
        } else if (xml.name() == QLatin1String("fontspec")) {
            // The output is read once from top to bottom, so a bold font's id must be noted before
            // the first text that refers to it.
            if (IsBoldFamily(xml.attributes().value(QLatin1String("family"))))
                boldFonts << xml.attributes().value(QLatin1String("id")).toString();
        } else if (xml.name() == QLatin1String("text")
                   && boldFonts.contains(xml.attributes().value(QLatin1String("font")).toString())) {
            boxes.emplace_back(number("left") / pixelsPerPoint, number("top") / pixelsPerPoint,
                               number("width") / pixelsPerPoint, number("height") / pixelsPerPoint);
        }
    }
    return boxes;
}

std::vector<std::vector<TPdfRun>> PdfTableRows(const QString& pdf, int page)
{
    struct TPlacedRun {
        int Middle;  // twice the run's vertical middle, in whole pixels
        int Left;
        TPdfRun Run;
    };
    std::vector<TPlacedRun> placed;
    QStringList boldFonts;
    QXmlStreamReader xml(PdfAsXml(pdf, page));
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto attribute = [&](const char* name) { return xml.attributes().value(QLatin1String(name)).toString(); };
        if (xml.name() == QLatin1String("fontspec")) {
            if (IsBoldFamily(attribute("family")))
                boldFonts << attribute("id");
        } else if (xml.name() == QLatin1String("text")) {
            // The middle is doubled to stay a whole number: top 100 and height 15 give 215, which
            // stands for 107.5.
            const int middle = 2 * attribute("top").toInt() + attribute("height").toInt();
            const int left = attribute("left").toInt();
            // Fonts whose name does not say bold come as <b> runs.
            bool bold = boldFonts.contains(attribute("font"));
            QString text;
            // Walks through the nested elements by hand because the tags matter as well as the
            // text. For <text><b>Peso</b> 5</text> the depth goes 1, 2, 1, 0 and the text becomes
            // "Peso 5".
            for (int depth = 1; depth > 0 && !xml.atEnd();) {
                xml.readNext();
                if (xml.isStartElement()) {
                    ++depth;
                    // One <b> anywhere inside makes the whole run bold.
                    bold = bold || xml.name() == QLatin1String("b");
                } else if (xml.isEndElement()) {
                    --depth;
                } else if (xml.isCharacters()) {
                    text += xml.text();
                }
            }
            placed.push_back({middle, left, {text, bold}});
        }
    }
    // The grouping below looks only at the latest line, so the runs must come from top to bottom.
    std::sort(placed.begin(), placed.end(),
              [](const TPlacedRun& a, const TPlacedRun& b) { return a.Middle < b.Middle; });
    std::vector<std::vector<TPlacedRun>> lines;
    // Symbols sit a point or two off the line of the letters beside them;
    // smaller type beside larger keeps to the same middle.
    constexpr int SameLine = 2 * 4;
    for (const TPlacedRun& run : placed) {
        // Measured from the line's first run and not from the previous one, so that a line cannot
        // creep downwards. Of the middles 200, 206 and 212, the second joins the first, but the
        // third starts a new line.
        if (lines.empty() || run.Middle - lines.back().front().Middle > SameLine)
            lines.emplace_back();
        lines.back().push_back(run);
    }
    std::vector<std::vector<TPdfRun>> rows;
    for (std::vector<TPlacedRun>& line : lines) {
        // Until now the runs are ordered by height only; this puts the cells of a row in reading
        // order.
        std::sort(line.begin(), line.end(), [](const TPlacedRun& a, const TPlacedRun& b) { return a.Left < b.Left; });
        rows.emplace_back();
        for (const TPlacedRun& run : line)
            rows.back().push_back(run.Run);
    }
    return rows;
}

std::optional<QSizeF> PdfPageSize(const QString& pdf)
{
    const TToolRun run = RunTool(QStringLiteral("pdfinfo"), {pdf});
    // Matches a line such as "Page size: 612 x 792 pts". Being static, the expression is compiled
    // only once.
    static const QRegularExpression size(QStringLiteral(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)"));
    const QRegularExpressionMatch match = size.match(QString::fromUtf8(run.Out));
    if (!match.hasMatch())
        return std::nullopt;
    return QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
}

std::optional<int> PdfPageCount(const QString& pdf)
{
    const TToolRun run = RunTool(QStringLiteral("pdfinfo"), {pdf});
    // The line break in front ties the label to the start of a line, so it cannot match inside a
    // title or another entry.
    static const QRegularExpression pages(QStringLiteral(R"(\nPages:\s+(\d+)\n)"));
    const QRegularExpressionMatch match = pages.match(QString::fromUtf8(run.Out));
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toInt();
}

std::vector<QSizeF> PdfPageSizes(const QString& pdf)
{
    const std::optional<int> pages = PdfPageCount(pdf);
    if (!pages)
        return {};
    // Given a page range, pdfinfo prints one numbered size line for each page, which is why the
    // count is fetched first and the expression differs from PdfPageSize's.
    const TToolRun run = RunTool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                             QStringLiteral("-l"), QString::number(*pages), pdf});
    static const QRegularExpression size(QStringLiteral(R"(Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts)"));
    std::vector<QSizeF> sizes;
    for (QRegularExpressionMatchIterator it = size.globalMatch(QString::fromUtf8(run.Out)); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        sizes.emplace_back(match.captured(1).toDouble(), match.captured(2).toDouble());
    }
    return sizes;
}

std::vector<TPdfFont> PdfFonts(const QString& pdf)
{
    const TToolRun run = RunTool(QStringLiteral("pdffonts"), {pdf});
    QStringList lines = QString::fromUtf8(run.Out).split(u'\n', Qt::SkipEmptyParts);
    std::vector<TPdfFont> fonts;
    // Two header lines; the columns after the name are type words, the
    // encoding, then emb, sub, uni as yes or no, then the object id.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList columns = lines[i].split(u' ', Qt::SkipEmptyParts);
        if (columns.size() < 6)
            continue;
        // A type may be several words, so the embedded flag is counted from the end, where the
        // object id takes two columns. In "CMR10 Type 1 Builtin yes yes no 5 0" there are nine
        // columns, and the flag is column 4, counting from 0.
        fonts.push_back({columns.first(), columns[columns.size() - 5] == QLatin1String("yes")});
    }
    return fonts;
}

std::vector<QSize> PdfImageSizes(const QString& pdf)
{
    const TToolRun run = RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    std::vector<QSize> sizes;
    // Two header lines; then page, num, type, width, height, ...
    const QStringList lines = QString::fromUtf8(run.Out).split(u'\n', Qt::SkipEmptyParts);
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList columns = lines[i].split(u' ', Qt::SkipEmptyParts);
        // Shorter rows are skipped, since width and height are the fourth and fifth columns.
        if (columns.size() >= 5)
            sizes.emplace_back(columns[3].toInt(), columns[4].toInt());
    }
    return sizes;
}

QImage RenderPdf(const QString& pdf, int dpi, int page)
{
    const QString pageText = QString::number(page);
    const TToolRun run
        = RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), pageText,
                                               QStringLiteral("-l"), pageText, QStringLiteral("-png"),
                                               QStringLiteral("-singlefile"), pdf});
    // Without output the image is null and stays so through the conversion. The fixed format lets
    // callers compare pixels without regard to transparency.
    return QImage::fromData(run.Out, "PNG").convertToFormat(QImage::Format_RGB32);
}

QImage RenderSvg(const QString& svg, int width, int height)
{
    // The white background fills whatever the drawing leaves transparent, which the RGB32 format
    // could not express.
    const TToolRun run = RunTool(QStringLiteral("rsvg-convert"),
                                 {QStringLiteral("-w"), QString::number(width), QStringLiteral("-h"),
                                  QString::number(height), QStringLiteral("-b"), QStringLiteral("white"), svg});
    return QImage::fromData(run.Out, "PNG").convertToFormat(QImage::Format_RGB32);
}

std::optional<std::vector<QSize>> SvgImageSizes(const QByteArray& svg)
{
    std::vector<QSize> sizes;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("image")) {
            // A missing size, or one that is not a whole number, counts as 0.
            const auto number = [&](const char* name) {
                return xml.attributes().value(QLatin1String(name)).toInt();
            };
            sizes.emplace_back(number("width"), number("height"));
        }
    }
    // The loop also ends at an XML error, so this tells a broken drawing from one without images.
    if (xml.hasError())
        return std::nullopt;
    return sizes;
}

std::optional<QStringList> SvgTexts(const QByteArray& svg)
{
    QStringList texts;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        xml.readNext();
        // Child elements are included because a text may be split into tspan parts, which would
        // otherwise raise an error.
        if (xml.isStartElement() && xml.name() == QLatin1String("text"))
            texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    }
    if (xml.hasError())
        return std::nullopt;
    return texts;
}

std::optional<QString> CompileLatex(const QString& tex, QString& log)
{
    const QFileInfo file(tex);
    // pdflatex runs in the document's own folder, so that its output lands beside the source. The
    // options keep it from waiting for an answer at an error and make the first error end the run.
    const TToolRun run = RunTool(QStringLiteral("pdflatex"),
                                 {QStringLiteral("-interaction=nonstopmode"), QStringLiteral("-halt-on-error"),
                                  QStringLiteral("-no-shell-escape"), file.fileName()},
                                 file.absolutePath());
    // Only the last suffix is replaced, so "a.b.tex" leads to "a.b.pdf".
    const QString pdf = file.absolutePath() + u'/' + file.completeBaseName() + QStringLiteral(".pdf");
    if (run.Status != 0 || !QFileInfo::exists(pdf)) {
        // The log is filled only on failure; after a success the caller's text is unchanged.
        log = QString::fromUtf8(run.Out + run.Err);
        return std::nullopt;
    }
    return pdf;
}

std::optional<QString> CompileInArticle(const QString& folder, const QString& preamble, const QString& body,
                                        QString& log)
{
    // The name is fixed, so a second call with the same folder overwrites the first document and
    // its PDF.
    const QString tex = folder + QStringLiteral("/documento.tex");
    QFile document(tex);
    if (!document.open(QIODevice::WriteOnly)) {
        log = document.errorString();
        return std::nullopt;
    }
    // Preamble and body are joined as they are, so each must bring its own final line break if it
    // ends in a TeX comment. The empty page style keeps the page number from turning up among the
    // words.
    document.write((QStringLiteral("\\documentclass{article}\n") + preamble
                    + QStringLiteral("\\pagestyle{empty}\n\\begin{document}\n") + body
                    + QStringLiteral("\\end{document}\n"))
                       .toUtf8());
    // Closing writes out the buffered text, which must be on disk before pdflatex opens the file.
    document.close();
    return CompileLatex(tex, log);
}

bool WordNear(const std::vector<TPdfWord>& words, const QString& text, QPointF at, double reach)
{
    // Considers all words with this text, unlike PdfWordAt, so a repeated label passes if one copy
    // is within reach. The limit itself counts as near.
    return std::any_of(words.begin(), words.end(), [&](const TPdfWord& word) {
        return word.Text == text && QLineF(word.Centre, at).length() <= reach;
    });
}

QRect InkBounds(const QImage& picture)
{
    QRect bounds;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            // Judged by the darkest channel: pure yellow is ink because its blue is 0, while a
            // faint edge of 245 or more in each channel is not. A picture without ink leaves the
            // rectangle null.
            if (std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 245)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Blue must lead the stronger of the other two by more than 60. Pure blue leads by 255, white by
// 0, and 100, 150, 200 by only 50, which is not enough.
bool IsBluish(QRgb colour) { return qBlue(colour) - std::max(qRed(colour), qGreen(colour)) > 60; }

bool BluishAround(const QImage& picture, QPoint p, int reach)
{
    for (int y = p.y() - reach; y <= p.y() + reach; ++y) {
        for (int x = p.x() - reach; x <= p.x() + reach; ++x) {
            // The area searched is a square, and the validity test lets it hang over the picture's
            // edge.
            if (picture.valid(x, y) && IsBluish(picture.pixel(x, y)))
                return true;
        }
    }
    return false;
}

int LargestBlockDifference(const QImage& drawing, const QImage& picture, int block, const std::vector<QRect>& leftOut)
{
    const QImage drawn = drawing.convertToFormat(QImage::Format_RGB32);
    const QImage board = picture.convertToFormat(QImage::Format_RGB32);
    const int scale = drawn.width() / board.width();
    // The drawing must be an exact whole multiple of the picture in both directions. Otherwise the
    // answer is 255, the largest difference a channel can have, so that no tolerance lets it pass.
    if (scale < 1 || drawn.size() != board.size() * scale)
        return 255;
    const auto channelSums = [](const QImage& image, QRect area) {
        std::array<long, 3> sums{};
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                sums[0] += qRed(pixel);
                sums[1] += qGreen(pixel);
                sums[2] += qBlue(pixel);
            }
        }
        return sums;
    };
    long largest = 0;
    // Only whole blocks are compared. With a height of 100 and blocks of 8 the last one starts at
    // 88, and rows 96 to 99 are not looked at.
    for (int top = 0; top + block <= board.height(); top += block) {
        for (int left = 0; left + block <= board.width(); left += block) {
            const QRect area(left, top, block, block);
            // A block that touches a left-out rectangle is skipped whole, so the excluded area can
            // be larger than the rectangle.
            if (std::any_of(leftOut.begin(), leftOut.end(), [&](const QRect& out) { return out.intersects(area); }))
                continue;
            // The same area in the drawing's larger pixels: a block of 8 at 8, 16 becomes one of
            // 24 at 24, 48 when the scale is 3.
            const std::array<long, 3> inDrawing
                = channelSums(drawn, QRect(area.topLeft() * scale, area.size() * scale));
            const std::array<long, 3> inPicture = channelSums(board, area);
            for (std::size_t c = 0; c < 3; ++c) {
                // The drawing's block has scale * scale times as many pixels, so its sum is
                // reduced first. With scale 2 and block 4, a level of 200 sums to 12800 and
                // becomes 3200; a picture level of 190 sums to 3040. The difference of 160 over 16
                // pixels is 10 levels.
                const long difference = inDrawing[c] / (scale * scale) - inPicture[c];
                largest = std::max(largest, std::abs(difference) / (block * block));
            }
        }
    }
    return int(largest);
}
