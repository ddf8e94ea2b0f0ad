/*
 * Runs a table of typed texts through DecodeCharacterReferences and compares each result with the
 * text a browser would show. Each row becomes its own named test, so a failure points at one rule
 * of the decoding.
 */
#include <gtest/gtest.h>

#include "output/character_references.h"

namespace {

struct ReferenceCase {
    const char* name;
    std::u16string_view typed;
    std::u16string_view decoded;
};

// Makes googletest print the row's name instead of the raw bytes of the struct.
void PrintTo(const ReferenceCase& c, std::ostream* os) { *os << c.name; }

// Number 150 is read as Windows-1252 and gives U+2013, while 0x81 has no character there and stays
// U+0081. In "&notit;" the longest known name is "not", so "it;" remains as text.
const ReferenceCase kReferenceCases[] = {
    {"PagingArrows", u"&laquo; Prev &lsaquo; &rsaquo; Next &raquo;", u"\u00ab Prev \u2039 \u203a Next \u00bb"},
    {"MarkupCharacters", u"&amp;&lt;&gt;&quot;&apos;", u"&<>\"'"},
    {"NoBreakSpace", u"1&nbsp;/&nbsp;2", u"1\u00a0/\u00a02"},
    {"LettersAndSymbols", u"Zur&uuml;ck &hellip; &larr; &rarr; &ndash;", u"Zur\u00fcck \u2026 \u2190 \u2192 \u2013"},
    {"Decimal", u"&#171; &#8250;", u"\u00ab \u203a"},
    {"Hexadecimal", u"&#xAB;&#Xab;&#x1F600;", u"\u00ab\u00ab\U0001F600"},
    {"NumericWithoutSemicolon", u"&#171Prev", u"\u00abPrev"},
    {"WindowsRangeAsBrowsersRead", u"&#150; &#128; &#x81;", u"\u2013 \u20ac \u0081"},
    {"UnusableNumbersBecomeReplacement", u"&#0;&#xD800;&#x110000;&#99999999999;", u"\ufffd\ufffd\ufffd\ufffd"},
    {"LatinNameWithoutSemicolon", u"&laquo Prev &ampx", u"\u00ab Prev &x"},
    {"LongestNameThatFits", u"&notin; &notit; &noti", u"\u2209 \u00acit; \u00aci"},
    {"LaterNamesNeedTheirSemicolon", u"&apos &hellip &rsaquo", u"&apos &hellip &rsaquo"},
    {"UnknownOrNoReferenceStays", u"Tom & Jerry &bogus; &; &#; &#x; &#xZ; &",
     u"Tom & Jerry &bogus; &; &#; &#x; &#xZ; &"},
    {"NamesAreCaseSensitive", u"&Laquo; &RAQUO; &Uuml;", u"&Laquo; &RAQUO; \u00dc"},
    {"DecodedOnce", u"&amp;laquo;", u"&laquo;"},
    {"Empty", u"", u""},
};

class CharacterReferencesTest : public testing::TestWithParam<ReferenceCase> {};

TEST_P(CharacterReferencesTest, DecodesAsBrowsersDoInText) {
    EXPECT_EQ(DecodeCharacterReferences(GetParam().typed), Text(GetParam().decoded));
}

// The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, CharacterReferencesTest, testing::ValuesIn(kReferenceCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
