// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/WrittenLabel.h"

#include <cassert>

namespace {

// Reads written labels and numbers by taking pieces off the front of a view that shrinks as it
// goes. ReadLabel removes a final star, recognises infinity or a distance, and leaves the rest to
// ReadVia. Success means that nothing is left over, so trailing characters make the whole cell
// unreadable.
constexpr std::string_view Infinity = "∞";
// What spreadsheets and the step window make of "-".
constexpr std::string_view EnDash = "–";

// Folds the ASCII letters of text only, so lower must already be in lower case.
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
        // The count goes up before the test, so a tenth digit gives up before value can overflow,
        // and text is left untouched. The digit just counted is then at count - 1.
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
    // A lone "(" does not end in ")", so the size() - 2 below cannot wrap around.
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
    // For "/3x" via holds 3 but "x" is left, so readable is false. Callers must test readable and
    // not the result alone.
    readable = via && rest.empty();
    return via;
}

}  // namespace

std::string_view Trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

TWrittenLabel ReadLabel(std::string_view text)
{
    TWrittenLabel label;
    text = Trimmed(text);
    label.Text = std::string(text);
    if (text.empty())
        return label;
    // Unreadable stands until the end is reached, so each early return below reports it, with Dist
    // and Via still at their defaults.
    label.Form = TWrittenLabel::TForm::Unreadable;
    // The star goes first because it follows the whole label: "12/3 *" becomes "12/3".
    if (text.back() == '*') {
        label.Starred = true;
        text = Trimmed(text.substr(0, text.size() - 1));
    }
    bool readable = false;
    if (text.starts_with(Infinity) || StartsWithFolded(text, "inf") || StartsWithFolded(text, "oo")) {
        // Lengths are in bytes, and "∞" takes three of them. "infinity" leaves "inity", which
        // ReadVia rejects.
        const std::size_t length = text.starts_with(Infinity) ? Infinity.size() : StartsWithFolded(text, "inf") ? 3 : 2;
        // An unreached node has no node before it, so only "-" may be written.
        if (ReadVia(text.substr(length), readable) != NoNode || !readable)
            return label;
    } else if (const std::optional<std::int32_t> dist = TakeDigits(text)) {
        // TakeDigits has already shortened text, so "12/3" arrives here as "/3".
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
    // "12 3" fails here, as " 3" remains after the digits.
    return number && text.empty() ? number : std::nullopt;
}

const TWrittenLabel& TWrittenRow::Label(int node) const
{
    // Static, so that the reference returned for a missing cell stays valid after the call.
    static const TWrittenLabel blank;
    assert(node >= 1);
    return std::size_t(node) <= Labels.size() ? Labels[node - 1] : blank;
}
