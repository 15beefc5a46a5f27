// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/GraphMLPrescreen.h"

#include <QByteArrayView>

#include <algorithm>

namespace {

// Qt's reader compares a tag's attributes pairwise and looks each name up
// through every namespace declaration in force, so both are kept few.
constexpr int MaxAttributes = 100;
// Counted over the whole document, not per element, so however tags nest, no more than this many
// can be in force at once.
constexpr int MaxNamespaces = 100;

}  // namespace

// One pass over the bytes that stops only at each '<'. Comments, CDATA and processing instructions
// are jumped over whole, so tag-like text inside them counts for nothing.
std::optional<TPrescreenFault> PrescreenGraphML(const QByteArray& bytes)
{
    const QByteArrayView all(bytes);
    qint64 line = 1;
    int declarations = 0;
    // Moves i past the next `end`, counting lines.
    const auto skipPast = [&](qsizetype& i, QByteArrayView end) {
        // Without an end mark the rest of the input is taken, so the outer loop ends and no fault
        // is reported here.
        const qsizetype found = all.indexOf(end, i);
        const qsizetype stop = found < 0 ? all.size() : found + end.size();
        line += std::count(all.begin() + i, all.begin() + stop, '\n');
        i = stop;
    };
    for (qsizetype i = 0; i < all.size();) {
        if (all[i] != '<') {
            line += all[i] == '\n';
            ++i;
            continue;
        }
        const QByteArrayView rest = all.sliced(i);
        if (rest.startsWith("<!--")) {
            skipPast(i, "-->");
        } else if (rest.startsWith("<![CDATA[")) {
            skipPast(i, "]]>");
        } else if (rest.startsWith("<?")) {
            skipPast(i, "?>");
        } else if (rest.startsWith("<!DOCTYPE")) {
            return TPrescreenFault{line, QStringLiteral("el archivo declara un DTD, que no se admite")};
        } else if (rest.startsWith("<!")) {
            return std::nullopt;  // not XML: Qt's reader stops here
        } else {
            const qint64 tagLine = line;
            int attributes = 0;
            char quote = 0;
            // A '>' inside quotes does not end the tag: <a b="x>y"> is one tag with one attribute.
            // The loop stops on the closing '>', which the outer loop then passes as text.
            for (++i; i < all.size() && (quote || all[i] != '>'); ++i) {
                const char c = all[i];
                line += c == '\n';
                if (quote) {
                    quote = c == quote ? 0 : quote;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '=' && ++attributes > MaxAttributes) {
                    // Reached at the 101st '=' outside quotes; one inside a value never gets this
                    // far. The line given is where the tag begins.
                    return TPrescreenFault{tagLine,
                                           QStringLiteral("un elemento tiene más de %1 atributos").arg(MaxAttributes)};
                } else if (c == 'x' && all.sliced(i).startsWith("xmlns") && ++declarations > MaxNamespaces) {
                    return TPrescreenFault{
                        line, QStringLiteral("el archivo declara más de %1 espacios de nombres").arg(MaxNamespaces)};
                }
            }
        }
    }
    return std::nullopt;
}
