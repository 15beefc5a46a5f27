// SPDX-License-Identifier: GPL-3.0-or-later
// Writing files whole or not at all, and why one could not be written, in Spanish.
#pragma once

#include <QIODevice>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// Calls write with a temporary file beside fileName, which takes fileName's
// place only once write returned true and everything reached the disk; on any
// failure an existing file stays as it was. Returns the reason of a failure.
std::optional<QString> SaveWhole(const QString& fileName, const std::function<bool(QIODevice&)>& write);

// One of the files a command writes together.
struct TFileWrite {
    QString FileName;
    std::function<bool(QIODevice&)> Write;  // false when it could not write everything
};

struct TWriteFailure {
    QString FileName;
    QString Reason;  // as SaveFailureReason gives it
};

// SaveWhole for several files at once: every name is checked as
// SaveFailureReason examines a path, every temporary file is opened, then
// written and sent to the disk, and only once all of them are complete do they
// take their files' places, one after the other. A failure up to then leaves
// every existing file as it was. Returns the first file that failed, and why.
std::optional<TWriteFailure> SaveAllWhole(const std::vector<TFileWrite>& files);

// Whether a and b name one file: the same path, or links to the same file.
bool SameFile(const QString& a, const QString& b);

// Why fileName could not be written, in Spanish, lower case, without a final
// stop. error is the errno the failing call left, 0 when unknown. The path is
// examined first, since what it shows is certain (a missing folder, a file
// where a folder should be, a name too long, no permission, a read-only file
// system); error tells the rest (a full disk), and anything else is given
// with the system's own words.
QString SaveFailureReason(const QString& fileName, int error);
