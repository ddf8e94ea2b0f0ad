/*
 * Checks which characters count as white space, which ends lose them, and that a caller can supply
 * a test of its own.
 */
#include "platform/trim_space.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text.h"

namespace {

bool IsDash(char16_t c) { return c == u'-'; }

TEST(TrimSpace, TakesWhiteSpaceOffTheEndsOnly) {
    struct Case {
        std::u16string_view text;
        TrimEnds ends;
        std::u16string_view trimmed;
    };
    // The byte order mark, the no-break space and the ideographic space are trimmed, while U+200B
    // is not white space and stays. Text made only of space becomes empty.
    const Case cases[] = {
        {u" \t a b \r\n", TrimEnds::kBoth, u"a b"},
        {u" \t a b \r\n", TrimEnds::kBack, u" \t a b"},
        {u"\uFEFFId;Name\u00A0\u3000", TrimEnds::kBoth, u"Id;Name"},
        {u"\u200Bzero width stays\u200B", TrimEnds::kBoth, u"\u200Bzero width stays\u200B"},
        {u" \v\f ", TrimEnds::kBoth, u""},
        {u"", TrimEnds::kBack, u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TrimSpace(c.text, c.ends), c.trimmed) << ToUtf8(c.text);
    }
}

TEST(TrimSpace, TrimsEightBitTextToo) {
    EXPECT_EQ(TrimSpace(std::string_view("\t row \r")), "row");
}

TEST(TrimSpace, TakesTheCallersNotionOfSpace) {
    EXPECT_EQ(TrimSpace(std::u16string_view(u"--a-b--"), TrimEnds::kBoth, IsDash), u"a-b");
    // The caller's test replaces the built-in one instead of adding to it, so blanks stay here.
    EXPECT_EQ(TrimSpace(std::u16string_view(u" a "), TrimEnds::kBoth, IsDash), u" a ");
}

}  // namespace
