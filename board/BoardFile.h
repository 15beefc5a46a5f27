// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the board's picture and other drawn files, whole or not at all.
#pragma once

#include "io/SaveWhole.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

// data as one of the files a command writes together: a write that stops
// short is a failure.
TFileWrite BytesWrite(const QString& fileName, const QByteArray& data);

// picture as a 24-bit BMP file whatever the name's extension, or in another
// image format Qt writes ("png"), as one of the files a command writes together.
TFileWrite PictureWrite(const QString& fileName, const QImage& picture, const char* format = "bmp");

// Writes data through SaveWhole: a write that stops short is a failure, and
// any existing file stays as it was. Returns the reason of a failure, in Spanish.
std::optional<QString> SaveBytes(const QString& fileName, const QByteArray& data);

// Writes picture as a 24-bit BMP file whatever the name's extension, or in
// another image format Qt writes ("png"), through SaveWhole. Returns the
// reason of a failure, in Spanish.
std::optional<QString> SaveBoardPicture(const QImage& picture, const QString& fileName, const char* format = "bmp");
