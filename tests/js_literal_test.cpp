/*
 * Runs the JavaScript literal escapers over inputs with exact expected output, covering quotes,
 * line breaks and markup that could end a script block early.
 */
#include <gtest/gtest.h>

#include "output/js_literal.h"

namespace {

struct LiteralCase {
    const char* name;
    std::u16string_view input;
    std::u16string_view expected;
};

void PrintTo(const LiteralCase& c, std::ostream* os) { *os << c.name; }

// BackslashBeforeQuote grows from two characters to four: each is escaped separately, so the input
// backslash cannot cancel the one added before the apostrophe.
const LiteralCase kLiteralCases[] = {
    {"PlainTextIsCopied", u"Showing _START_ to _END_ &laquo; Prev", u"Showing _START_ to _END_ &laquo; Prev"},
    {"Empty", u"", u""},
    {"Apostrophe", u"Don't", u"Don\\'t"},
    {"Backslash", u"C:\\data\\", u"C:\\\\data\\\\"},
    {"BackslashBeforeQuote", u"\\'", u"\\\\\\'"},
    {"LineBreaks", u"a\r\nb\rc\nd", u"a\\r\\nb\\rc\\nd"},
    {"UnicodeLineSeparators", u"a\u2028b\u2029c", u"a\\u2028b\\u2029c"},
    {"ScriptCloseCannotAppear", u"</script><script>", u"\\x3C/script>\\x3Cscript>"},
    {"CommentOpenCannotAppear", u"<!--", u"\\x3C!--"},
    {"DoubleQuoteAndOtherTextKept", u"\"\u00e4\u20ac\U0001F600\t>", u"\"\u00e4\u20ac\U0001F600\t>"},
};

class JsLiteralTest : public testing::TestWithParam<LiteralCase> {};

TEST_P(JsLiteralTest, AppendsEscapedBody) {
    // Text already in the buffer must survive, and no closing quote may be added.
    Text out = u"x: '";
    AppendJsLiteral(out, GetParam().input);
    EXPECT_EQ(out, u"x: '" + Text(GetParam().expected));
}

// GoogleTest needs these names unique and limited to letters, digits and underscores, which binds
// the name of a new case.
INSTANTIATE_TEST_SUITE_P(Cases, JsLiteralTest, testing::ValuesIn(kLiteralCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Texts shown as markup: a typed tag arrives as text, entities still work, the rest as above.
TEST(JsMarkupLiteral, WritesLessThanAsAnEntity) {
    Text out;
    AppendJsMarkupLiteral(out, u"<b>It's</b> &laquo; C:\\\r\n");
    EXPECT_EQ(out, u"&lt;b>It\\'s&lt;/b> &laquo; C:\\\\\\r\\n");
}

}  // namespace
