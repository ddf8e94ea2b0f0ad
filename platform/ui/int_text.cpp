/*
 * Turns field text into an int by trimming blanks, reading one sign and adding up digits in a
 * wider type; value is written only on success.
 */
#include "platform/ui/int_text.h"

#include <climits>

namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

}  // namespace

bool ParseWholeNumber(const Text& text, int& value) {
    std::size_t at = 0;
    std::size_t end = text.size();
    while (at < end && IsBlank(text[at])) ++at;
    while (end > at && IsBlank(text[end - 1])) --end;
    bool negative = false;
    if (at < end && (text[at] == u'-' || text[at] == u'+')) negative = text[at++] == u'-';
    if (at == end) return false;
    long long magnitude = 0;
    for (; at < end; ++at) {
        if (text[at] < u'0' || text[at] > u'9') return false;
        magnitude = magnitude * 10 + (text[at] - u'0');
        // One above INT_MAX must pass here, since INT_MIN has that magnitude. Leaving at once
        // keeps long digit strings from overflowing the sum.
        if (magnitude > static_cast<long long>(INT_MAX) + 1) return false;
    }
    long long signedValue = negative ? -magnitude : magnitude;
    if (signedValue > INT_MAX || signedValue < INT_MIN) return false;
    value = static_cast<int>(signedValue);
    return true;
}
