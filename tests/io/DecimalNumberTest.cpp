// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/DecimalNumber.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>

namespace {

// Checks ReadDecimal in two ways: against a table of fixed texts with their answers, and against
// Qt's own conversion on random text and on printed doubles. In the table an empty Number means
// that the text must be refused, not read as zero.
struct TCase {
    const char* Text;
    std::optional<double> Number;
};

TEST(DecimalNumber, ReadsNumbersAsOtherProgramsWriteThem)
{
    const double smallest = std::numeric_limits<double>::denorm_min();
    const TCase cases[] = {
        {"12", 12},
        {" 12.0 ", 12},
        {"\u00a0" "7\u2009", 7},
        {"+5", 5},
        {"-5", -5},
        {"\u22125", -5},
        {"1e3", 1000},
        {"2.5E-2", 0.025},
        {"1e\u22121", 0.1},
        {".5", 0.5},
        {"5.", 5},
        {"007", 7},
        {"-0", -0.0},
        {"160.49999999999999999", 160.5},  // the nearest double, as every program reads it
        {"9007199254740993", 9007199254740992},  // a tie goes to the even one
        {"4.9406564584124654e-324", smallest},
        {"1.7976931348623157e308", std::numeric_limits<double>::max()},
        {"1e309", std::nullopt},
        {"1e-400", std::nullopt},
        {"", std::nullopt},
        {".", std::nullopt},
        {"1e", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1,5", std::nullopt},
        {"1 5", std::nullopt},
        {"0x10", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"--5", std::nullopt},
        {"\u0665", std::nullopt},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        const std::optional<double> number = ReadDecimal(c.Text);
        // A mismatch here ends the whole test, so the cases after it are not tried.
        ASSERT_EQ(number.has_value(), c.Number.has_value());
        if (number) {
            EXPECT_EQ(*number, *c.Number);
            // -0.0 and 0.0 compare equal, so only the sign bit can tell that "-0" kept its sign.
            EXPECT_EQ(std::signbit(*number), std::signbit(*c.Number));
        }
    }
}

// Every system's C library and locale aside, the same number as Qt reads:
// random text of number characters, and doubles printed at every precision.
TEST(DecimalNumber, AgreesWithQtOnRandomText)
{
    // The fixed seed gives the same numbers on every run, so a failure can be repeated.
    std::mt19937_64 random(20240611);
    const char* const pieces[] = {"0", "1", "5", "9", "0", ".", "e", "E", "+", "-", " ", "\u2212", "x", "00"};
    const auto check = [](const std::string& text) {
        bool ok = false;
        const double qt = QString::fromStdString(text).trimmed().toDouble(&ok);
        const std::optional<double> ours = ReadDecimal(text);
        // An infinity from Qt counts as a refusal, as "1e309" does in the table. A failed
        // assertion leaves only this lambda; the loops go on.
        ASSERT_EQ(ours.has_value(), ok && std::isfinite(qt)) << text;
        if (ours) {
            // Comparing the bytes also catches a wrong zero sign or an error in the last bit.
            ASSERT_EQ(std::memcmp(&*ours, &qt, sizeof qt), 0) << text << " " << *ours << " " << qt;
        }
    };
    for (int i = 0; i < 200000; ++i) {
        std::string text;
        for (int length = 1 + int(random() % 12); length > 0; --length)
            text += pieces[random() % std::size(pieces)];
        check(text);
    }
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t bits = random();
        double number = 0;
        std::memcpy(&number, &bits, sizeof number);
        // Random bits with a full exponent are an infinity or a NaN, which have no decimal text.
        if (!std::isfinite(number))
            continue;
        char text[64];
        // Odd rounds use exponent form, even ones the shorter form, with a precision from 1 to 25.
        std::snprintf(text, sizeof text, i % 2 ? "%.*e" : "%.*g", 1 + int(random() % 25), number);
        check(text);
    }
}

}  // namespace
