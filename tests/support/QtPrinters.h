// SPDX-License-Identifier: GPL-3.0-or-later
// Qt strings as GoogleTest prints them in failures: as text, not as bytes.
#pragma once

#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
