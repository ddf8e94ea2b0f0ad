// A colour rule as the host program, the generators and the rule dialog read and write it,
// its text kept byte for byte, and the faults that keep a text from being one.
#include "core/color_rule.h"

#include <gtest/gtest.h>

#include "core/colors.h"

namespace {

TEST(ColorRule, EveryTextRoundTrips) {
    const Text texts[] = {
        u"Amount|lt|0|#FF0000||0|cell",  // as the dialog writes it
        u"*|contains|Returned||#FFBF00|1|row",
        u"Amount|between|-5;5|0x000000FF|255|0|cell",
        u"",
        u"||||||",
        u"A|later-test|x|||0|cell|more|fields",
        u"St\u00E4dte \U0001F600|eq|</script>\u2028'\"|||1|row",
    };
    // Unknown tests, surplus fields and even an empty text must come back as they were; parsing
    // fills in no defaults.
    for (const Text& text : texts) EXPECT_EQ(ColorRule::Parse(text).Format(), text) << ToUtf8(text);
    // A rule built without a text does have defaults, unlike one parsed from an empty text.
    EXPECT_EQ(ColorRule().Format(), u"*|eq||||0|cell");
}

TEST(ColorRule, ReadsEachField) {
    const ColorRule rule = ColorRule::Parse(u"Amount|between|-5;5;9|0x000000FF|#00FF00|1|row");
    EXPECT_EQ(rule.Column(), u"Amount");
    EXPECT_FALSE(rule.AnyColumn());
    EXPECT_EQ(rule.Test(), RuleTest::kBetween);
    // The range splits at the first semicolon only, so "-5;5;9" gives "-5" and "5;9".
    EXPECT_EQ(rule.Range(), (std::pair<Text, Text>{u"-5", u"5;9"}));
    EXPECT_EQ(rule.TextColor(), COLORREF{0x000000FF});
    EXPECT_EQ(rule.Background(), COLORREF{0x0000FF00});
    EXPECT_TRUE(rule.Bold());
    EXPECT_EQ(rule.Scope(), RuleScope::kRow);
    EXPECT_TRUE(rule.ChangesAnything());

    // Empty colours, the buttons' default and a missing field are no colour.
    const ColorRule plain = ColorRule::Parse(u"*|later|x||0xFF000000");
    // An unknown test reads as no value, and a value without a semicolon becomes the low end with
    // an empty high end. With no colour and no bold left, the rule changes nothing.
    EXPECT_TRUE(plain.AnyColumn());
    EXPECT_EQ(plain.Test(), std::nullopt);
    EXPECT_EQ(plain.Range(), (std::pair<Text, Text>{u"x", u""}));
    EXPECT_EQ(plain.TextColor(), std::nullopt);
    EXPECT_EQ(plain.Background(), std::nullopt);
    EXPECT_FALSE(plain.Bold());
    EXPECT_EQ(plain.Scope(), RuleScope::kCell);
    EXPECT_FALSE(plain.ChangesAnything());
}

// An empty fault means the rule is usable. Names are matched with case, so "EQ" and "Row" fail,
// while a between range may have both ends empty. The field count is reported ahead of the fields:
// in the text with 8 fields, "b" is no colour either, yet only the count is named.
TEST(ColorRule, AFaultNamesTheFieldThatIsWrong) {
    const struct {
        Text text;
        std::string fault;
    } cases[] = {
        {u"Amount|lt|0|#FF0000||0|cell", ""},
        {u"*|empty||||1|row", ""},
        {u"A|between|;|||1|cell", ""},
        {u"A|eq|x|16711680|0xff|0|cell", ""},
        {u"A|lt|0|#FF0000||0", "a rule has 7 fields COLUMN|TEST|VALUE|TEXT|BACKGROUND|BOLD|SCOPE, not 6"},
        {u"A|eq|a|b|c||0|cell", "a rule has 7 fields COLUMN|TEST|VALUE|TEXT|BACKGROUND|BOLD|SCOPE, not 8"},
        {u"|eq|x|||0|cell", "COLUMN is empty: give a column's title, or * for any column"},
        {u"A|EQ|x|||0|cell",
         "TEST 'EQ' is none of eq, ne, contains, begins, empty, notempty, lt, le, gt, ge, between"},
        {u"A|between|1-5|||0|cell", "VALUE '1-5' is no range LOW;HIGH, which between takes"},
        {u"A|eq|x|red||0|cell", "TEXT 'red' is no colour (#RRGGBB, 0x00BBGGRR or decimal) and not empty"},
        {u"A|eq|x||#12345|0|cell", "BACKGROUND '#12345' is no colour (#RRGGBB, 0x00BBGGRR or decimal) and not empty"},
        {u"A|eq|x|||yes|cell", "BOLD 'yes' is not 0 or 1"},
        {u"A|eq|x|||1|Row", "SCOPE 'Row' is none of cell, row"},
    };
    for (const auto& c : cases) EXPECT_EQ(ColorRule::Parse(c.text).Fault(), c.fault) << ToUtf8(c.text);
}

TEST(ColorRule, SettersWriteTheirFieldAlone) {
    // "odd" is no colour and "later" is an eighth field; both must survive until something sets
    // that very field.
    ColorRule rule = ColorRule::Parse(u"A|eq|x|odd|0x10|0|cell|later");
    rule.SetTest(RuleTest::kBetween);
    rule.SetRange(u"1", u"2");
    rule.SetTextColor(COLORREF{0x000080FF});
    // The text colour is written as #RRGGBB: 0x000080FF has red FF, green 80 and blue 00, giving
    // #FF8000. The background keeps its 0x10 spelling because it was not set.
    EXPECT_EQ(rule.Format(), u"A|between|1;2|#FF8000|0x10|0|cell|later");
    // CLR_DEFAULT and no value are both written as an empty field.
    rule.SetBackground(CLR_DEFAULT);
    rule.SetTextColor(std::nullopt);
    rule.SetBold(true);
    rule.SetScope(RuleScope::kRow);
    rule.SetColumn(u"B");
    EXPECT_EQ(rule.Format(), u"B|between|1;2|||1|row|later");
}

// Unlike a rule's colour getters, this returns CLR_DEFAULT as a value of its own. Numbers must fit
// 32 bits: 4294967295 is the largest taken, and 4294967296 gives none. The 0x prefix and hex
// digits may be in either case, but a sign, a leading blank or a bare "0x" gives no colour.
TEST(ReadColorText, TakesTheFormsTheHostProgramTakes) {
    const struct {
        const char* text;
        std::optional<COLORREF> color;
    } cases[] = {
        {"#FF8000", 0x000080FF}, {"#ff8000", 0x000080FF}, {"0x000080FF", 0x000080FF}, {"0XFF000000", CLR_DEFAULT},
        {"255", 255},            {"4294967295", 0xFFFFFFFF}, {"", std::nullopt},       {"#FF800", std::nullopt},
        {"#GG0000", std::nullopt}, {"0x", std::nullopt},   {"0x123456789", std::nullopt}, {"4294967296", std::nullopt},
        {"-1", std::nullopt},    {"red", std::nullopt},     {" 1", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadColorText(c.text), c.color) << c.text;
}

}  // namespace
