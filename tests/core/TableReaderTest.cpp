// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TableReader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// Feeds whole tables as text to ReadTable and checks the rows or the fault that come back. One
// table is read as the reference, and other ways of writing it are compared with it once Rows has
// cut both down to what must agree. Further tests cover senseless cells that are kept, input
// refused with a fault, line and count, and text without rows. GoogleTest finds PrintTo by the
// label's type when it reports a failed comparison.
void PrintTo(const TWrittenLabel& label, std::ostream* out)
{
    *out << "{form " << int(label.Form) << ", " << label.Dist << " via " << label.Via << (label.Starred ? " *" : "")
         << ", «" << label.Text << "»}";
}

namespace {

using TForm = TWrittenLabel::TForm;
using TFault = TTableError::TFault;

// What is read of a row: its step and node cells and its labels.
struct TRowText {
    std::string Step;
    int Node;
    std::vector<TWrittenLabel> Labels;

    friend bool operator==(const TRowText&, const TRowText&) = default;
};

std::vector<TRowText> Rows(const std::vector<TWrittenRow>& rows)
{
    std::vector<TRowText> texts;
    for (const TWrittenRow& row : rows) {
        std::vector<TWrittenLabel> labels = row.Labels;
        // The same label written another way is the same label.
        for (TWrittenLabel& label : labels)
            label.Text.clear();
        texts.push_back({row.Step, row.Node, labels});
    }
    return texts;
}

TEST(ReadTable, WhatSpreadsheetsAndHandsMakeOfATable)
{
    const std::string trace = "paso,nodo,1,2,3\n"
                              "0,1,0/-*,5/1,∞\n"
                              "1,2,0/-*,5/1*,9/2\n"
                              "2,3,0/-*,5/1*,9/2*\n";
    std::vector<TWrittenRow> expected;
    {
        TTableError error;
        const auto rows = ReadTable(trace, 3, error);
        ASSERT_TRUE(rows);
        ASSERT_EQ(rows->size(), 3u);
        EXPECT_EQ((*rows)[1].Step, "1");
        EXPECT_EQ((*rows)[1].Node, 2);
        EXPECT_EQ((*rows)[1].Label(3), ReadLabel("9/2"));
        EXPECT_EQ((*rows)[0].Line, 2u);
        expected = *rows;
    }
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"no header", "0,1,0/-*,5/1,∞\n1,2,0/-*,5/1*,9/2\n2,3,0/-*,5/1*,9/2*\n"},
        {"semicolons and d (p)",
         "Paso;Nodo;1;2;3\n0;1;0 (-)*;5 (1);inf\n1;2;0 (-)*;5 (1)*;9 (2)\n2;3;0*;5(1)*;9(2)*\n"},
        {"tabs, blanks and oo", "paso\tnodo\t1\t2\t3\n 0 \t 1 \t0\t5 / 1\too\n1\t2\t0\t5/1\t9/2\n2\t3\t0\t5/1\t9/2\n"},
        {"byte order mark and CRLF",
         "\xEF\xBB\xBFpaso,nodo,1,2,3\r\n0,1,0/-*,5/1,∞\r\n1,2,0/-*,5/1*,9/2\r\n2,3,0/-*,5/1*,9/2*\r\n"},
        {"CR alone, no last line end", "0,1,0/-*,5/1,∞\r1,2,0/-*,5/1*,9/2\r2,3,0/-*,5/1*,9/2*"},
        {"quoted cells", "\"paso\",\"nodo\",\"1\",\"2\",\"3\"\n0,1,\"0/-*\",\"5/1\",\"∞\"\n1,2,0/-*,\"5/1*\",9/2\n"
                         "2,3,0/-*,5/1*,\"9/2*\"\n"},
        {"blank rows and padding columns", "\n\npaso,nodo,1,2,3,,,\n0,1,0/-*,5/1,∞,,\n,,,,\n\n1,2,0/-*,5/1*,9/2\n"
                                           "2,3,0/-*,5/1*,9/2*,\"\", ,\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTableError error;
        const auto rows = ReadTable(c.text, 3, error);
        // A failed assertion leaves the whole test here, before the missing result would be
        // dereferenced.
        ASSERT_TRUE(rows) << int(error.Fault) << " on line " << error.Line;
        // Stars are optional, and not every form here writes them.
        std::vector<TRowText> read = Rows(*rows);
        std::vector<TRowText> want = Rows(expected);
        // Pointers, because a list of the vectors themselves would hold copies and the stars would
        // stay in read and want.
        for (auto* table : {&read, &want}) {
            for (TRowText& row : *table) {
                for (TWrittenLabel& label : row.Labels)
                    label.Starred = false;
            }
        }
        EXPECT_EQ(read, want);
    }
}

