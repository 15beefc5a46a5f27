// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TableReader.h"

#include "core/TextBytes.h"

#include <algorithm>

namespace {

using TFault = TTableError::TFault;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::optional<TFault> LineFault(std::string_view line)
{
    // Tested first, so an overlong line is never scanned.
    if (line.size() > MaxTableLineBytes)
        return TFault::LineTooLong;
    if (const std::optional<TTextFault> fault = TextFault(line))
        return *fault == TTextFault::NotText ? TFault::NotText : TFault::NotUtf8;
    return std::nullopt;
}

// A row's cells, split at separator outside double quotes; a quoted cell
// loses its quotes and reads "" as ".
std::vector<std::string> SplitCells(std::string_view line, char separator)
{
    // One cell from the start, so back() is valid and a line with two separators gives three
    // cells, even if empty.
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        std::string& cell = cells.back();
        if (quoted) {
            // Separators are plain text in here. With semicolons, "a;""b" in quotes reads as a;"b,
            // and a quote left open ends with the line.
            if (c != '"')
                cell += c;
            else if (i + 1 < line.size() && line[i + 1] == '"')
                cell += line[++i];
            else
                quoted = false;
        } else if (c == separator) {
            cells.emplace_back();
        } else if (c == '"' && Trimmed(cell).empty()) {
            // Blanks before the opening quote are dropped; a quote after other text is kept as a
            // character.
            cell.clear();
            quoted = true;
        } else {
            cell += c;
        }
    }
    return cells;
}

char SeparatorOf(std::string_view line)
{
    for (char separator : {'\t', ';'}) {
        if (line.find(separator) != std::string_view::npos)
            return separator;
    }
    return ',';
}

bool IsBlank(const std::vector<std::string>& cells)
{
    return std::all_of(cells.begin(), cells.end(), [](const std::string& c) { return Trimmed(c).empty(); });
}

// The next line of bytes from at, which moves past its end: LF, CRLF or CR.
std::string_view NextLine(std::string_view bytes, std::size_t& at)
{
    // The last line may have no end, and then find_first_of gives npos, which min turns into the
    // size.
    const std::size_t end = std::min(bytes.find_first_of("\r\n", at), bytes.size());
    const std::string_view line = bytes.substr(at, end - at);
    at = end;
    // CRLF counts as one end; taken as two it would add an empty line and shift the line numbers
    // in errors.
    if (at < bytes.size())
        at += bytes.compare(at, 2, "\r\n") == 0 ? 2 : 1;
    return line;
}

}  // namespace

std::optional<std::vector<TWrittenRow>> ReadTable(std::string_view bytes, int nodeCount, TTableError& error)
{
    const auto refuse = [&error](TFault fault, std::size_t line, int count = 0) {
        error = {fault, line, count};
        return std::nullopt;
    };
    if (bytes.size() > MaxTableBytes)
        return refuse(TFault::TooBig, 0);
    if (bytes.starts_with(ByteOrderMark))
        bytes.remove_prefix(ByteOrderMark.size());

    std::vector<TWrittenRow> rows;
    // 0 until the first row that is not blank, which sets it for the whole file.
    char separator = 0;
    std::size_t lineNumber = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::string_view line = NextLine(bytes, at);
        ++lineNumber;
        if (const std::optional<TFault> fault = LineFault(line))
            return refuse(*fault, lineNumber);
        // Skipped before a separator is chosen, or a line of nothing but tabs would settle it as
        // the tab.
        if (separator == 0 && Trimmed(line).empty())
            continue;
        const bool first = separator == 0;
        if (first)
            separator = SeparatorOf(line);
        std::vector<std::string> cells = SplitCells(line, separator);
        if (IsBlank(cells))
            continue;
        // IsBlank has ruled out a row of blank cells, so this stops before cells is empty.
        while (Trimmed(cells.back()).empty())
            cells.pop_back();
        // The first two cells are the step and the node: 7 cells hold 5 labels. A lone cell gives
        // -1, which passes the test below and adds no labels.
        const int labels = int(cells.size()) - 2;
        if (labels > nodeCount)
            return refuse(TFault::TooManyNodes, lineNumber, labels);
        // Only the first row can be a header. A number in either cell makes it data, so a row with
        // a blank step but a node is kept.
        if (first && !ReadWholeNumber(cells[0]) && (cells.size() < 2 || !ReadWholeNumber(cells[1])))
            continue;
        // Tested before adding, so a table of exactly MaxTableRows rows is read.
        if (rows.size() == MaxTableRows)
            return refuse(TFault::TooManyRows, lineNumber);

        TWrittenRow& row = rows.emplace_back();
        row.Line = lineNumber;
        row.Step = Trimmed(cells[0]);
        if (cells.size() > 1) {
            row.NodeText = Trimmed(cells[1]);
            row.Node = ReadWholeNumber(row.NodeText).value_or(NoNode);
        }
        for (int i = 0; i < labels; ++i)
            row.Labels.push_back(ReadLabel(cells[2 + i]));
    }
    return rows;
}
