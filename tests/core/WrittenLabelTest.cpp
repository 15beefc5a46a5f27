// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/WrittenLabel.h"

#include <gtest/gtest.h>

namespace {

using TForm = TWrittenLabel::TForm;

// Runs ReadLabel over a table of single cells and checks the form it settles on: a label, a blank
// or something unreadable. For labels it also checks distance, previous node and star, and a last
// check covers the text kept beside them.
TEST(ReadLabel, EveryWayOfWritingALabel)
{
    struct Case {
        const char* text;
        TForm form;
        std::int32_t dist;
        int via;
        bool starred;
    };
    // An infinite label may carry a dash but no node, so "∞/3" is unreadable. The whole cell has
    // to match, which rules out "infinito" although it starts with "inf". Ten digits are refused
    // even where the value, 1234567890, would fit in 32 bits.
    const Case cases[] = {
        {"∞", TForm::Label, NoLink, NoNode, false},
        {"inf", TForm::Label, NoLink, NoNode, false},
        {"INF", TForm::Label, NoLink, NoNode, false},
        {"oo", TForm::Label, NoLink, NoNode, false},
        {"Oo", TForm::Label, NoLink, NoNode, false},
        {"∞ (-)", TForm::Label, NoLink, NoNode, false},
        {"0/-*", TForm::Label, 0, NoNode, true},
        {"0 (-)", TForm::Label, 0, NoNode, false},
        {"0 (–) *", TForm::Label, 0, NoNode, true},
        {"0", TForm::Label, 0, NoNode, false},
        {"0*", TForm::Label, 0, NoNode, true},
        {"12/3", TForm::Label, 12, 3, false},
        {"12 (3)", TForm::Label, 12, 3, false},
        {"12(3)", TForm::Label, 12, 3, false},
        {"  12 ( 3 ) * ", TForm::Label, 12, 3, true},
        {"12 / 3*", TForm::Label, 12, 3, true},
        {"290000/30", TForm::Label, 290000, 30, false},
        {"", TForm::Blank, NoLink, NoNode, false},
        {"   ", TForm::Blank, NoLink, NoNode, false},
        {"x", TForm::Unreadable, NoLink, NoNode, false},
        {"12/", TForm::Unreadable, NoLink, NoNode, false},
        {"12 (3", TForm::Unreadable, NoLink, NoNode, false},
        {"12 3", TForm::Unreadable, NoLink, NoNode, false},
        {"12/x", TForm::Unreadable, NoLink, NoNode, false},
        {"-5", TForm::Unreadable, NoLink, NoNode, false},
        {"∞/3", TForm::Unreadable, NoLink, NoNode, false},
        {"infinito", TForm::Unreadable, NoLink, NoNode, false},
        {"1234567890", TForm::Unreadable, NoLink, NoNode, false},
        {"12/1234567890", TForm::Unreadable, NoLink, NoNode, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TWrittenLabel label = ReadLabel(c.text);
        EXPECT_EQ(label.Form, c.form);
        // For blank and unreadable cells the remaining columns are mere fillers and aren't
        // compared.
        if (c.form == TForm::Label) {
            EXPECT_EQ(label.Dist, c.dist);
            EXPECT_EQ(label.Via, c.via);
            EXPECT_EQ(label.Starred, c.starred);
        }
    }
    // Text loses the blanks around the cell but keeps those inside it, and the star.
    EXPECT_EQ(ReadLabel("  12 ( 3 ) * ").Text, "12 ( 3 ) *");
}

}  // namespace
