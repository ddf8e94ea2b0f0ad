#include "platform/int_text.h"

#include <climits>
#include <cstdio>

#include "platform/trim_space.h"

namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

// At least one digit and nothing else, with the sign in front of them, within the int range.
bool ReadDigits(std::u16string_view digits, bool negative, int& value) {
    if (digits.empty()) return false;
    long long magnitude = 0;
    for (const char16_t c : digits) {
        if (c < u'0' || c > u'9') return false;
        magnitude = magnitude * 10 + (c - u'0');
        if (magnitude > static_cast<long long>(INT_MAX) + 1) return false;
    }
    const long long signedValue = negative ? -magnitude : magnitude;
    if (signedValue > INT_MAX || signedValue < INT_MIN) return false;
    value = static_cast<int>(signedValue);
    return true;
}

}  // namespace

Text IntToStr(int value) {
    char buffer[16];
    const int length = std::snprintf(buffer, sizeof buffer, "%d", value);
    return Text(buffer, buffer + length);
}

bool ParseWholeNumber(const Text& text, int& value) {
    std::u16string_view number = TrimSpace(std::u16string_view(text), TrimEnds::kBoth, IsBlank);
    const bool hasSign = !number.empty() && (number[0] == u'-' || number[0] == u'+');
    const bool negative = hasSign && number[0] == u'-';
    if (hasSign) number.remove_prefix(1);
    return ReadDigits(number, negative, value);
}

bool ParsePlainWholeNumber(std::u16string_view text, int& value) {
    const bool negative = !text.empty() && text[0] == u'-';
    return ReadDigits(text.substr(negative ? 1 : 0), negative, value);
}
