/*
 * Converts ints to decimal text and text to whole numbers, under rules of differing strictness.
 * The strict readers take the whole text or return false, and then leave the caller's value
 * untouched. Those for signed decimals all end in ParseSignedDigits, which ParseInt narrows to the
 * int range. ReadLeading instead takes the number at the front, ignores what follows and reports
 * how far it read.
 */
#include "platform/int_text.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <limits>

#include "platform/trim_space.h"

namespace {

// Narrower than IsCSpace: a line feed is no blank here, so ParseWholeNumber refuses a number
// followed by one.
bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

template <class Char>
bool IsDigit(Char c) {
    return c >= '0' && c <= '9';
}

template <class Char>
bool IsCSpace(Char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Beyond every bound these functions take, and far from overflowing.
constexpr std::int64_t kMagnitudeLimit = std::int64_t{1} << 40;

// An optional sign and one to maxDigits digits, nothing else, within [min, max].
template <class Char>
bool ParseSignedDigits(std::basic_string_view<Char> text, std::size_t maxDigits, std::int64_t min, std::int64_t max,
                       std::int64_t& value) {
    std::size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
    // Refuses an empty text and a lone sign. Leading zeros count towards maxDigits, the sign does
    // not.
    if (at == text.size() || text.size() - at > maxDigits) return false;
    std::int64_t magnitude = 0;
    for (; at < text.size(); ++at) {
        if (!IsDigit(text[at])) return false;
        magnitude = magnitude * 10 + (text[at] - '0');
        // Tested after each digit, so magnitude is at most 2^40 before the next multiplication and
        // cannot overflow, however long the text.
        if (magnitude > kMagnitudeLimit) return false;
    }
    const std::int64_t number = negative ? -magnitude : magnitude;
    if (number < min || number > max) return false;
    value = number;
    return true;
}

// An optional sign and any number of digits, nothing else, within the int range.
bool ParseInt(std::u16string_view text, int& value) {
    std::int64_t parsed = 0;
    if (!ParseSignedDigits(text, std::numeric_limits<std::size_t>::max(), INT_MIN, INT_MAX, parsed)) return false;
    value = static_cast<int>(parsed);
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

template <class Char>
LeadingNumber ReadLeading(std::basic_string_view<Char> text) {
    std::size_t at = 0;
    while (at < text.size() && IsCSpace(text[at])) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    const std::size_t digits = at;
    std::int64_t magnitude = 0;
    // The bound is INT_MAX + 1 because "-2147483648" reaches it legitimately; one more digit must
    // still be added, or "-21474836480" would pass for INT_MIN unclamped.
    for (; at < text.size() && IsDigit(text[at]); ++at) {
        // Past the int range the value is settled; the digits are still read.
        if (magnitude <= std::int64_t{INT_MAX} + 1) magnitude = magnitude * 10 + (text[at] - '0');
    }
    // Without a digit, skipped white space and a sign count for nothing: " -x" gives length 0.
    if (at == digits) return {};
    const std::int64_t number = negative ? -magnitude : magnitude;
    LeadingNumber read;
    read.value = static_cast<int>(std::clamp<std::int64_t>(number, INT_MIN, INT_MAX));
    read.length = at;
    read.clamped = number < INT_MIN || number > INT_MAX;
    return read;
}

}  // namespace

Text IntToStr(int value) {
    // The longest result, "-2147483648", takes 11 characters and the terminator.
    char buffer[16];
    const int length = std::snprintf(buffer, sizeof buffer, "%d", value);
    return Text(buffer, buffer + length);
}

bool ParseWholeNumber(const Text& text, int& value) {
    return ParseInt(TrimSpace(std::u16string_view(text), TrimEnds::kBoth, IsBlank), value);
}

bool ParsePlainWholeNumber(std::u16string_view text, int& value) { return !text.starts_with(u'+') && ParseInt(text, value); }

bool ParseBoundedNumber(std::string_view text, std::int64_t min, std::int64_t max, std::int64_t& value) {
    // Ten digits reach at most 9999999999, below kMagnitudeLimit, so min and max alone decide the
    // range.
    return ParseSignedDigits(text, 10, min, max, value);
}

bool ParseHexDigits(std::string_view digits, std::uint32_t& value) {
    // Eight digits of four bits fill the 32 exactly, so the sum below cannot overflow: "1F" gives
    // 1 * 16 + 15 = 31.
    if (digits.empty() || digits.size() > 8) return false;
    std::uint32_t number = 0;
    for (char c : digits) {
        const int digit = HexDigit(c);
        if (digit < 0) return false;
        number = number * 16 + static_cast<std::uint32_t>(digit);
    }
    value = number;
    return true;
}

LeadingNumber ReadLeadingNumber(std::u16string_view text) { return ReadLeading(text); }

LeadingNumber ReadLeadingNumber(std::string_view text) { return ReadLeading(text); }
