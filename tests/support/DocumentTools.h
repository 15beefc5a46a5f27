// SPDX-License-Identifier: GPL-3.0-or-later
// Documents read back with the tools their readers use: poppler, librsvg, pdflatex, an XML parser.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct TToolRun {
    int Status = -1;  // -1 when the tool did not run or did not finish
    QByteArray Out;
    QByteArray Err;
};

// Runs program (found on PATH) with arguments in folder, or the current one.
TToolRun RunTool(const QString& program, const QStringList& arguments, const QString& folder = {});
bool HasTool(const QString& program);

// A word of a PDF's page (from 1), its box and the box's centre, in points
// from the page's top-left corner (pdftotext -bbox).
struct TPdfWord {
    QString Text;
    QPointF Centre;
    QRectF Box;
};
std::vector<TPdfWord> PdfWords(const QString& pdf, int page = 1);
// The words of every page, in one reading.
std::vector<std::vector<TPdfWord>> PdfWordsOfEveryPage(const QString& pdf);
// The centre of the first word reading text, if there is one.
std::optional<QPointF> PdfWordAt(const std::vector<TPdfWord>& words, const QString& text);

// The text runs of a PDF's page (from 1) as the rows of a table, top to bottom,
// each left to right, with whether a run's font is bold (pdftohtml -xml).
struct TPdfRun {
    QString Text;
    bool Bold = false;
};
std::vector<std::vector<TPdfRun>> PdfTableRows(const QString& pdf, int page = 1);

// The boxes of a PDF page's text runs set in a bold font, in points from the
// page's top-left corner (pdftohtml -xml), to tell which words are bold.
std::vector<QRectF> PdfBoldBoxes(const QString& pdf, int page = 1);

// pdfinfo's "Page size" in points, and its "Pages".
std::optional<QSizeF> PdfPageSize(const QString& pdf);
std::optional<int> PdfPageCount(const QString& pdf);
// Every page's size in points, first to last.
std::vector<QSizeF> PdfPageSizes(const QString& pdf);
// pdffonts' rows: each font's name and whether it is embedded.
struct TPdfFont {
    QString Name;
    bool Embedded = false;
};
std::vector<TPdfFont> PdfFonts(const QString& pdf);

// The size in pixels of every picture a PDF holds (pdfimages -list).
std::vector<QSize> PdfImageSizes(const QString& pdf);

// A page (from 1) drawn by poppler at dpi, and an SVG drawn by librsvg at
// width x height pixels; null when the tool failed.
QImage RenderPdf(const QString& pdf, int dpi, int page = 1);
QImage RenderSvg(const QString& svg, int width, int height);

// The size of every <image> element of an SVG document, as its attributes
// say; nullopt when it is not well-formed XML.
std::optional<std::vector<QSize>> SvgImageSizes(const QByteArray& svg);

// The text of every <text> element of an SVG document, parsed as XML; nullopt
// when it is not well-formed XML.
std::optional<QStringList> SvgTexts(const QByteArray& svg);

// Compiles tex with pdflatex in its own folder: the PDF's path, or nullopt with
// the log in log.
std::optional<QString> CompileLatex(const QString& tex, QString& log);
// body in a plain article with preamble (\usepackage lines) and no page
// number, which would read as part of the body, compiled in folder.
std::optional<QString> CompileInArticle(const QString& folder, const QString& preamble, const QString& body,
                                        QString& log);

// Whether a word reading text lies within reach of at.
bool WordNear(const std::vector<TPdfWord>& words, const QString& text, QPointF at, double reach);

// The smallest rectangle holding every pixel of picture that is not white
// or nearly so; null when there is none.
QRect InkBounds(const QImage& picture);

// Whether colour is the route's blue or a blend of it with white or grey, as
// the edges of a smooth line are: clearly more blue than red and green.
bool IsBluish(QRgb colour);
// Whether a pixel within reach of p (a square) is bluish.
bool BluishAround(const QImage& picture, QPoint p, int reach);

// The largest difference of a colour channel between the means of drawing
// and picture over blocks of block x block pixels of picture; drawing is
// picture's size or a whole multiple of it, a drawing of it shown larger.
// Coarse enough that smoothing and font hinting do not count, fine enough
// that a ball, a number or a line out of place does. Blocks that meet a
// rectangle of leftOut (in picture's pixels) are not compared.
int LargestBlockDifference(const QImage& drawing, const QImage& picture, int block,
                           const std::vector<QRect>& leftOut = {});
