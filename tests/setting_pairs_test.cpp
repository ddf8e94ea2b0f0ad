// Key/value settings as the extension block holds them: the only forms storing writes.
#include "platform/setting_pairs.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/archive.h"

namespace {

// Checks which texts are accepted as stored whole numbers and flags, and how a list of key/value
// pairs is sorted into known and unknown ones. ErrorOf turns a refusal into its message, so that
// the whole text can be compared in one expression; it gives an empty string when nothing is
// thrown, and an exception other than ArchiveError passes through it and fails the test. The
// sorting tests share kKnown, whose order decides the index at which a key's values are found in
// the result.
std::string ErrorOf(void (*read)(const Text&), const Text& value) {
    try {
        read(value);
    } catch (const ArchiveError& error) {
        return error.what();
    }
    return "";
}

TEST(StoredNumbers, OnlyTheFormIntToStrWritesIsRead) {
    const struct {
        const char16_t* text;
        bool ok;
        int value;
    } cases[] = {
        {u"0", true, 0},          {u"7", true, 7},           {u"-7", true, -7},
        {u"2147483647", true, 2147483647},                   {u"-2147483648", true, -2147483647 - 1},
        {u"", false, 0},          {u"abc", false, 0},        {u"007", false, 0},
        {u"+1", false, 0},        {u" 1", false, 0},         {u"1 ", false, 0},
        {u"-0", false, 0},        {u"1.5", false, 0},        {u"0x10", false, 0},
        {u"2147483648", false, 0}, {u"-2147483649", false, 0}, {u"\u0661", false, 0},
    };
    for (const auto& c : cases) {
        const std::string shown = ToUtf8(c.text);
        if (c.ok) {
            EXPECT_EQ(ParseStoredInt("m_nLargeTables", c.text), c.value) << shown;
        } else {
            // The lambda captures nothing, so that it converts to the plain function pointer
            // ErrorOf takes.
            EXPECT_EQ(ErrorOf([](const Text& v) { ParseStoredInt("m_nLargeTables", v); }, c.text),
                      "m_nLargeTables holds '" + shown + "', not a whole number");
        }
    }
}

TEST(StoredNumbers, AFlagIsZeroOrOne) {
    EXPECT_EQ(ParseStoredFlag("m_bHeaderRow", u"0"), 0);
    EXPECT_EQ(ParseStoredFlag("m_bHeaderRow", u"1"), 1);
    // 2 and -1 are whole numbers, yet they get the flag's message and not the number's.
    for (const char16_t* text : {u"2", u"-1", u"01", u"true", u"", u" 1"}) {
        EXPECT_EQ(ErrorOf([](const Text& v) { ParseStoredFlag("m_bHeaderRow", v); }, text),
                  "m_bHeaderRow holds '" + ToUtf8(text) + "', not a flag (0 or 1)");
    }
}

// The second member marks a list key: m_arrD may come repeatedly, while a repeat of one of the
// other three is an error.
constexpr KnownSettingKey kKnown[] = {{"m_bA"}, {"m_nB"}, {"m_strC"}, {"m_arrD", true}};

// Keys this build does not know (a later build's list among them) stay as they came, so that
// storing writes them back unchanged.
TEST(SortSettingPairs, PlacesKnownKeysAndKeepsTheRestInOrderWithRepeats) {
    // M_NB differs from m_nB only in case and still counts as unknown, so known[1] stays empty.
    // The second m_arrLater pair with b is kept as well: unknown pairs are neither merged nor
    // grouped by key.
    const SortedSettingPairs sorted = SortSettingPairs({{u"m_x", u"1"}, {u"m_strC", u"c"}, {u"m_arrLater", u"b"},
                                                        {u"m_bA", u"1"}, {u"M_NB", u"u"}, {u"m_arrLater", u"a"},
                                                        {u"m_x", u"2"}, {u"m_arrLater", u"b"}, {u"", u""}},
                                                       kKnown);
    ASSERT_EQ(sorted.known.size(), 4u);
    EXPECT_EQ(sorted.known[0], TextList{u"1"});
    EXPECT_TRUE(sorted.known[1].empty());
    EXPECT_EQ(sorted.known[2], TextList{u"c"});
    EXPECT_TRUE(sorted.known[3].empty());
    EXPECT_EQ(sorted.unknown, (TextPairs{{u"m_x", u"1"}, {u"m_arrLater", u"b"}, {u"M_NB", u"u"}, {u"m_arrLater", u"a"},
                                         {u"m_x", u"2"}, {u"m_arrLater", u"b"}, {u"", u""}}));
}

TEST(SortSettingPairs, AListKeyGathersItsEntriesInOrder) {
    const SortedSettingPairs sorted = SortSettingPairs(
        {{u"m_arrD", u"2"}, {u"m_bA", u"0"}, {u"m_arrD", u"1"}, {u"m_arrD", u"2"}, {u"m_arrD", u""}}, kKnown);
    EXPECT_EQ(sorted.known[3], (TextList{u"2", u"1", u"2", u""}));
    EXPECT_EQ(sorted.known[0], TextList{u"0"});
    EXPECT_TRUE(sorted.unknown.empty());
}

TEST(SortSettingPairs, RefusesAKnownKeyTwice) {
    try {
        // Both m_nB pairs hold the same value and another key stands between them: neither makes
        // the repeat acceptable.
        SortSettingPairs({{u"m_nB", u"1"}, {u"m_x", u""}, {u"m_nB", u"1"}}, kKnown);
        FAIL() << "no error";
    } catch (const ArchiveError& error) {
        EXPECT_STREQ(error.what(), "m_nB comes twice");
    }
}

}  // namespace
