// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a file whole or not at all, and why it could not be written, in Spanish.
#pragma once

#include <QIODevice>
#include <QString>

#include <functional>
#include <optional>

// Calls write with a temporary file beside fileName, which takes fileName's
// place only once write returned true and everything reached the disk; on any
// failure an existing file stays as it was. Returns the reason of a failure.
std::optional<QString> SaveWhole(const QString& fileName, const std::function<bool(QIODevice&)>& write);

// Why fileName could not be written, in Spanish, lower case, without a final
// stop. error is the errno the failing call left, 0 when unknown. The path is
// examined first, since what it shows is certain (a missing folder, a file
// where a folder should be, a name too long, no permission, a read-only file
// system); error tells the rest (a full disk), and anything else is given
// with the system's own words.
QString SaveFailureReason(const QString& fileName, int error);
