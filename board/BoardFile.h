// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the board picture, or any file made from the board, without ever losing a file.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <optional>

class QIODevice;

// Fills the device it is given; returns the reason of a failure.
using TFileWriter = std::function<std::optional<QString>(QIODevice& device)>;

// The data goes to a temporary file that replaces fileName only once write has
// succeeded and all of it is on disk, so a failure leaves any existing file as
// it was. Returns the reason of a failure.
std::optional<QString> SaveFile(const QString& fileName, const TFileWriter& write);

// Writes data whole through SaveFile: a write that stops short is a failure.
std::optional<QString> SaveBytes(const QString& fileName, const QByteArray& data);

// Writes picture as a 24-bit BMP file whatever the name's extension, or in
// another image format Qt writes ("png"), through SaveFile.
std::optional<QString> SaveBoardPicture(const QImage& picture, const QString& fileName, const char* format = "bmp");
