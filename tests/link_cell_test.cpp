/*
 * Checks which cell texts IsLinkCell accepts as links, through both its UTF-16 and its byte string
 * overload. One table feeds the two, so that they cannot come to disagree on an ASCII cell.
 */
#include "output/link_cell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/text.h"

namespace {

// Only a web address becomes a link, however it is written; anything a browser could
// run or open as something else stays text.
TEST(LinkCellTest, OnlyWebAddressesAreLinks) {
    const std::pair<std::u16string, bool> cases[] = {
        {u"http://example.test", true},
        {u"https://example.test/a?b=1", true},
        {u"HTTPS://EXAMPLE.TEST", true},
        {u"hTtP://x", true},
        {u"  https://x", true},
        {u"\t\x01\x1f\x7f https://x", true},
        {u"\u00a0\u3000\ufeffhttp://x", true},
        {u"\u0085\u009fhttp://x", true},
        {u"http://", true},
        {u"javascript:alert(1)//http://x", false},
        {u"JavaScript:alert('https://x')", false},
        {u"data:text/html,https://x", false},
        {u" javascript:void(0)", false},
        {u"see https://x", false},
        {u"http:x", false},
        {u"https:/x", false},
        {u"http//x", false},
        {u"ftp://x", false},
        {u"http", false},
        {u"", false},
        {u"\u00e9http://x", false},
    };
    for (const auto& [cell, link] : cases) {
        EXPECT_EQ(IsLinkCell(std::u16string_view(cell)), link) << ToUtf8(cell);
        // Narrowing copies one UTF-16 unit into one byte, which keeps the text only below 0x80;
        // other cells are checked in UTF-16 alone.
        const bool ascii = std::all_of(cell.begin(), cell.end(), [](char16_t c) { return c < 0x80; });
        if (ascii) {
            EXPECT_EQ(IsLinkCell(std::string(cell.begin(), cell.end())), link) << ToUtf8(cell);
        }
    }
}

}  // namespace
