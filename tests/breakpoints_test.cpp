// Per-breakpoint font sizes through the module: loading, storing and the rule.
#include <gtest/gtest.h>

#include "support/module_under_test.h"

namespace {

// The `$ID$` stays in the expected text as a literal placeholder, and the line ends are CRLF, so
// the comparison is exact to the byte.
Text Rule(const char16_t* pixels) {
    return Text(u"#cv_$ID$\r\n{\r\n   font-size: ") + pixels + u"px;\r\n}\r\n";
}

// With no sizes stored, the rule comes from the object's own font size of 10, and 10 * 4 / 3
// rounds to 13. The other three arguments change nothing here.
TEST(Breakpoints, ANewObjectGivesTheDefaultRuleForAnyBreakpoint) {
    const auto object = ModuleUnderTest::Get().Create();
    EXPECT_EQ(object->GetBreakPointCSS(0, 0, -1, 0), Rule(u"13"));
    EXPECT_EQ(object->GetBreakPointCSS(7, 8, -1, 9), Rule(u"13"));
    EXPECT_EQ(object->GetBreakPointCSS(0, 0, 768, 0), Rule(u"13"));
}

TEST(Breakpoints, LoadingAnUnknownBreakpointKeepsTheSizeAndStoringFilesIt) {
    const auto object = ModuleUnderTest::Get().Create();
    // Loading first files the outgoing size under the old breakpoint, which is why "-1" appears in
    // the map although nothing was stored explicitly.
    object->LoadBreakpointData(768, 0);
    EXPECT_EQ(object->m_nBreakpoint, 768);
    EXPECT_EQ(object->m_nFontSize, 10);
    EXPECT_EQ(object->m_mapBreakpointData, (TextMap{{u"-1", u"10"}}));
    object->m_nFontSize = 12;
    object->StoreBreakpointData();
    EXPECT_EQ(object->m_mapBreakpointData, (TextMap{{u"-1", u"10"}, {u"768", u"12"}}));
}

TEST(Breakpoints, AStoredSizeIsLoadedAndGivesItsRule) {
    const auto object = ModuleUnderTest::Get().Create();
    object->m_mapBreakpointData[u"768"] = u"16";
    // The 99 must not show up in the result; the size comes from the map entry.
    object->LoadBreakpointData(768, 99);
    EXPECT_EQ(object->m_nFontSize, 16);
    EXPECT_EQ(object->GetBreakPointCSS(0, 0, 768, 0), Rule(u"21"));
    // The current breakpoint's size does not leak into another breakpoint's rule.
    EXPECT_EQ(object->GetBreakPointCSS(0, 0, -1, 0), Rule(u"13"));
}

struct StoredSize {
    const char* name;
    const char16_t* value;
    int loaded;              // m_nFontSize after LoadBreakpointData
    const char16_t* pixels;  // the rule while m_nFontSize is 10
};

class StoredSizes : public ::testing::TestWithParam<StoredSize> {};

// The rule is read before loading, because loading replaces the m_nFontSize of 10 that the rule
// falls back on.
TEST_P(StoredSizes, ReadLeadingBlanksSignAndDigitsOfTheFirstField) {
    const StoredSize& c = GetParam();
    const auto object = ModuleUnderTest::Get().Create();
    object->m_mapBreakpointData[u"480"] = c.value;
    EXPECT_EQ(object->GetBreakPointCSS(0, 0, 480, 0), Rule(c.pixels));
    object->LoadBreakpointData(480, 0);
    EXPECT_EQ(object->m_nFontSize, c.loaded);
}

// A size that reads as 0 falls back to 10 and gives 13. Ordinary sizes are scaled by 4/3: 14 gives
// 19, and 7 keeps a decimal as 9.3. A negative size and one clamped to the largest int do not
// follow that scale.
INSTANTIATE_TEST_SUITE_P(
    Values, StoredSizes,
    ::testing::Values(StoredSize{"Plain", u"16", 16, u"21"}, StoredSize{"Empty", u"", 0, u"13"},
                      StoredSize{"SecondField", u"7|bold", 7, u"9.3"}, StoredSize{"LeadingBlanks", u"  \t18", 18, u"24"},
                      StoredSize{"Sign", u"+12", 12, u"16"}, StoredSize{"Negative", u"-3", -3, u"8"},
                      StoredSize{"TrailingText", u"14pt", 14, u"19"}, StoredSize{"NoDigits", u"large", 0, u"13"},
                      StoredSize{"Zero", u"0", 0, u"13"}, StoredSize{"SignOnly", u"-", 0, u"13"},
                      StoredSize{"BlankThenSeparator", u" |16", 0, u"13"},
                      StoredSize{"Overflow", u"99999999999", 2147483647, u"12"}),
    [](const auto& info) { return info.param.name; });

// An empty entry and a missing one both fall back to 24, and 24 * 4 / 3 is 32.
TEST(Breakpoints, TheFallbackIsTheCurrentFontSize) {
    const auto object = ModuleUnderTest::Get().Create();
    object->m_mapBreakpointData[u"480"] = u"";
    object->m_nFontSize = 24;
    EXPECT_EQ(object->GetBreakPointCSS(0, 0, 480, 0), Rule(u"32"));
    EXPECT_EQ(object->GetBreakPointCSS(0, 0, 1024, 0), Rule(u"32"));
}

}  // namespace
