/*
 * Converts between int and decimal text, refusing out-of-range input instead of wrapping.
 */
#include "platform/int_text.h"

#include <climits>
#include <cstdio>

#include "platform/trim_space.h"

namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

}  // namespace

Text IntToStr(int value) {
    // The longest result, -2147483648, takes 11 characters and a closing zero.
    char buffer[16];
    const int length = std::snprintf(buffer, sizeof buffer, "%d", value);
    return Text(buffer, buffer + length);
}

bool ParseWholeNumber(const Text& text, int& value) {
    // Blanks are trimmed only at the ends, so "- 5" fails at the inner blank. value is written
    // only on success.
    const std::u16string_view number = TrimSpace(std::u16string_view(text), TrimEnds::kBoth, IsBlank);
    std::size_t at = 0;
    const std::size_t end = number.size();
    bool negative = false;
    if (at < end && (number[at] == u'-' || number[at] == u'+')) negative = number[at++] == u'-';
    if (at == end) return false;
    long long magnitude = 0;
    for (; at < end; ++at) {
        if (number[at] < u'0' || number[at] > u'9') return false;
        magnitude = magnitude * 10 + (number[at] - u'0');
        // Checked after each digit so that magnitude cannot overflow. INT_MAX + 1 passes here
        // because -2147483648 is valid; the final check refuses it without the minus sign.
        if (magnitude > static_cast<long long>(INT_MAX) + 1) return false;
    }
    long long signedValue = negative ? -magnitude : magnitude;
    if (signedValue > INT_MAX || signedValue < INT_MIN) return false;
    value = static_cast<int>(signedValue);
    return true;
}