TEST(ReadTable, KeepsWhatCannotBeReadForTheChecker)
{
    TTableError error;
    const auto rows = ReadTable("paso,nodo,1,2,3\n"
                                "0,1,0/-*,5/1\n"
                                "uno,x,0/-*,cinco,\n"
                                "\n"
                                "2\n",
                                3, error);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 3u);
    const TWrittenRow& short_ = (*rows)[0];
    // Four cells on a three-node board: the missing label isn't padded, so Labels holds two, yet
    // asking for node 3 gives a blank label.
    EXPECT_EQ(short_.Labels.size(), 2u);
    EXPECT_EQ(short_.Label(3).Form, TForm::Blank);
    const TWrittenRow& words = (*rows)[1];
    EXPECT_EQ(words.Step, "uno");
    EXPECT_EQ(words.NodeText, "x");
    EXPECT_EQ(words.Node, NoNode);
    EXPECT_EQ(words.Label(2).Form, TForm::Unreadable);
    EXPECT_EQ(words.Label(2).Text, "cinco");
    EXPECT_EQ(words.Line, 3u);
    const TWrittenRow& lone = (*rows)[2];
    EXPECT_EQ(lone.Step, "2");
    EXPECT_EQ(lone.NodeText, "");
    EXPECT_EQ(lone.Line, 5u);
}

TEST(ReadTable, RefusesHostileInputAtOnce)
{
    const std::string row = "0,1,0/-*,5/1,∞\n";
    std::string manyRows;
    // Makes one row more than the limit; with no header, the first row too many is on line
    // MaxTableRows + 1.
    for (std::size_t i = 0; i <= MaxTableRows; ++i)
        manyRows += row;
    struct Case {
        const char* name;
        std::string text;
        TFault fault;
        std::size_t line;
        int count;
    };
    const Case cases[] = {
        {"too big", std::string(MaxTableBytes + 1, '\n'), TFault::TooBig, 0, 0},
        {"an endless line", row + std::string(MaxTableBytes - 100, '7'), TFault::LineTooLong, 2, 0},
        {"a line just too long", row + row + std::string(MaxTableLineBytes + 1, ','), TFault::LineTooLong, 3, 0},
        {"too many rows", manyRows, TFault::TooManyRows, MaxTableRows + 1, 0},
        {"a NUL byte", row + std::string("0,1,\0", 5) + "\n", TFault::NotText, 2, 0},
        {"binary",
         "\x7F"
         "ELF\x02\x01\x01",
         TFault::NotText, 1, 0},
        {"Latin-1", row + "0,1,0/-*,5/1,\xA5\n", TFault::NotUtf8, 2, 0},
        {"an overlong form", "\xC0\xAF\n", TFault::NotUtf8, 1, 0},
        {"a surrogate", "\xED\xA0\x80\n", TFault::NotUtf8, 1, 0},
        {"a cut sequence", "0,1,\xE2\x88", TFault::NotUtf8, 1, 0},
        {"a bigger board's table", "paso,nodo,1,2,3,4\n" + row, TFault::TooManyNodes, 1, 4},
        {"a bigger board's row", row + "\r\n\r\n1,2,0/-*,5/1,∞,∞,,\r\n", TFault::TooManyNodes, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTableError error;
        EXPECT_FALSE(ReadTable(c.text, 3, error));
        EXPECT_EQ(error.Fault, c.fault);
        EXPECT_EQ(error.Line, c.line);
        EXPECT_EQ(error.Count, c.count);
    }
}

TEST(ReadTable, AnEmptyTableHasNoRows)
{
    // Having no rows is a result, not a fault: the optional holds an empty vector even for a lone
    // byte order mark, a header or bare separators.
    for (const char* text : {"", "\xEF\xBB\xBF", "\n\r\n", "paso,nodo,1,2,3\n", ",,,\n"}) {
        SCOPED_TRACE(text);
        TTableError error;
        const auto rows = ReadTable(text, 3, error);
        ASSERT_TRUE(rows);
        EXPECT_TRUE(rows->empty());
    }
}

}  // namespace
