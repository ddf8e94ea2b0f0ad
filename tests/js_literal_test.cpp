#include <gtest/gtest.h>

#include "output/js_literal.h"

namespace {

struct LiteralCase {
    const char* name;
    std::u16string_view input;
    std::u16string_view expected;
};

void PrintTo(const LiteralCase& c, std::ostream* os) { *os << c.name; }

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
    // The host fills in only the script's own placeholders; each typed one, overlapping
    // ones too, keeps its text.
    {"TypedIdPlaceholderKeepsItsText", u"a$ID$b $ID$ID$ $ID $id$ $$ID$", u"a\\u0024ID$b \\u0024ID\\u0024ID$ $ID $id$ $\\u0024ID$"},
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
    AppendJsMarkupLiteral(out, u"<b>It's</b> &laquo; C:\\\r\n$ID$");
    EXPECT_EQ(out, u"&lt;b>It\\'s&lt;/b> &laquo; C:\\\\\\r\\n\\u0024ID$");
}

}  // namespace
