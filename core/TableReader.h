// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a labelling table as --trace writes it, or as a spreadsheet or a hand has made it.
#pragma once

#include "core/disktrat.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Far above any board's table, so that a hostile file is refused at once.
inline constexpr std::size_t MaxTableBytes = 1 << 20;
inline constexpr std::size_t MaxTableLineBytes = 8192;
inline constexpr std::size_t MaxTableRows = 256;

// A label as written: "∞" (or "inf", "oo"), or a distance with the node
// before it as "d/p", "d (p)" or "d(p)", p a node or "-" (or "–"); a distance alone
// ("0") has no node before. A "*" may follow.
struct TWrittenLabel {
    enum class TForm : std::uint8_t { Blank, Unreadable, Label };

    TForm Form = TForm::Blank;
    std::int32_t Dist = NoLink;  // NoLink for ∞
    int Via = NoNode;  // NoNode for "-" or none written
    bool Starred = false;
    std::string Text;  // as written, without the blanks around it

    friend bool operator==(const TWrittenLabel&, const TWrittenLabel&) = default;
};

// text is one cell of UTF-8; "INF" and "Oo" are read like "inf" and "oo".
TWrittenLabel ReadLabel(std::string_view text);

// A whole number of at most nine digits, blanks around it allowed.
std::optional<std::int32_t> ReadWholeNumber(std::string_view text);

// One step as written: the node it settles and every node's label after it.
struct TWrittenRow {
    std::size_t Line = 0;  // in the file, from 1; 0 when not from a file
    std::string Step;  // the "paso" cell as written, which names the step
    std::string NodeText;  // the "nodo" cell as written
    int Node = NoNode;  // NodeText as a number; NoNode when it is none
    std::vector<TWrittenLabel> Labels;  // node i's at i - 1; fewer when cells are missing

    // node's label, Blank when the row has no cell for it.
    const TWrittenLabel& Label(int node) const;
};

struct TTableError {
    enum class TFault : std::uint8_t {
        TooBig,  // over MaxTableBytes
        LineTooLong,  // over MaxTableLineBytes
        TooManyRows,  // over MaxTableRows
        NotText,  // a control character other than tab and line ends
        NotUtf8,
        TooManyNodes,  // Count labels in a row of a board of fewer nodes
    };

    TFault Fault = TFault::TooBig;
    std::size_t Line = 0;  // from 1; 0 for the whole file
    int Count = 0;
};

// The rows of a table for a board of nodeCount nodes, in file order. Cells are
// split at tabs, else semicolons, else commas (whichever the first row holds);
// cells may be quoted as spreadsheets do. A UTF-8 byte order mark, a first row
// that is a header (no number in its first two cells), blank rows and empty
// cells past the last node are passed over; lines may end in LF, CRLF or CR.
// On a fault, nullopt and error says what and on which line.
std::optional<std::vector<TWrittenRow>> ReadTable(std::string_view bytes, int nodeCount, TTableError& error);
