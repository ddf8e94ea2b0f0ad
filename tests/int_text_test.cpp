#include "platform/int_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

namespace {

TEST(IntToStr, FormatsLikePercentD) {
    const struct {
        int value;
        const char16_t* text;
    } cases[] = {{0, u"0"}, {-1, u"-1"}, {768, u"768"}, {INT_MAX, u"2147483647"}, {INT_MIN, u"-2147483648"}};
    for (const auto& c : cases) EXPECT_EQ(IntToStr(c.value), c.text) << c.value;
}

// Each text as the two readings take it: a dialog field's (blanks around, a plus allowed)
// and the plain one of a column's priority field (a minus sign and digits, nothing else).
TEST(WholeNumbers, OnlyWholeNumbersAreRead) {
    struct Reading {
        bool ok;
        int value;
    };
    constexpr Reading kNone{false, 0};
    const struct {
        const char16_t* text;
        Reading field;
        Reading plain;
    } cases[] = {
        {u"12", {true, 12}, {true, 12}},
        {u"  12\t", {true, 12}, kNone},
        {u"-5", {true, -5}, {true, -5}},
        {u"+7", {true, 7}, kNone},
        {u"0", {true, 0}, {true, 0}},
        {u"-0", {true, 0}, {true, 0}},
        {u"007", {true, 7}, {true, 7}},
        {u"12a", kNone, kNone},
        {u"", kNone, kNone},
        {u"-", kNone, kNone},
        {u"--1", kNone, kNone},
        {u"1 2", kNone, kNone},
        {u"0x10", kNone, kNone},
        {u"1.5", kNone, kNone},
        {u"\uFF11", kNone, kNone},
        {u"2147483647", {true, 2147483647}, {true, 2147483647}},
        {u"2147483648", kNone, kNone},
        {u"-2147483648", {true, -2147483647 - 1}, {true, -2147483647 - 1}},
        {u"99999999999999999999", kNone, kNone},
    };
    for (const auto& c : cases) {
        int field = -99;
        EXPECT_EQ(ParseWholeNumber(c.text, field), c.field.ok) << ToUtf8(c.text);
        EXPECT_EQ(field, c.field.ok ? c.field.value : -99) << ToUtf8(c.text);
        int plain = -99;
        EXPECT_EQ(ParsePlainWholeNumber(c.text, plain), c.plain.ok) << ToUtf8(c.text);
        EXPECT_EQ(plain, c.plain.ok ? c.plain.value : -99) << ToUtf8(c.text);
    }
}

TEST(BoundedNumbers, ASignAndUpToTenDigitsWithinTheBounds) {
    const struct {
        const char* text;
        std::int64_t min, max;
        bool ok;
        std::int64_t value;
    } cases[] = {
        {"25", INT32_MIN, INT32_MAX, true, 25},
        {"-7", INT32_MIN, INT32_MAX, true, -7},
        {"+7", INT32_MIN, INT32_MAX, true, 7},
        {"-0", 0, 1, true, 0},
        {"2147483647", INT32_MIN, INT32_MAX, true, INT32_MAX},
        {"2147483648", INT32_MIN, INT32_MAX, false, 0},
        {"-2147483648", INT32_MIN, INT32_MAX, true, INT32_MIN},
        {"4294967295", 0, UINT32_MAX, true, UINT32_MAX},
        {"-1", 0, UINT32_MAX, false, 0},
        {"0000000025", INT32_MIN, INT32_MAX, true, 25},
        {"00000000025", INT32_MIN, INT32_MAX, false, 0},  // eleven digits
        {"", INT32_MIN, INT32_MAX, false, 0},
        {"+", INT32_MIN, INT32_MAX, false, 0},
        {" 25", INT32_MIN, INT32_MAX, false, 0},
        {"25 ", INT32_MIN, INT32_MAX, false, 0},
        {"2x", INT32_MIN, INT32_MAX, false, 0},
        {"0x10", INT32_MIN, INT32_MAX, false, 0},
    };
    for (const auto& c : cases) {
        std::int64_t value = -99;
        EXPECT_EQ(ParseBoundedNumber(c.text, c.min, c.max, value), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? c.value : -99) << c.text;
    }
}

TEST(HexDigits, OneToEightOfEitherCase) {
    const struct {
        const char* digits;
        bool ok;
        std::uint32_t value;
    } cases[] = {
        {"0", true, 0},       {"fF", true, 0xFF},     {"FFFFFFFF", true, 0xFFFFFFFF}, {"00332211", true, 0x00332211},
        {"", false, 0},       {"123456789", false, 0}, {"12g4", false, 0},           {"-1", false, 0},
        {"0x1", false, 0},
    };
    for (const auto& c : cases) {
        std::uint32_t value = 99;
        EXPECT_EQ(ParseHexDigits(c.digits, value), c.ok) << c.digits;
        EXPECT_EQ(value, c.ok ? c.value : 99u) << c.digits;
    }
}

// The rule of the C library's integer reading, and what a caller needs to hold a text to
// all of it: how much was read and whether the number fits.
TEST(LeadingNumbers, WhiteSpaceSignAndDigitsUpToTheFirstNonDigit) {
    const struct {
        const char16_t* text;
        int value;
        std::size_t length;
        bool clamped;
    } cases[] = {
        {u"768", 768, 3, false},
        {u" \t\n\v\f\r-5", -5, 8, false},
        {u"+12pt", 12, 3, false},
        {u"007", 7, 3, false},
        {u"14|bold", 14, 2, false},
        {u"", 0, 0, false},
        {u"-", 0, 0, false},
        {u" x", 0, 0, false},
        {u"\u00a05", 0, 0, false},  // only the six ASCII white-space characters
        {u"2147483647", INT_MAX, 10, false},
        {u"2147483648", INT_MAX, 10, true},
        {u"-2147483648", INT_MIN, 11, false},
        {u"-2147483649", INT_MIN, 11, true},
        {u"99999999999999999999x", INT_MAX, 20, true},
    };
    for (const auto& c : cases) {
        const std::string shown = ToUtf8(c.text);
        for (const LeadingNumber& read : {ReadLeadingNumber(std::u16string_view(c.text)), ReadLeadingNumber(shown)}) {
            EXPECT_EQ(read.value, c.value) << shown;
            EXPECT_EQ(read.length, c.length) << shown;
            EXPECT_EQ(read.clamped, c.clamped) << shown;
        }
    }
}

}  // namespace
