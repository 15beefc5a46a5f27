// SPDX-License-Identifier: GPL-3.0-or-later
// The board as a picture in the formats documents take: BMP and PNG pixels, SVG and PDF drawings.
#pragma once

#include "export/BoardDrawing.h"
#include "io/SaveWhole.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>
#include <optional>

enum class TPictureFormat : std::uint8_t { Bmp, Png, Svg, Pdf };

// The format fileName's extension asks for, in any case: .png, .svg or .pdf;
// BMP for any other name, as pictures have always been saved.
TPictureFormat PictureFormatOf(const QString& fileName);

// The board's drawing (PaintBoardDrawing) as SVG: the board's size at 96 dpi,
// one unit per board pixel, numbers, weights and the credit as text.
// Empty when it could not be drawn.
QByteArray BoardSvg(const TBoardDrawing& drawing);

// The board in the format of fileName's extension, as a file to write:
// picture's pixels as BMP or PNG, or drawing painted as SVG or as a one-page
// PDF of the board's size, drawn now. nullopt, and failure set, when it could
// not be drawn.
std::optional<TFileWrite> BoardPictureWrite(const QString& fileName, const QImage& picture,
                                            const TBoardDrawing& drawing, QString& failure);

// The same, saved through SaveWhole. Returns the reason of a failure.
std::optional<QString> SaveBoardAs(const QString& fileName, const QImage& picture, const TBoardDrawing& drawing);
