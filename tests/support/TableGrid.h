// SPDX-License-Identifier: GPL-3.0-or-later
// A comma-separated table as rows of cells, to change a cell of a right table and write it back.
#pragma once

#include <sstream>
#include <string>
#include <vector>

using TTableGrid = std::vector<std::vector<std::string>>;

inline TTableGrid SplitTable(const std::string& table)
{
    TTableGrid grid;
    std::istringstream lines(table);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string>& row = grid.emplace_back();
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');)
            row.push_back(cell);
    }
    return grid;
}

// Rows joined with separator, each line ending in lineEnd.
inline std::string JoinTable(const TTableGrid& grid, const std::string& separator = ",",
                             const std::string& lineEnd = "\n")
{
    std::string text;
    for (const std::vector<std::string>& row : grid) {
        for (std::size_t c = 0; c < row.size(); ++c)
            text += (c ? separator : "") + row[c];
        text += lineEnd;
    }
    return text;
}
