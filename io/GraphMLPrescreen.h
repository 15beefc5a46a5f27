// SPDX-License-Identifier: GPL-3.0-or-later
// A quick scan of a graph file for what would keep Qt's XML reader busy too long.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

struct TPrescreenFault {
    qint64 Line = 0;
    QString Reason;
};

// What Qt's reader would take too long over, found first: it parses a whole
// DTD before reporting it and checks some declarations in it pairwise, it
// compares a tag's attributes pairwise, and it looks each name up through
// every namespace declaration in force. Exact on well-formed XML; past a fault
// in the XML, Qt's reader stops first.
std::optional<TPrescreenFault> PrescreenGraphML(const QByteArray& bytes);
