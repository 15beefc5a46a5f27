// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the board picture to a file.
#pragma once

#include <QImage>
#include <QString>

#include <optional>

// Writes picture as a 24-bit BMP file whatever the name's extension. The data
// goes to a temporary file that replaces fileName only once complete, so a
// failure leaves any existing file as it was. Returns the reason of a failure,
// in Spanish.
std::optional<QString> SaveBoardPicture(const QImage& picture, const QString& fileName);
