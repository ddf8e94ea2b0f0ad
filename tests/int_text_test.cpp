/*
 * Checks int to UTF-16 text conversion and back with tables that reach both int limits and, for
 * parsing, go one past the upper one.
 */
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

TEST(WholeNumbers, OnlyWholeNumbersAreRead) {
    struct Case {
        const char16_t* text;
        bool ok;
        int value;
    };
    // The lowest int is spelled -2147483647 - 1 because 2147483648 alone does not fit an int.
    const Case cases[] = {
        {u"12", true, 12},   {u"  12\t", true, 12}, {u"-5", true, -5},         {u"+7", true, 7},
        {u"0", true, 0},     {u"12a", false, 0},    {u"", false, 0},           {u"-", false, 0},
        {u"1 2", false, 0},  {u"0x10", false, 0},   {u"2147483647", true, 2147483647},
        {u"2147483648", false, 0}, {u"-2147483648", true, -2147483647 - 1}, {u"99999999999999999999", false, 0},
    };
    for (const Case& c : cases) {
        // No case expects -99, so reporting success without storing a result fails; after a
        // rejection the value is not checked.
        int value = -99;
        EXPECT_EQ(ParseWholeNumber(c.text, value), c.ok) << ToUtf8(c.text);
        if (c.ok) {
            EXPECT_EQ(value, c.value) << ToUtf8(c.text);
        }
    }
}

}  // namespace
