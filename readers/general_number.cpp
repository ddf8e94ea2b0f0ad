/*
 * Writes a double in General form: plain digits rounded to fit the standard width from 1e-5 up to
 * 1e11, scientific form outside that range.
 */
#include <cmath>
#include <string>

#include "readers/decimal_digits.h"
#include "readers/number_format.h"

namespace {

// The standard column's width, in characters, besides the sign.
constexpr int kGeneralWidth = 11;
constexpr int kScientificDigits = 6;  // "1.23457E+11" fills the width

// The digits come by value, as rounding changes them. They stand for 0.d1d2..., so the power shown
// is one less than their exponent: 123456789012 rounds to 123457 with exponent 12 and gives
// 1.23457E+11.
void AppendScientific(std::string& out, DecimalDigits digits) {
    digits.RoundToDigits(kScientificDigits);
    out += digits.digits[0];
    if (digits.count > 1) {
        out += '.';
        out.append(digits.digits + 1, std::size_t(digits.count - 1));
    }
    const int exponent = digits.exponent - 1;
    out += exponent < 0 ? "E-" : "E+";
    const std::string power = std::to_string(std::abs(exponent));
    if (power.size() < 2) out += '0';
    out += power;
}

}  // namespace

void AppendGeneralNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "#NUM!";
        return;
    }
    DecimalDigits digits(std::fabs(value));
    if (digits.IsZero()) {
        out += '0';
        return;
    }
    if (value < 0) out += '-';
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e-5 && magnitude < 1e11) {
        // Rounds a copy, since rounding can add a digit: 99999999999.9 becomes a 1 with exponent
        // 12, too wide, and the untouched digits then give 1E+11.
        DecimalDigits shown = digits;
        const int integerDigits = shown.exponent > 0 ? shown.exponent : 1;
        // One character goes to the point when there are decimals to show.
        shown.RoundToDecimals(integerDigits >= kGeneralWidth ? 0 : kGeneralWidth - 1 - integerDigits);
        if (shown.exponent <= kGeneralWidth) {
            const std::string integer = shown.Integer();
            out += integer.empty() ? "0" : integer;
            const int decimals = shown.count - shown.exponent;
            if (decimals > 0) {
                out += '.';
                for (int i = 0; i < decimals; ++i) out += shown.DigitAt(i);
            }
            return;
        }
    }
    AppendScientific(out, digits);
}
