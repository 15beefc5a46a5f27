// SPDX-License-Identifier: GPL-3.0-or-later
// The grammar of a written label and a written step, as a student, a spreadsheet or --trace writes them.
#pragma once

#include "core/disktrat.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// text without the blanks (spaces and tabs) around it.
std::string_view Trimmed(std::string_view text);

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
