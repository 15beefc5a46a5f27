// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a file of a labelling table as --trace writes it, or as a spreadsheet or a hand has made it.
#pragma once

#include "core/WrittenLabel.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Far above any board's table, so that a hostile file is refused at once.
inline constexpr std::size_t MaxTableBytes = 1 << 20;
inline constexpr std::size_t MaxTableLineBytes = 8192;
inline constexpr std::size_t MaxTableRows = 256;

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
