// SPDX-License-Identifier: GPL-3.0-or-later
// Exact reading: the digits are kept as a big integer and divided or
// multiplied exactly, so that the result is the nearest double whatever the
// C library or the locale, as in the files other programs write.
#include "core/DecimalNumber.h"

#include "core/TextPieces.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// More digits never change the nearest double once the ones past here are
// known to be non-zero: a tie between two doubles has at most 767.
constexpr std::size_t MaxDigits = 780;

// A non-negative big integer, least significant 32-bit word first.
class TBig {
public:
    explicit TBig(std::uint32_t value = 0)
    {
        if (value != 0)
            Words.push_back(value);
    }

    bool IsZero() const { return Words.empty(); }

    std::size_t BitLength() const
    {
        return Words.empty() ? 0 : 32 * (Words.size() - 1) + std::size_t(std::bit_width(Words.back()));
    }

    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend = 0)
    {
        std::uint64_t carry = addend;
        for (std::uint32_t& word : Words) {
            carry += std::uint64_t(word) * factor;
            word = std::uint32_t(carry);
            carry >>= 32;
        }
        if (carry != 0)
            Words.push_back(std::uint32_t(carry));
    }

    // Times 10^count or 5^count, by the largest powers that fit a word.
    void MultiplyByPowerOf(std::uint32_t base, std::size_t count)
    {
        const std::uint32_t step = base == 10 ? 9 : 13;
        const std::uint32_t stepFactor = base == 10 ? 1000000000u : 1220703125u;
        for (; count >= step; count -= step)
            MultiplyAdd(stepFactor);
        std::uint32_t rest = 1;
        for (; count > 0; --count)
            rest *= base;
        MultiplyAdd(rest);
    }

    void ShiftLeft(std::size_t bits)
    {
        if (Words.empty())
            return;
        const std::size_t words = bits / 32;
        const unsigned shift = bits % 32;
        if (shift != 0) {
            std::uint32_t carry = 0;
            for (std::uint32_t& word : Words) {
                const std::uint32_t next = word >> (32 - shift);
                word = word << shift | carry;
                carry = next;
            }
            if (carry != 0)
                Words.push_back(carry);
        }
        Words.insert(Words.begin(), words, 0);
    }

    // Needs *this >= other.
    void Subtract(const TBig& other)
    {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < Words.size(); ++i) {
            std::int64_t difference = std::int64_t(Words[i]) - borrow - (i < other.Words.size() ? other.Words[i] : 0);
            borrow = difference < 0;
            Words[i] = std::uint32_t(difference + (borrow << 32));
        }
        while (!Words.empty() && Words.back() == 0)
            Words.pop_back();
    }

    friend int Compare(const TBig& a, const TBig& b)
    {
        if (a.Words.size() != b.Words.size())
            return a.Words.size() < b.Words.size() ? -1 : 1;
        for (std::size_t i = a.Words.size(); i-- > 0;) {
            if (a.Words[i] != b.Words[i])
                return a.Words[i] < b.Words[i] ? -1 : 1;
        }
        return 0;
    }

    // The top 64 bits, and whether any bit below them is set.
    std::uint64_t Top64(bool& belowSet) const
    {
        const std::size_t length = BitLength();
        std::uint64_t top = 0;
        belowSet = false;
        for (std::size_t bit = length; bit-- > 0;) {
            const bool set = (Words[bit / 32] >> (bit % 32)) & 1;
            if (length - bit <= 64)
                top = top << 1 | set;
            else if (set)
                belowSet = true;
        }
        return top;
    }

private:
    std::vector<std::uint32_t> Words;
};

// q·2^exponent, with more non-zero bits below q when sticky, rounded to the
// nearest double, ties to even; subnormal results keep fewer bits.
double RoundToDouble(std::uint64_t q, int exponent, bool sticky)
{
    const int width = int(std::bit_width(q));
    const int lead = width - 1 + exponent;  // the leading bit's power of two
    const int keep = std::min(53, lead + 1075);
    if (keep <= 0) {
        // Below half the smallest subnormal, or exactly half of it: 0 (even).
        const bool aboveHalf = keep == 0 && (sticky || q != (std::uint64_t{1} << (width - 1)));
        return aboveHalf ? std::ldexp(1.0, -1074) : 0.0;
    }
    const int drop = width - keep;
    if (drop <= 0)
        return std::ldexp(double(q), exponent);
    std::uint64_t kept = q >> drop;
    const std::uint64_t rest = q & ((std::uint64_t{1} << drop) - 1);
    const std::uint64_t half = std::uint64_t{1} << (drop - 1);
    if (rest > half || (rest == half && (sticky || (kept & 1))))
        ++kept;
    return std::ldexp(double(kept), exponent + drop);
}

