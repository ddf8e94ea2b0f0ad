#pragma once
// A number's decimal digits as the spreadsheet keeps them, fifteen significant ones at
// most, rounded half away from zero where a format cuts them: 2.675 shown with two
// decimals is 2.68, as the spreadsheet shows it, though the nearest double lies below.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

struct DecimalDigits {
    // value = 0.d1d2d3... x 10^exponent; no trailing zeros; none at all for zero
    char digits[24] = {};
    int count = 0;
    int exponent = 0;

    explicit DecimalDigits(double magnitude) {
        if (!(magnitude > 0) || !std::isfinite(magnitude)) return;
        char text[40];
        // Whole numbers of up to fifteen digits are the bulk of a sheet, and exact as they are.
        if (magnitude < 1e15 && magnitude == std::floor(magnitude)) {
            const char* end = std::to_chars(text, text + sizeof text, std::uint64_t(magnitude)).ptr;
            count = int(end - text);
            exponent = count;
            std::copy(static_cast<const char*>(text), end, digits);
            Trim();
            return;
        }
        const char* end = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 14).ptr;
        const char* e = std::find(static_cast<const char*>(text), end, 'e');
        digits[count++] = text[0];
        for (const char* p = text + 2; p < e; ++p) digits[count++] = *p;
        int power = 0;
        std::from_chars(e + (e[1] == '+' ? 2 : 1), end, power);
        exponent = power + 1;
        Trim();
    }

    bool IsZero() const { return count == 0; }

    // Keeps kept significant digits.
    void RoundToDigits(int kept) {
        if (kept >= count) return;
        if (kept < 0) {
            count = 0;
            return;
        }
        const bool up = digits[kept] >= '5';
        count = kept;
        if (up) {
            int i = count - 1;
            for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
            if (i >= 0) {
                ++digits[i];
            } else {
                digits[0] = '1';
                count = 1;
                ++exponent;
            }
        }
        Trim();
    }
    void RoundToDecimals(int decimals) { RoundToDigits(exponent + decimals); }

    // The digit at position (0 the first after the point, -1 the units, ...).
    char DigitAt(int position) const {
        const int index = exponent + position;
        return index >= 0 && index < count ? digits[index] : '0';
    }
    // The integer part's digits, "" when it is zero.
    std::string Integer() const {
        std::string out;
        for (int i = 0; i < exponent; ++i) out += i < count ? digits[i] : '0';
        return out;
    }

private:
    void Trim() {
        while (count > 0 && digits[count - 1] == '0') --count;
        if (count == 0) exponent = 0;
    }
};
