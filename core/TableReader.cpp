// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TableReader.h"

#include "core/Utf8.h"

#include <algorithm>
#include <cassert>

namespace {

using TFault = TTableError::TFault;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view Infinity = "∞";
// What spreadsheets and the step window make of "-".
constexpr std::string_view EnDash = "–";

std::string_view Trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool StartsWithFolded(std::string_view text, std::string_view lower)
{
    if (text.size() < lower.size())
        return false;
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const char c = text[i];
        if ((c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) != lower[i])
            return false;
    }
    return true;
}

// The digits text starts with, at most nine, taken off it.
std::optional<std::int32_t> TakeDigits(std::string_view& text)
{
    std::size_t count = 0;
    std::int32_t value = 0;
    while (count < text.size() && text[count] >= '0' && text[count] <= '9') {
        if (++count > 9)
            return std::nullopt;
        value = value * 10 + (text[count - 1] - '0');
    }
    if (count == 0)
        return std::nullopt;
    text.remove_prefix(count);
    return value;
}

// The node before as written after a distance: nothing, "/p", "(p)", p a
// node number or "-". Nothing after it.
std::optional<int> ReadVia(std::string_view rest, bool& readable)
{
    readable = false;
    rest = Trimmed(rest);
    if (rest.empty()) {
        readable = true;
        return NoNode;
    }
    if (rest.front() == '/')
        rest = Trimmed(rest.substr(1));
    else if (rest.front() == '(' && rest.back() == ')')
        rest = Trimmed(rest.substr(1, rest.size() - 2));
    else
        return std::nullopt;
    if (rest == "-" || rest == EnDash) {
        readable = true;
        return NoNode;
    }
    const std::optional<std::int32_t> via = TakeDigits(rest);
    readable = via && rest.empty();
    return via;
}

std::optional<TFault> LineFault(std::string_view line)
{
    if (line.size() > MaxTableLineBytes)
        return TFault::LineTooLong;
    for (std::size_t i = 0; i < line.size();) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if ((c < 0x20 && c != '\t') || c == 0x7F)
            return TFault::NotText;
        const std::size_t length = ReadUtf8(line, i).Length;
        if (length == 0)
            return TFault::NotUtf8;
        i += length;
    }
    return std::nullopt;
}

// A row's cells, split at separator outside double quotes; a quoted cell
// loses its quotes and reads "" as ".
std::vector<std::string> SplitCells(std::string_view line, char separator)
{
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        std::string& cell = cells.back();
        if (quoted) {
            if (c != '"')
                cell += c;
            else if (i + 1 < line.size() && line[i + 1] == '"')
                cell += line[++i];
            else
                quoted = false;
        } else if (c == separator) {
            cells.emplace_back();
        } else if (c == '"' && Trimmed(cell).empty()) {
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
    const std::size_t end = std::min(bytes.find_first_of("\r\n", at), bytes.size());
    const std::string_view line = bytes.substr(at, end - at);
    at = end;
    if (at < bytes.size())
        at += bytes.compare(at, 2, "\r\n") == 0 ? 2 : 1;
    return line;
}

}  // namespace

TWrittenLabel ReadLabel(std::string_view text)
{
    TWrittenLabel label;
    text = Trimmed(text);
    label.Text = std::string(text);
    if (text.empty())
        return label;
    label.Form = TWrittenLabel::TForm::Unreadable;
    if (text.back() == '*') {
        label.Starred = true;
        text = Trimmed(text.substr(0, text.size() - 1));
    }
    bool readable = false;
    if (text.starts_with(Infinity) || StartsWithFolded(text, "inf") || StartsWithFolded(text, "oo")) {
        const std::size_t length = text.starts_with(Infinity) ? Infinity.size() : StartsWithFolded(text, "inf") ? 3 : 2;
        // An unreached node has no node before it, so only "-" may be written.
        if (ReadVia(text.substr(length), readable) != NoNode || !readable)
            return label;
    } else if (const std::optional<std::int32_t> dist = TakeDigits(text)) {
        const std::optional<int> via = ReadVia(text, readable);
        if (!readable)
            return label;
        label.Dist = *dist;
        label.Via = *via;
    } else {
        return label;
    }
    label.Form = TWrittenLabel::TForm::Label;
    return label;
}

std::optional<std::int32_t> ReadWholeNumber(std::string_view text)
{
    text = Trimmed(text);
    const std::optional<std::int32_t> number = TakeDigits(text);
    return number && text.empty() ? number : std::nullopt;
}

const TWrittenLabel& TWrittenRow::Label(int node) const
{
    static const TWrittenLabel blank;
    assert(node >= 1);
    return std::size_t(node) <= Labels.size() ? Labels[node - 1] : blank;
}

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
    char separator = 0;
    std::size_t lineNumber = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::string_view line = NextLine(bytes, at);
        ++lineNumber;
        if (const std::optional<TFault> fault = LineFault(line))
            return refuse(*fault, lineNumber);
        if (separator == 0 && Trimmed(line).empty())
            continue;
        const bool first = separator == 0;
        if (first)
            separator = SeparatorOf(line);
        std::vector<std::string> cells = SplitCells(line, separator);
        if (IsBlank(cells))
            continue;
        while (Trimmed(cells.back()).empty())
            cells.pop_back();
        const int labels = int(cells.size()) - 2;
        if (labels > nodeCount)
            return refuse(TFault::TooManyNodes, lineNumber, labels);
        if (first && !ReadWholeNumber(cells[0]) && (cells.size() < 2 || !ReadWholeNumber(cells[1])))
            continue;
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