// digits (no leading or trailing zeros) · 10^exponent as the nearest double.
double NearestDouble(const std::string& digits, std::int64_t exponent)
{
    // Exact when digits and the power of ten are both exact doubles.
    static constexpr double PowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (digits.size() <= 15 && exponent >= -22 && exponent <= 22) {
        std::int64_t whole = 0;
        for (const char digit : digits)
            whole = whole * 10 + (digit - '0');
        return exponent >= 0 ? double(whole) * PowersOfTen[exponent] : double(whole) / PowersOfTen[-exponent];
    }
    const std::int64_t magnitude = std::int64_t(digits.size()) + exponent;  // value < 10^magnitude
    if (magnitude > 310)
        return HUGE_VAL;
    if (magnitude < -330)
        return 0;

    TBig value;
    for (const char digit : digits)
        value.MultiplyAdd(10, std::uint32_t(digit - '0'));
    bool sticky = false;
    if (exponent >= 0) {
        value.MultiplyByPowerOf(10, std::size_t(exponent));
        const std::uint64_t top = value.Top64(sticky);
        return RoundToDouble(top, int(value.BitLength()) - int(std::bit_width(top)), sticky);
    }
    // value / 10^k = value / 5^k · 2^-k: the quotient to 63 or 64 bits by long
    // division, the remainder telling whether anything is left.
    const std::size_t k = std::size_t(-exponent);
    TBig divisor(1);
    divisor.MultiplyByPowerOf(5, k);
    const int shift = 63 - (int(value.BitLength()) - int(divisor.BitLength()));
    if (shift > 0)
        value.ShiftLeft(std::size_t(shift));
    else
        divisor.ShiftLeft(std::size_t(-shift));
    std::uint64_t quotient = 0;
    for (int bit = 64; bit-- > 0;) {
        TBig part = divisor;
        part.ShiftLeft(std::size_t(bit));
        if (Compare(value, part) >= 0) {
            value.Subtract(part);
            quotient |= std::uint64_t{1} << bit;
        }
    }
    return RoundToDouble(quotient, -shift - int(k), !value.IsZero());
}

}  // namespace

std::optional<double> ReadDecimal(std::string_view written)
{
    // "−" is a minus wherever a sign may stand; nothing else outside ASCII is
    // part of a number.
    written = TrimBlanks(written);
    constexpr std::string_view Minus = "−";
    std::string text;
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (written.substr(i, Minus.size()) == Minus) {
            text += '-';
            i += Minus.size() - 1;
        } else if (static_cast<unsigned char>(written[i]) >= 0x80) {
            return std::nullopt;
        } else {
            text += written[i];
        }
    }
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.erase(0, 1);
    }

    std::string digits;  // without leading zeros
    std::int64_t exponent = 0;
    std::size_t mantissaDigits = 0;
    bool truncated = false;  // non-zero digits were left out
    bool point = false;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
            break;
        ++mantissaDigits;
        if (point)
            --exponent;
        if (digits.empty() && c == '0')
            continue;
        if (digits.size() < MaxDigits) {
            digits += c;
        } else {
            ++exponent;
            truncated = truncated || c != '0';
        }
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativePower = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negativePower = text[i++] == '-';
        const std::size_t first = i;
        std::int64_t power = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            power = std::min<std::int64_t>(power * 10 + (text[i] - '0'), 100000000);
        if (i == first)
            return std::nullopt;
        exponent += negativePower ? -power : power;
    }
    if (i != text.size())
        return std::nullopt;

    if (digits.empty())
        return negative ? -0.0 : 0.0;
    if (truncated) {
        // A last 1 stands for the non-zero digits left out: it decides a tie.
        digits += '1';
        --exponent;
    }
    while (digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    const double magnitude = NearestDouble(digits, exponent);
    // Too large, or so small that it came out 0 though some digit was not.
    if (!std::isfinite(magnitude) || magnitude == 0)
        return std::nullopt;
    return negative ? -magnitude : magnitude;
}
