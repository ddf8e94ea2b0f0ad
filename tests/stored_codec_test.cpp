// The stored codec over the whole table of settings, against the module's own Serialize
// and the documented byte sequence.
#include "core/stored_codec.h"

#include <gtest/gtest.h>

#include <string>

#include "support/default_table.h"
#include "support/distinct_settings.h"
#include "support/module_under_test.h"

namespace {

Bytes Store(CCorvaneExtension& object) {
    Bytes bytes;
    StoringArchive archive(bytes);
    object.Serialize(archive);
    return bytes;
}

TEST(StoredCodec, SetDefaultsGivesWhatANewObjectHoldsAndStores) {
    TableSettings settings;
    SetDefaults(settings);
    const auto object = ModuleUnderTest::Get().Create();
    EXPECT_EQ(settings, static_cast<const TableSettings&>(*object));
    EXPECT_EQ(EncodeStoredTable(settings), DefaultTableBytes());

    // Over settings that hold columns already, and at another breakpoint.
    TableSettings other;
    other.m_arrColumns = {u"Mine"};
    SetDefaults(other, 768);
    EXPECT_EQ(other.m_arrColumns.front(), u"Mine");
    EXPECT_EQ(other.m_arrColumns.size(), 4u);
    EXPECT_EQ(other.m_mapBreakpointData, (TextMap{{u"768", u"10"}}));
}

// The sheet and the host copy the settings in and out of an object with one assignment;
// whatever they hold, the module and the codec store the same bytes, and they load back.
TEST(StoredCodec, TheModuleAndTheCodecStoreAndLoadTheSameBytes) {
    const TableSettings settings = DistinctSettings();
    const auto object = ModuleUnderTest::Get().Create();
    static_cast<TableSettings&>(*object) = settings;
    const Bytes stored = Store(*object);
    EXPECT_EQ(stored, EncodeStoredTable(settings));

    const StoredTable decoded = DecodeStoredTable(stored);
    EXPECT_EQ(decoded.version, kExtendedVersion);
    EXPECT_TRUE(decoded.settings == settings);

    const auto loaded = ModuleUnderTest::Get().Create();
    LoadingArchive archive(stored);
    loaded->Serialize(archive);
    const TableSettings copiedOut = *loaded;
    EXPECT_TRUE(copiedOut == settings);
}

// Each setting away from its default on its own: a value of the sequence keeps version
// 100, one of the block gives version 101 with just its key; both load back.
TEST(StoredCodec, EachSettingAloneIsStoredInItsPlaceAndLoadsBack) {
    TableSettings defaults;
    SetDefaults(defaults);
    for (std::size_t k = 0; k < std::size(kStoredFields); ++k) {
        const StoredField& field = kStoredFields[k];
        TableSettings settings = defaults;
        SetDistinctValue(settings, k);
        const Bytes stored = EncodeStoredTable(settings);
        if (field.place == StoredPlace::kBlock) {
            const Text key(field.name.begin(), field.name.end());
            const TextPairs pairs = VisitSetting(settings, field,
                                                 Overload{
                                                     [&](int number) { return TextPairs{{key, IntToStr(number)}}; },
                                                     [&](COLORREF color) {
                                                         return TextPairs{{key, IntToStr(std::int32_t(color))}};
                                                     },
                                                     [&](const Text& text) { return TextPairs{{key, text}}; },
                                                     [&](const TextList& list) {
                                                         TextPairs entries;
                                                         for (const Text& entry : list) entries.emplace_back(key, entry);
                                                         return entries;
                                                     },
                                                     [](const TextMap&) { return TextPairs{{u"not", u"a block kind"}}; },
                                                 });
            EXPECT_EQ(stored, ExtendedTableBytes(pairs)) << field.name;
        } else {
            ByteReader in(stored);
            EXPECT_EQ(GetInt32(in), kStoredVersion) << field.name;
            EXPECT_NE(stored, DefaultTableBytes()) << field.name;
        }
        EXPECT_TRUE(DecodeStoredTable(stored).settings == settings) << field.name;
    }
}

// A list in the block is one pair an entry, in order; an empty list writes nothing, so a table
// without colour rules is stored as before; a block without the list empties it.
TEST(StoredCodec, AListOfTheBlockIsOnePairAnEntryInOrder) {
    TableSettings settings;
    SetDefaults(settings);
    EXPECT_EQ(EncodeStoredTable(settings), DefaultTableBytes());
    settings.m_arrColorRules = {u"B|eq|x|||1|cell", u"A|lt|0|#FF0000||0|row", u"B|eq|x|||1|cell"};
    settings.m_bHeaderRow = 1;
    const Bytes stored = EncodeStoredTable(settings);
    EXPECT_EQ(stored, ExtendedTableBytes({{u"m_bHeaderRow", u"1"},
                                          {u"m_arrColorRules", u"B|eq|x|||1|cell"},
                                          {u"m_arrColorRules", u"A|lt|0|#FF0000||0|row"},
                                          {u"m_arrColorRules", u"B|eq|x|||1|cell"}}));
    EXPECT_EQ(DecodeStoredTable(stored).settings.m_arrColorRules, settings.m_arrColorRules);

    TableSettings over = settings;
    over.m_arrColorRules = {u"old|eq|x|||1|cell"};
    over.m_nGroupColumn = 2;
    const Bytes plain = DefaultTableBytes();
    LoadingArchive archive(plain);
    LoadSettings(archive, over);
    EXPECT_TRUE(over.m_arrColorRules.empty());
    EXPECT_EQ(over.m_nGroupColumn, kNoGroupColumn);
}

// What a build that does not know a list makes of it: every entry kept under its repeated key,
// in order among the other unknown keys, and stored back byte for byte.
TEST(StoredCodec, RepeatedUnknownKeysAreKeptInOrderAndStoredBackUnchanged) {
    const TextPairs block = {{u"m_arrLater", u"2|x"}, {u"m_nLater", u"3"}, {u"m_arrLater", u"1|y"},
                             {u"m_arrLater", u"2|x"}, {u"m_arrLater", u""}};
    const Bytes stored = ExtendedTableBytes(block);
    const StoredTable table = DecodeStoredTable(stored);
    EXPECT_EQ(table.settings.m_unknownSettings, block);
    EXPECT_EQ(EncodeStoredTable(table.settings), stored);
}

// Where each value of the default sequence starts, read with the byte codec alone.
std::vector<std::size_t> ValueOffsets(const Bytes& bytes) {
    ByteReader in(bytes);
    std::vector<std::size_t> offsets{in.Offset()};
    GetInt32(in);
    for (const StoredField& field : kSequenceFields) {
        offsets.push_back(in.Offset());
        TextMap map;
        switch (field.kind) {
            case StoredKind::kText: GetText(in); break;
            case StoredKind::kTextList: GetTextList(in); break;
            case StoredKind::kTextMap: GetTextMap(in, map); break;
            default: GetInt32(in); break;
        }
    }
    return offsets;
}

TEST(DecodeStoredTable, ACutSequenceNamesTheValueItEndsIn) {
    const Bytes stored = DefaultTableBytes();
    const std::vector<std::size_t> offsets = ValueOffsets(stored);
    ASSERT_EQ(offsets.size(), kStoredValueCount);
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const std::string name = i == 0 ? std::string(kVersionName) : std::string(kSequenceFields[i - 1].name);
        const Bytes cut(stored.begin(), stored.begin() + static_cast<std::ptrdiff_t>(offsets[i]) + 1);
        try {
            DecodeStoredTable(cut);
            ADD_FAILURE() << "no error for a cut in " << name;
        } catch (const ArchiveError& error) {
            const std::string expected = "reading " + name + " (#" + std::to_string(i) + "): ";
            EXPECT_EQ(std::string(error.what()).substr(0, expected.size()), expected) << error.what();
        }
    }
}

TEST(FindStoredField, FindsEverySettingByItsNameAndNothingElse) {
    for (const StoredField& field : kStoredFields) EXPECT_EQ(FindStoredField(field.name), &field) << field.name;
    for (const char* name : {"version", "m_unknownSettings", "m_nBreakpoint", "m_rcPosition", "", "m_nid"}) {
        EXPECT_EQ(FindStoredField(name), nullptr) << name;
    }
}

}  // namespace
