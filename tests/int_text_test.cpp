#include "platform/int_text.h"

#include <gtest/gtest.h>

#include <climits>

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

}  // namespace
