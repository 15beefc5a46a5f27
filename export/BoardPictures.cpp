// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/BoardPictures.h"

#include "board/BoardFile.h"
#include "export/PaperUnits.h"
#include "export/SvgDevice.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace {

// The board is drawn for screens of 96 dpi; at that resolution a device unit
// is a board pixel.
constexpr int BoardDpi = 96;

const QString Title = QStringLiteral("Tablero de Nodalia");

// False when the device refuses the painter or when finishing fails; callers read their buffer
// only after true.
bool PaintOnto(QPaintDevice& device, const TBoardDrawing& drawing)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    PaintBoardDrawing(painter, drawing);
    // end() completes the document on the device, so its failure counts as much as one in begin().
    return painter.end();
}

// Drawn in memory first: the SVG and PDF writers do not tell a write cut
// short, which SaveBytes does.
std::optional<QByteArray> SvgBytes(const TBoardDrawing& drawing)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const std::unique_ptr<QPaintDevice> svg = NewSvgDevice(buffer, BoardSize, BoardDpi, Title);
    if (!svg || !PaintOnto(*svg, drawing))
        return std::nullopt;
    return buffer.data();
}

std::optional<QByteArray> PdfBytes(const TBoardDrawing& drawing)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setCreator(QStringLiteral("Nodalia"));
    pdf.setTitle(Title);
    pdf.setResolution(BoardDpi);
    // A point is 1/72 inch: 96 board pixels at 96 dpi make 72 points, which the writer's
    // resolution turns back into 96 units. The double keeps fractions of a point.
    const QSizeF side(BoardSize * double(PointsPerInch) / BoardDpi, BoardSize * double(PointsPerInch) / BoardDpi);
    // ExactMatch keeps the page from being snapped to a standard size close to it, and the empty
    // margins put the painter's origin at the page's corner.
    pdf.setPageLayout(QPageLayout(QPageSize(side, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                  QPageLayout::Portrait, QMarginsF()));
    if (!PaintOnto(pdf, drawing))
        return std::nullopt;
    return buffer.data();
}

}  // namespace

TPictureFormat PictureFormatOf(const QString& fileName)
{
    // What follows the last dot decides: board.svg.PNG gives png, and a name without a dot gives
    // an empty suffix, which ends as Bmp.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return TPictureFormat::Png;
    if (suffix == QLatin1String("svg"))
        return TPictureFormat::Svg;
    if (suffix == QLatin1String("pdf"))
        return TPictureFormat::Pdf;
    return TPictureFormat::Bmp;
}

// A failed drawing becomes an empty array, with no reason given.
QByteArray BoardSvg(const TBoardDrawing& drawing) { return SvgBytes(drawing).value_or(QByteArray()); }

std::optional<TFileWrite> BoardPictureWrite(const QString& fileName, const QImage& picture,
                                            const TBoardDrawing& drawing, QString& failure)
{
    switch (PictureFormatOf(fileName)) {
    case TPictureFormat::Png:
        return PictureWrite(fileName, picture, "png");
    case TPictureFormat::Svg:
        if (const std::optional<QByteArray> svg = SvgBytes(drawing))
            return BytesWrite(fileName, *svg);
        // SvgBytes returns the same nullopt for a device it could not get and for painting that
        // failed, so one message serves both.
        failure = QStringLiteral("no se pudo dibujar el SVG: falta el módulo %1 de Nodalia, o está dañado")
                      .arg(SvgModuleName());
        return std::nullopt;
    case TPictureFormat::Pdf:
        if (const std::optional<QByteArray> pdf = PdfBytes(drawing))
            return BytesWrite(fileName, *pdf);
        failure = QStringLiteral("no se pudo dibujar el PDF");
        return std::nullopt;
    case TPictureFormat::Bmp:
        break;
    }
    return PictureWrite(fileName, picture);
}

std::optional<QString> SaveBoardAs(const QString& fileName, const QImage& picture, const TBoardDrawing& drawing)
{
    QString failure;
    // The picture is drawn before SaveWhole is called, so a failed drawing returns its reason with
    // the file untouched.
    const std::optional<TFileWrite> file = BoardPictureWrite(fileName, picture, drawing, failure);
    if (!file)
        return failure;
    // Here a value means failure and nullopt success, the reverse of BoardPictureWrite.
    return SaveWhole(file->FileName, file->Write);
}
