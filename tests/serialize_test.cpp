// The stored sequence through the module's Serialize, with the host's archives.
#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/int_text.h"
#include "core/stored_values.h"
#include "platform/archive_codec.h"
#include "support/default_table.h"
#include "support/module_under_test.h"

namespace {

using Object = ModuleUnderTest::Object;

Object NewObject() { return ModuleUnderTest::Get().Create(); }

// Serialize works in both directions and takes the direction from the archive it is given, so
// Store and Load make the same call with different archives.
Bytes Store(CCorvaneExtension& object) {
    Bytes bytes;
    StoringArchive archive(bytes);
    object.Serialize(archive);
    return bytes;
}

// The check for unread bytes makes each use of Load also a test that reader and writer agree on
// the length. Tests that expect an error or bytes left over build their own LoadingArchive
// instead.
void Load(CCorvaneExtension& object, const Bytes& bytes) {
    LoadingArchive archive(bytes);
    object.Serialize(archive);
    EXPECT_EQ(archive.Remaining(), 0u) << "loading left bytes unread";
}

// Offset of the stored map (#80): after everything before it in a default stream.
constexpr std::size_t kMapOffsetInDefault = 1138;

// The expected bytes come from the test support and not from Serialize, so a mistake made alike in
// storing and loading still shows. The last check ties kMapOffsetInDefault to the real layout: the
// map starts with its count, here 1 in two bytes, low byte first.
TEST(Serialize, ANewObjectStoresExactlyTheDefaultSequence) {
    const Object object = NewObject();
    const Bytes expected = DefaultTableBytes();
    EXPECT_EQ(Store(*object), expected);
    EXPECT_EQ(expected.size(), 1290u);
    EXPECT_EQ(Bytes(expected.begin() + kMapOffsetInDefault, expected.begin() + kMapOffsetInDefault + 2),
              (Bytes{0x01, 0x00}));
}

// Comparing two stored forms covers every stored value at once, but a member that is neither
// written nor read would pass unnoticed. The single expectations after it catch that for the
// members they name.
TEST(Serialize, StoreLoadStoreGivesTheSameBytes) {
    const Object source = NewObject();
    source->m_nPageLength = 25;
    source->m_strLangSearch = u"Suche: \u00e4\u00f6\u00fc";
    source->m_clrLine = kNoLine;
    source->m_arrColumns = {u"Order|num|true|true|true|1", u"Customer|string|false|true|true|"};
    source->m_mapBreakpointData[u"768"] = u"16";
    source->m_strExtraOptions = u"scrollX: true";
    source->m_nDisplayMode = 7;
    // The reserved members get values as well, since they have to survive a load and a store even
    // where nothing else uses them.
    source->m_nReserved1 = -1;
    source->m_nReserved2 = 22;
    source->m_nReserved3 = 33;
    source->m_nReserved4 = 44;
    source->m_nReserved5 = 55;
    source->m_strReserved = u"kept";
    const Bytes first = Store(*source);

    const Object copy = NewObject();
    Load(*copy, first);
    EXPECT_EQ(Store(*copy), first);
    EXPECT_EQ(copy->m_strExtraOptions, u"scrollX: true");
    EXPECT_EQ(copy->m_nDisplayMode, 7);
    EXPECT_EQ(copy->m_nReserved1, -1);
    EXPECT_EQ(copy->m_nReserved5, 55);
    EXPECT_EQ(copy->m_strReserved, u"kept");
    EXPECT_EQ(copy->m_clrLine, kNoLine);
    EXPECT_EQ(copy->m_arrColumns, source->m_arrColumns);
    // The "-1" entry is the one a new object starts with; only "768" was added by this test.
    EXPECT_EQ(copy->m_mapBreakpointData, (TextMap{{u"-1", u"10"}, {u"768", u"16"}}));
}

// The current breakpoint, the position and the publish folders are not part of the stream. Loading
// must leave them alone, or reading a table would undo what the host has set.
TEST(Serialize, LoadingKeepsTheHostsValuesAndTheCurrentBreakpoint) {
    const Object object = NewObject();
    object->LoadBreakpointData(768, 0);
    Rect position{5, 6, 7, 8};
    object->Move(&position);
    TextList folders{u"js|scripts"};
    object->m_arrPublishFolders = folders;
    Load(*object, DefaultTableBytes());
    EXPECT_EQ(object->m_nBreakpoint, 768);
    // Rect lists left, top, right, bottom, so the third number of the position is the right edge.
    EXPECT_EQ(object->m_rcPosition.right, 7);
    EXPECT_EQ(object->m_arrPublishFolders, folders);
}

TEST(Serialize, AnyVersionIsReadWithTheSameLayout) {
    // From 101 up an extension block follows; here an empty one.
    for (const std::int32_t version : {100, 0, 99, -1, 101, 102, INT32_MAX}) {
        // Below 101 only the version number of the default stream changes. From 101 up Serialize
        // also reads a block, so the stream has to carry one, if only with a count of zero.
        Bytes stored = version >= 101 ? ExtendedTableBytes({}, version) : WithVersion(DefaultTableBytes(), version);
        // Bytes 0 to 3 hold the version and 4 to 7 m_nID, low byte first, so setting byte 4 to 9
        // makes the ID 9.
        stored[4] = 9;  // m_nID
        const Object object = NewObject();
        Load(*object, stored);
        EXPECT_EQ(object->m_nID, 9) << version;
        // This is the last of the hundred values. If it is right, no value before it was read with
        // the wrong length.
        EXPECT_EQ(object->m_clrControlCollapsed, 0x0031B131u) << version;
        EXPECT_EQ(Store(*object)[0], 100) << "stored again as 100";
    }
}

// A spreadsheet table needs nothing a build before that source lacks: the stored form is
// the one every table has, with only the number 5 where a CSV (local) table holds 0. An
// older build loads it as a table of a source it does not know, and publishes that
// without rows (MarkupTest.SourcesWithoutLocalRowsLeaveTheBodyEmpty).
TEST(Serialize, ASpreadsheetTableIsStoredAsATableOfAnyOtherSource) {
    Bytes stored[2];
    for (const int source : {kCsvLocal, kSpreadsheetLocal}) {
        const Object object = NewObject();
        object->m_nDataSource = source;
        object->m_strFileName = u"/data/book.xlsx";
        object->m_strDbTable = u"Sheet2";
        // The comparison gives the index: 0 for the CSV table, 1 for the spreadsheet table.
        stored[source == kSpreadsheetLocal] = Store(*object);
    }
    // Has to hold before the loop, which uses the length of the first stream to index both.
    ASSERT_EQ(stored[0].size(), stored[1].size());
    EXPECT_EQ(stored[1][0], 100) << "the version every build reads";
    std::vector<std::size_t> differing;
    for (std::size_t i = 0; i < stored[0].size(); ++i)
        if (stored[0][i] != stored[1][i]) differing.push_back(i);
    // An assertion and not an expectation, because the next lines read the first element.
    ASSERT_EQ(differing.size(), 1u);
    EXPECT_EQ(stored[0][differing[0]], 0);
    EXPECT_EQ(stored[1][differing[0]], 5);
}

// A default stream with the column list (#4) and the map (#80) replaced.
Bytes WithListAndMap(const TextList& columns, const TextMap& map) {
    // The map is assigned, not added to, so the stream holds exactly the given entries and lacks
    // the default "-1" unless the caller passes it.
    Bytes stored;
    StoringArchive archive(stored);
    const Object object = NewObject();
    object->m_arrColumns = columns;
    object->m_mapBreakpointData = map;
    object->Serialize(archive);
    return stored;
}

TEST(Serialize, AStoredColumnListReplacesTheDefaultColumns) {
    // The empty list is the telling case: a loader that added to the columns, or skipped a count
    // of zero, would leave the default ones in place.
    for (const TextList& columns : {TextList{}, TextList{u"Only|auto|true|true|true"}}) {
        const Object object = NewObject();
        Load(*object, WithListAndMap(columns, {{u"-1", u"10"}}));
        EXPECT_EQ(object->m_arrColumns, columns);
    }
}

// Unlike the column list, the map is not emptied before loading. The first load keeps "-1" from
// the new object beside the two stored entries; the second has the same key, and there the stored
// value wins.
TEST(Serialize, StoredMapEntriesJoinTheEntriesTheObjectHas) {
    const Object object = NewObject();
    Load(*object, WithListAndMap({}, {{u"768", u"16"}, {u"480", u"8"}}));
    EXPECT_EQ(object->m_mapBreakpointData, (TextMap{{u"-1", u"10"}, {u"480", u"8"}, {u"768", u"16"}}));
    Load(*object, WithListAndMap({}, {{u"-1", u"12"}}));
    EXPECT_EQ(object->m_mapBreakpointData[u"-1"], u"12");
}

// Cuts the stream at every possible length, from nothing to one byte short, so each value is met
// both missing and cut in the middle. The full length is left out because it loads without an
// error.
TEST(Serialize, EveryTruncatedPrefixRaisesTheArchiveError) {
    const Bytes stored = DefaultTableBytes();
    for (std::size_t length = 0; length < stored.size(); ++length) {
        const Bytes prefix(stored.begin(), stored.begin() + length);
        const Object object = NewObject();
        LoadingArchive archive(prefix);
        EXPECT_THROW(object->Serialize(archive), ArchiveError) << "prefix of " << length << " bytes";
    }
}

TEST(Serialize, ATruncatedStreamSaysWhereItEnded) {
    const Bytes stored = DefaultTableBytes();
    // Ten bytes are the version, m_nID and half of m_nDataSource, which starts at offset 8.
    Bytes prefix(stored.begin(), stored.begin() + 10);
    prefix[4] = 9;  // m_nID, which a new object holds as 0
    const Object object = NewObject();
    LoadingArchive archive(prefix);
    try {
        object->Serialize(archive);
        FAIL() << "no error";
    } catch (const ArchiveError& error) {
        EXPECT_STREQ(error.what(), "int at offset 8: needs 4 bytes, 2 left");
    }
    // Values read before the error keep their new values; the one cut short keeps its old one.
    EXPECT_EQ(object->m_nID, 9);
    // A new object holds kMySql here. The two bytes that were left must not be mixed into it.
    EXPECT_EQ(object->m_nDataSource, kMySql);
}

// One way to spoil a default stream. The bytes replace existing ones and do not shift the rest, so
// offset plus length has to stay within the stream.
struct Damage {
    const char* name;
    std::size_t offset;
    Bytes bytes;  // written over the default stream at offset
};

class DamagedStream : public ::testing::TestWithParam<Damage> {};

// The damaged counts claim more than the stream holds. They have to be checked against the bytes
// left, which also keeps a huge count from asking for the memory it claims.
TEST_P(DamagedStream, RaisesTheArchiveErrorWithoutCrashing) {
    Bytes stored = DefaultTableBytes();
    const Damage& d = GetParam();
    std::copy(d.bytes.begin(), d.bytes.end(), stored.begin() + d.offset);
    const Object object = NewObject();
    LoadingArchive archive(stored);
    EXPECT_THROW(object->Serialize(archive), ArchiveError);
}

// #3 m_strFileName starts at 12, #4 the column list at 16.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedStream,
    ::testing::Values(Damage{"TextLengthBeyondEnd", 12, {0xFF, 0xFE, 0xFF, 0xFF, 0x00, 0xF0}},
                      Damage{"DwordTextLength", 12, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
                      Damage{"HugeColumnCount", 16, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
                      Damage{"ColumnCountBeyondEnd", 16, {0xFE, 0xFF}},
                      Damage{"HugeMapCount", kMapOffsetInDefault, {0xFF, 0xFF, 0x00, 0x00, 0x00, 0x10}}),
    [](const auto& info) { return info.param.name; });

// ---- The extension block ----

struct ExtensionCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table below cannot capture anything.
    void (*set)(CCorvaneExtension&);
    Text key;
    Text value;  // as the block holds it
};

// Each case changes one setting away from its default. An empty filter text counts as a change,
// because the default is "Search" and leaving the key out would bring that back. The text with "="
// and "|" shows that key and value are kept as separate texts, so no character in them needs
// escaping.
const ExtensionCase kExtensionCases[] = {
    {"HeaderRow", [](CCorvaneExtension& t) { t.m_bHeaderRow = 1; }, u"m_bHeaderRow", u"1"},
    {"QuotedFields", [](CCorvaneExtension& t) { t.m_bQuotedFields = 1; }, u"m_bQuotedFields", u"1"},
    {"AlwaysRows", [](CCorvaneExtension& t) { t.m_nLargeTables = kLargeTablesAlwaysRows; }, u"m_nLargeTables", u"1"},
    {"AlwaysData", [](CCorvaneExtension& t) { t.m_nLargeTables = kLargeTablesAlwaysData; }, u"m_nLargeTables", u"2"},
    // Not range-checked, like every other int.
    {"NegativeInt", [](CCorvaneExtension& t) { t.m_nLargeTables = INT32_MIN; }, u"m_nLargeTables", u"-2147483648"},
    {"ColumnFilters", [](CCorvaneExtension& t) { t.m_bColumnFilters = 1; }, u"m_bColumnFilters", u"1"},
    {"FilterText", [](CCorvaneExtension& t) { t.m_strLangColumnFilter = u"Suche \u00e4 = |"; },
     u"m_strLangColumnFilter", u"Suche \u00e4 = |"},
    {"EmptyFilterText", [](CCorvaneExtension& t) { t.m_strLangColumnFilter = u""; }, u"m_strLangColumnFilter", u""},
};

class ExtensionSetting : public ::testing::TestWithParam<ExtensionCase> {};

// A single changed setting is enough to turn the stream into version 101, and its block names that
// setting alone. The settings still at their defaults are left out.
TEST_P(ExtensionSetting, AloneGivesVersion101WithJustItsKeyAndLoadsBack) {
    const ExtensionCase& c = GetParam();
    const Object source = NewObject();
    c.set(*source);
    const Bytes stored = Store(*source);
    EXPECT_EQ(stored, ExtendedTableBytes({{c.key, c.value}}));

    const Object copy = NewObject();
    Load(*copy, stored);
    // A misspelt key in the loader would still give the same bytes on storing, since unknown pairs
    // are written back. Only this check tells the two apart.
    EXPECT_TRUE(copy->m_unknownSettings.empty()) << "read as a key this build does not know";
    EXPECT_EQ(Store(*copy), stored);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExtensionSetting, ::testing::ValuesIn(kExtensionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The members are set in the reverse of the expected order, so the order in the stream can only
// come from Serialize itself.
TEST(ExtensionBlock, KnownSettingsComeInTheirOrderThenTheUnknownOnes) {
    const Object object = NewObject();
    object->m_unknownSettings = {{u"m_nLater", u"x"}};
    object->m_strLangColumnFilter = u"Filter";
    object->m_bColumnFilters = 1;
    object->m_nLargeTables = 2;
    object->m_bQuotedFields = 1;
    object->m_bHeaderRow = 1;
    EXPECT_EQ(Store(*object), ExtendedTableBytes({{u"m_bHeaderRow", u"1"},
                                                  {u"m_bQuotedFields", u"1"},
                                                  {u"m_nLargeTables", u"2"},
                                                  {u"m_bColumnFilters", u"1"},
                                                  {u"m_strLangColumnFilter", u"Filter"},
                                                  {u"m_nLater", u"x"}}));
}

TEST(ExtensionBlock, UnknownKeysAreKeptInReadOrderAndStoredBackAfterTheKnownOnes) {
    // The same unknown key comes twice and one of its values is no number. Both pairs have to be
    // kept, because this build cannot judge what a key it does not know may hold.
    const TextPairs unknown{{u"m_nLater", u"3"}, {u"m_strLater", u""}, {u"m_nLater", u"not a number"}};
    const Object object = NewObject();
    // The known setting sits between unknown ones here. Storing moves it to the front, while the
    // unknown ones keep their order among themselves.
    Load(*object, ExtendedTableBytes({unknown[0], {u"m_nLargeTables", u"1"}, unknown[1], unknown[2]}));
    EXPECT_EQ(object->m_nLargeTables, kLargeTablesAlwaysRows);
    EXPECT_EQ(object->m_unknownSettings, unknown);
    EXPECT_EQ(Store(*object), ExtendedTableBytes({{u"m_nLargeTables", u"1"}, unknown[0], unknown[1], unknown[2]}));

    // Unknown keys alone keep the block, and a newer version is stored as ours.
    const Object newer = NewObject();
    // The block is read the same way from version 102, and the second argument is left out below
    // because storing writes 101 again.
    Load(*newer, ExtendedTableBytes(unknown, 102));
    EXPECT_EQ(Store(*newer), ExtendedTableBytes(unknown));
}

// What counts is the values, not that a block was there: settings listed with their defaults are
// dropped on storing, and with nothing left to write the version goes back to 100.
TEST(ExtensionBlock, ABlockOfDefaultsIsStoredAsVersion100) {
    const TextPairs defaults{{u"m_strLangColumnFilter", u"Search"}, {u"m_bHeaderRow", u"0"}};
    for (const TextPairs& block : {TextPairs{}, defaults}) {
        const Object object = NewObject();
        Load(*object, ExtendedTableBytes(block));
        EXPECT_EQ(Store(*object), DefaultTableBytes()) << block.size() << " entries";
    }
}

// The version alone decides whether a block is read. Bytes after the hundred values of an older
// stream stay unread, even when they would form a valid block.
TEST(ExtensionBlock, BelowVersion101NoBlockIsRead) {
    Bytes block;
    PutTextPairs(block, {{u"m_bHeaderRow", u"1"}});
    for (const std::int32_t version : {100, -1}) {
        Bytes stored = WithVersion(DefaultTableBytes(), version);
        stored.insert(stored.end(), block.begin(), block.end());
        const Object object = NewObject();
        // Load would fail here, as it expects the stream to be used up.
        LoadingArchive archive(stored);
        object->Serialize(archive);
        EXPECT_EQ(archive.Remaining(), block.size()) << version;
        EXPECT_EQ(object->m_bHeaderRow, 0) << version;
    }
}

// Defaults are not stored, so a missing key means the default and not "leave as it is". Without
// the reset, loading into a used object would mix the settings of two tables.
TEST(ExtensionBlock, LoadingSetsEverySettingTheStreamLeavesOutToItsDefault) {
    const Object object = NewObject();
    object->m_bHeaderRow = 1;
    object->m_nLargeTables = 2;
    object->m_strLangColumnFilter = u"Filter";
    object->m_unknownSettings = {{u"m_nLater", u"1"}};
    Load(*object, ExtendedTableBytes({{u"m_nLargeTables", u"1"}}));
    EXPECT_EQ(object->m_bHeaderRow, 0);
    EXPECT_EQ(object->m_nLargeTables, 1);
    EXPECT_EQ(object->m_strLangColumnFilter, u"Search");
    EXPECT_TRUE(object->m_unknownSettings.empty());
    // A version 100 stream has no block at all, yet it has to reset the settings too. The stored
    // bytes would otherwise show version 101 with m_bQuotedFields.
    object->m_bQuotedFields = 1;
    Load(*object, DefaultTableBytes());
    EXPECT_EQ(Store(*object), DefaultTableBytes());
}

TEST(ExtensionBlock, EveryTruncatedPrefixOfASmallBlockRaisesTheArchiveError) {
    const Bytes stored = ExtendedTableBytes({{u"m_bHeaderRow", u"1"}, {u"m_nLater", u"x"}});
    // Starts where the hundred values end, so the first prefix lacks even the pair count. The
    // shorter ones are covered by the test of the default stream.
    for (std::size_t length = DefaultTableBytes().size(); length < stored.size(); ++length) {
        const Bytes prefix(stored.begin(), stored.begin() + length);
        const Object object = NewObject();
        LoadingArchive archive(prefix);
        EXPECT_THROW(object->Serialize(archive), ArchiveError) << "prefix of " << length << " bytes";
    }
}

// The message is compared in full, so changing the wording of an error means changing the cases
// too.
struct DamagedBlock {
    const char* name;
    Bytes block;  // after the hundred values of a version 101 stream
    std::string message;
};

Bytes Pairs(const TextPairs& pairs) {
    Bytes bytes;
    PutTextPairs(bytes, pairs);
    return bytes;
}

class DamagedExtensionBlock : public ::testing::TestWithParam<DamagedBlock> {};

TEST_P(DamagedExtensionBlock, RaisesTheArchiveErrorNamingTheFault) {
    // The version has to be 101, or the block would be left unread and no error raised.
    Bytes stored = WithVersion(DefaultTableBytes(), 101);
    stored.insert(stored.end(), GetParam().block.begin(), GetParam().block.end());
    const Object object = NewObject();
    LoadingArchive archive(stored);
    try {
        object->Serialize(archive);
        FAIL() << "no error";
    } catch (const ArchiveError& error) {
        // One side is a std::string, so the texts are compared and not their addresses.
        EXPECT_EQ(error.what(), GetParam().message);
    }
}

// Offset 1290 is the size of the default stream, where the block begins. The int "02" is refused
// because storing 2 would write "2", so loading accepts only the form that storing gives. Flags
// are held to 0 and 1 although ints have no range check. A known key may come once, while repeated
// unknown keys are kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedExtensionBlock,
    ::testing::Values(
        DamagedBlock{"NoBlock", {}, "text pair count at offset 1290: needs 2 bytes, 0 left"},
        DamagedBlock{"HugeCount", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},
                     "text pair count at offset 1290: 2147483647 entries cannot fit in the 0 bytes left"},
        DamagedBlock{"IntNotANumber", Pairs({{u"m_nLargeTables", u"abc"}}),
                     "m_nLargeTables holds 'abc', not a whole number"},
        DamagedBlock{"IntNotAsStored", Pairs({{u"m_nLargeTables", u"02"}}),
                     "m_nLargeTables holds '02', not a whole number"},
        DamagedBlock{"FlagTwo", Pairs({{u"m_bColumnFilters", u"2"}}),
                     "m_bColumnFilters holds '2', not a flag (0 or 1)"},
        DamagedBlock{"KnownKeyTwice", Pairs({{u"m_bQuotedFields", u"1"}, {u"m_bQuotedFields", u"1"}}),
                     "m_bQuotedFields comes twice"}),
    [](const auto& info) { return info.param.name; });

// The stored order written out member by member, apart from the module's own table, so
// that two neighbours swapped there show up even where their defaults are equal.
using Ext = CCorvaneExtension;
using StoredMember = std::variant<int Ext::*, COLORREF Ext::*, Text Ext::*, TextList Ext::*, TextMap Ext::*>;
// A new member does not belong here: the hundred values are fixed, and further settings go into
// the extension block by key. The index counts from 0 and the failure messages from 1, so
// m_arrColumns at index 3 is reported as #4.
const StoredMember kStoredOrder[] = {
    &Ext::m_nID, &Ext::m_nDataSource, &Ext::m_strFileName, &Ext::m_arrColumns, &Ext::m_strSeparator,
    &Ext::m_strMySqlDatabase, &Ext::m_strMySqlPassword, &Ext::m_strMySqlServer, &Ext::m_strMySqlTable,
    &Ext::m_strMySqlUser, &Ext::m_strUrl, &Ext::m_nFontSize, &Ext::m_strFontName, &Ext::m_clrSelected,
    &Ext::m_clrSorted, &Ext::m_nSortedAlpha, &Ext::m_clrBorder, &Ext::m_clrBackground, &Ext::m_clrStripedRow,
    &Ext::m_clrText, &Ext::m_clrHoverRow, &Ext::m_nFontStyle, &Ext::m_strAssetFileName, &Ext::m_nReserved1,
    &Ext::m_nReserved2, &Ext::m_nReserved3, &Ext::m_nHeaderFontStyle, &Ext::m_nPageLength, &Ext::m_nPagingType,
    &Ext::m_bShowInfo, &Ext::m_bLengthChange, &Ext::m_bSearching, &Ext::m_bStateSave, &Ext::m_bOrdering,
    &Ext::m_bSelectableRows, &Ext::m_bNoWrap, &Ext::m_nPaddingBottom, &Ext::m_nPaddingLeft,
    &Ext::m_nPaddingRight, &Ext::m_nPaddingTop, &Ext::m_strDbTable, &Ext::m_strMySqlFields,
    &Ext::m_strMySqlFilter, &Ext::m_nLineEnding, &Ext::m_nDisplayMode, &Ext::m_nButtonSpacing,
    &Ext::m_bDetectUrls, &Ext::m_strUrlTarget, &Ext::m_strReserved, &Ext::m_nReserved4, &Ext::m_nReserved5,
    &Ext::m_strLangPrevious, &Ext::m_strLangNext, &Ext::m_strLangFirst, &Ext::m_strLangLast,
    &Ext::m_strLangEmptyTable, &Ext::m_strLangInfo, &Ext::m_strLangInfoEmpty, &Ext::m_strLangInfoFiltered,
    &Ext::m_strLangLengthMenu, &Ext::m_strLangLoadingRecords, &Ext::m_strLangSearch,
    &Ext::m_strLangZeroRecords, &Ext::m_strLangProcessing, &Ext::m_strLangSortAscending,
    &Ext::m_strLangSortDescending, &Ext::m_strLangThousands, &Ext::m_strLangDecimal, &Ext::m_bCellBorders,
    &Ext::m_bHover, &Ext::m_bRowBorders, &Ext::m_bOrderColumn, &Ext::m_bStripe, &Ext::m_clrPagingBorder,
    &Ext::m_clrPagingBackground, &Ext::m_clrPagingText, &Ext::m_clrInfoText, &Ext::m_clrLine,
    &Ext::m_clrHeaderText, &Ext::m_mapBreakpointData, &Ext::m_strExtraOptions, &Ext::m_strCustomSql,
    &Ext::m_bButtonColVis, &Ext::m_bButtonPrint, &Ext::m_bButtonCopy, &Ext::m_bButtonExcel, &Ext::m_bButtonPdf,
    &Ext::m_bButtonCsv, &Ext::m_strButtonColVis, &Ext::m_strButtonPrint, &Ext::m_strButtonCopy,
    &Ext::m_strButtonExcel, &Ext::m_strButtonPdf, &Ext::m_strButtonCsv, &Ext::m_clrButtonText,
    &Ext::m_clrButtonBackground, &Ext::m_clrButtonHover, &Ext::m_nButtonRadius, &Ext::m_clrControlExpanded,
    &Ext::m_clrControlCollapsed,
};

// The position is part of the text, so a value found in the wrong place tells where it came from.
Text Numbered(std::size_t position) { return u"value " + IntToStr(int(position)); }

TEST(Serialize, EveryValueHasItsOwnPlaceInTheStoredOrder) {
    ASSERT_EQ(std::size(kStoredOrder), 100u);
    const Object object = NewObject();
    // Gives each member a value of its own: index 0 gets 1000 and index 99 gets 1099, while texts,
    // lists and maps carry their number as text. Flags get such numbers as well, which works
    // because ints are stored without a range check.
    for (std::size_t k = 0; k < std::size(kStoredOrder); ++k) {
        std::visit(
            [&](auto member) {
                using Value = std::remove_reference_t<decltype((*object).*member)>;
                // The choice has to be made at compile time, since the lambda is built once for
                // each member type and the assignment for a list would not compile for an int.
                if constexpr (std::is_same_v<Value, TextList>) (*object).*member = {Numbered(k)};
                else if constexpr (std::is_same_v<Value, TextMap>) (*object).*member = {{u"1", Numbered(k)}};
                else if constexpr (std::is_same_v<Value, Text>) (*object).*member = Numbered(k);
                else (*object).*member = Value(1000 + int(k));
            },
            kStoredOrder[k]);
    }
    const Bytes bytes = Store(*object);
    ByteReader in(bytes);
    // The extension settings still hold their defaults, so the version is 100 and no block
    // follows.
    EXPECT_EQ(GetInt32(in), 100);
    // Reads the bytes back with the plain readers and not with Serialize, which would hide two
    // swapped members by swapping them back.
    for (std::size_t k = 0; k < std::size(kStoredOrder); ++k) {
        std::visit(
            [&](auto member) {
                using Value = std::remove_reference_t<decltype((*object).*member)>;
                if constexpr (std::is_same_v<Value, TextList>) {
                    EXPECT_EQ(GetTextList(in), TextList{Numbered(k)}) << "#" << k + 1;
                } else if constexpr (std::is_same_v<Value, TextMap>) {
                    // A new map for each read, so that only entries from the stream can be in it.
                    TextMap map;
                    GetTextMap(in, map);
                    EXPECT_EQ(map, (TextMap{{u"1", Numbered(k)}})) << "#" << k + 1;
                } else if constexpr (std::is_same_v<Value, Text>) {
                    EXPECT_EQ(ToUtf8(GetText(in)), ToUtf8(Numbered(k))) << "#" << k + 1;
                } else {
                    // Colours are read here as well: they take four bytes like an int, and the
                    // numbers used fit both types.
                    EXPECT_EQ(GetInt32(in), 1000 + int(k)) << "#" << k + 1;
                }
            },
            kStoredOrder[k]);
    }
    // Nothing may follow the hundredth value, so a member stored in addition to the list above is
    // noticed too.
    EXPECT_EQ(in.Remaining(), 0u);
}

}  // namespace
