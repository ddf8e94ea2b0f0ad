/*
 * Pins down the exact bytes in which numbers, counts, texts, lists, maps and pairs are stored, and
 * checks that they read back. The writing functions append to a byte vector, and a ByteReader then
 * walks through it, so nothing remaining at the end shows that a value used up all its bytes.
 * Damaged input has to end in an ArchiveError whose text is compared word for word. The last test
 * sends the same kinds of values through the archive classes, which must be read in the order they
 * were written.
 */
#include "platform/archive_codec.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The parentheses ask for count copies of the byte; braces would ask for a list made of the two
// values.
Bytes Repeat(std::uint8_t byte, std::size_t count) { return Bytes(count, byte); }

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// The characters of a text of n 'a's as UTF-16LE.
Bytes WideAs(std::size_t n) {
    // Each letter takes two bytes, the low one first, so n letters give 2n bytes.
    Bytes out;
    for (std::size_t k = 0; k < n; ++k) {
        out.push_back('a');
        out.push_back(0);
    }
    return out;
}

struct TextVector {
    // Used as the test's name, so it must be unique and hold only letters, digits and underscores.
    const char* name;
    std::size_t length;  // of a text of 'a's
    Bytes prefix;        // marker and length as stored
};

class TextEncoding : public ::testing::TestWithParam<TextVector> {};

// The expected bytes are the prefix followed by the characters, and reading must give the text
// back with nothing left over.
TEST_P(TextEncoding, WritesTheMarkerAndLengthFormAndReadsItBack) {
    const TextVector& c = GetParam();
    const Text text(c.length, u'a');
    Bytes stored;
    PutText(stored, text);
    EXPECT_EQ(stored, Concat({c.prefix, WideAs(c.length)}));

    ByteReader in(stored);
    EXPECT_EQ(GetText(in), text);
    EXPECT_EQ(in.Remaining(), 0u);
}

// After the three marker bytes, lengths up to 254 take one byte. From 255 on, FF announces a
// two-byte length, so 300 is FF 2C 01. From 0xFFFE on, FF FF FF announces four bytes. The word
// form stops at 0xFFFD because 0xFFFE would be written FF FE FF, the same bytes as the marker.
INSTANTIATE_TEST_SUITE_P(
    Lengths, TextEncoding,
    ::testing::Values(TextVector{"Empty", 0, {0xFF, 0xFE, 0xFF, 0x00}},
                      TextVector{"Short", 5, {0xFF, 0xFE, 0xFF, 0x05}},
                      TextVector{"LongestByteLength", 254, {0xFF, 0xFE, 0xFF, 0xFE}},
                      TextVector{"FirstWordLength", 255, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00}},
                      TextVector{"ThreeHundred", 300, {0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01}},
                      TextVector{"LongestWordLength", 0xFFFD, {0xFF, 0xFE, 0xFF, 0xFF, 0xFD, 0xFF}},
                      TextVector{"FirstDwordLength", 0xFFFE,
                                 {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}}),
    [](const auto& info) { return info.param.name; });

// The length counts UTF-16 units, not characters: the last of the three characters needs a
// surrogate pair, D83D DE00, so the length is 4.
TEST(TextEncoding, WritesUtf16CodeUnitsLittleEndian) {
    Bytes stored;
    PutText(stored, u"\u00e4\u20ac\U0001F600");
    EXPECT_EQ(stored, (Bytes{0xFF, 0xFE, 0xFF, 0x04, 0xE4, 0x00, 0xAC, 0x20, 0x3D, 0xD8, 0x00, 0xDE}));
}

struct NarrowVector {
    const char* name;
    Bytes stored;
    Text expected;
};

class NarrowText : public ::testing::TestWithParam<NarrowVector> {};

// A length without the marker is an 8-bit text in the system code page.
TEST_P(NarrowText, ReadsAsEightBitText) {
    // Here the length counts bytes, so the two bytes C3 A4 give a single letter.
    ByteReader in(GetParam().stored);
    EXPECT_EQ(GetText(in), GetParam().expected);
    EXPECT_EQ(in.Remaining(), 0u);
}

// C3 A4 is valid UTF-8 and reads as one letter, while 80 E4 9F is not and reads as three
// Windows-1252 characters. The longer lengths use the same steps as marked texts: FF 00 01 is 256,
// and FF FF FF comes before a four-byte length.
INSTANTIATE_TEST_SUITE_P(
    Forms, NarrowText,
    ::testing::Values(NarrowVector{"Empty", {0x00}, u""},
                      NarrowVector{"Ascii", {0x03, 'a', 'b', 'c'}, u"abc"},
                      NarrowVector{"Utf8", {0x02, 0xC3, 0xA4}, u"\u00e4"},
                      NarrowVector{"Windows1252", {0x03, 0x80, 0xE4, 0x9F}, u"\u20ac\u00e4\u0178"},
                      NarrowVector{"WordLength", Concat({{0xFF, 0x00, 0x01}, Repeat('x', 256)}), Text(256, u'x')},
                      NarrowVector{"DwordLength", Concat({{0xFF, 0xFF, 0xFF, 0x02, 0x00, 0x00, 0x00}, {'h', 'i'}}),
                                   u"hi"}),
    [](const auto& info) { return info.param.name; });

struct CountVector {
    const char* name;
    std::uint32_t count;
    Bytes stored;
};

class CountEncoding : public ::testing::TestWithParam<CountVector> {};

// Only the writing is checked here; the list test below reads a long count back.
TEST_P(CountEncoding, WritesWordOrEscapedDword) {
    Bytes stored;
    PutCount(stored, GetParam().count);
    EXPECT_EQ(stored, GetParam().stored);
}

// A count takes two bytes up to 0xFFFE. The word 0xFFFF is the sign that four bytes follow, so the
// count 0xFFFF itself needs the long form. Unlike a text length, 0xFFFE still fits the short form,
// as a count has no marker to be confused with.
INSTANTIATE_TEST_SUITE_P(Boundaries, CountEncoding,
                         ::testing::Values(CountVector{"Zero", 0, {0x00, 0x00}},
                                           CountVector{"Three", 3, {0x03, 0x00}},
                                           CountVector{"LongestWord", 0xFFFE, {0xFE, 0xFF}},
                                           CountVector{"FirstDword", 0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
                                           CountVector{"Large", 0x12345, {0xFF, 0xFF, 0x45, 0x23, 0x01, 0x00}}),
                         [](const auto& info) { return info.param.name; });

// 0x10000 entries need the long count: FF FF, then 00 00 01 00. The entries are empty texts, which
// take four bytes each.
TEST(CountEncoding, ListAboveTheWordRangeRoundTrips) {
    const TextList list(0x10000, u"");
    Bytes stored;
    PutTextList(stored, list);
    EXPECT_EQ(Bytes(stored.begin(), stored.begin() + 6), (Bytes{0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00}));
    ByteReader in(stored);
    EXPECT_EQ(GetTextList(in), list);
    EXPECT_EQ(in.Remaining(), 0u);
}

// Negative numbers are stored in two's complement, so -1 is four FF bytes. Both numbers are read
// from one reader, which shows that each read moves on by four bytes.
TEST(IntEncoding, StoresFourBytesLeastSignificantFirst) {
    Bytes stored;
    PutInt32(stored, 0x00D9BEB0);
    PutInt32(stored, -1);
    EXPECT_EQ(stored, (Bytes{0xB0, 0xBE, 0xD9, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}));
    ByteReader in(stored);
    EXPECT_EQ(GetInt32(in), 0x00D9BEB0);
    EXPECT_EQ(GetInt32(in), -1);
}

TEST(MapEncoding, StoresCountThenKeyAndValueAndMergesOnRead) {
    Bytes stored;
    PutTextMap(stored, {{u"-1", u"10"}, {u"768", u"16"}});
    // A count of two, then each key directly followed by its value, with no padding between them.
    const Bytes expected = Concat({{0x02, 0x00},
                                   {0xFF, 0xFE, 0xFF, 0x02, '-', 0, '1', 0},
                                   {0xFF, 0xFE, 0xFF, 0x02, '1', 0, '0', 0},
                                   {0xFF, 0xFE, 0xFF, 0x03, '7', 0, '6', 0, '8', 0},
                                   {0xFF, 0xFE, 0xFF, 0x02, '1', 0, '6', 0}});
    EXPECT_EQ(stored, expected);

    // Reading adds to what the map holds already: the stored value replaces 12 under "-1", "1024"
    // is left alone, and "768" is new.
    TextMap map{{u"-1", u"12"}, {u"1024", u"8"}};
    ByteReader in(stored);
    GetTextMap(in, map);
    EXPECT_EQ(map, (TextMap{{u"-1", u"10"}, {u"1024", u"8"}, {u"768", u"16"}}));
}

// Unlike a map, pairs may repeat a key and need not be sorted: both entries for "b" come back,
// each in its place. The empty value of "a" still takes its marker and a zero length.
TEST(PairEncoding, StoresCountThenKeyAndValueAndKeepsOrderAndRepeatsOnRead) {
    const TextPairs pairs{{u"b", u"1"}, {u"a", u""}, {u"b", u"2"}};
    Bytes stored;
    PutTextPairs(stored, pairs);
    const Bytes expected = Concat({{0x03, 0x00},
                                   {0xFF, 0xFE, 0xFF, 0x01, 'b', 0},
                                   {0xFF, 0xFE, 0xFF, 0x01, '1', 0},
                                   {0xFF, 0xFE, 0xFF, 0x01, 'a', 0},
                                   {0xFF, 0xFE, 0xFF, 0x00},
                                   {0xFF, 0xFE, 0xFF, 0x01, 'b', 0},
                                   {0xFF, 0xFE, 0xFF, 0x01, '2', 0}});
    EXPECT_EQ(stored, expected);

    ByteReader in(stored);
    EXPECT_EQ(GetTextPairs(in), pairs);
    EXPECT_EQ(in.Remaining(), 0u);
}

struct DamagedVector {
    const char* name;
    Bytes stored;
    // Chooses the reading function in the test below; a number outside 0 to 3 reads pairs.
    int kind;  // 0 int, 1 text, 2 list, 3 map, 4 pairs
    std::string message;
};

// A count is checked against the bytes left before its entries are read. An entry of a list needs
// at least one byte and an entry of a map or of pairs at least two, one for each text. So two map
// entries cannot fit in 3 bytes, and a huge count is refused at once.
class DamagedData : public ::testing::TestWithParam<DamagedVector> {};

TEST_P(DamagedData, ThrowsArchiveErrorNamingWhatAndWhere) {
    const DamagedVector& c = GetParam();
    ByteReader in(c.stored);
    TextMap map;
    try {
        switch (c.kind) {
            case 0: GetInt32(in); break;
            case 1: GetText(in); break;
            case 2: GetTextList(in); break;
            case 3: GetTextMap(in, map); break;
            default: GetTextPairs(in); break;
        }
        // Reached only when the read did not throw.
        FAIL() << "no error for " << c.name;
    } catch (const ArchiveError& error) {
        EXPECT_EQ(std::string(error.what()), c.message);
    }
}

// The offset names where the failing item starts; for a text that is its marker, or its length if
// it has none. A wide length of 3 needs 6 bytes and 3 are left, so it runs 3 beyond the end. The
// largest wide case doubles 2147483647 to 4294967294, more than a signed 32-bit number holds. With
// an empty key at offset 2, the damaged value is reported at offset 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedData,
    ::testing::Values(
        DamagedVector{"ShortInt", {0x01, 0x02}, 0, "int at offset 0: needs 4 bytes, 2 left"},
        DamagedVector{"NoTextLength", {}, 1, "text length at offset 0: needs 1 bytes, 0 left"},
        DamagedVector{"MarkerWithoutLength", {0xFF, 0xFE, 0xFF}, 1, "text length at offset 3: needs 1 bytes, 0 left"},
        DamagedVector{"WideLengthBeyondEnd", {0xFF, 0xFE, 0xFF, 0x03, 'a', 0, 'b'}, 1,
                      "text at offset 0: length 3 runs 3 bytes beyond the end"},
        DamagedVector{"NarrowLengthBeyondEnd", {0x05, 'a'}, 1, "text at offset 0: length 5 runs 4 bytes beyond the end"},
        DamagedVector{"HugeDwordLength", {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, 1,
                      "text at offset 0: length 2147483647 runs 4294967294 bytes beyond the end"},
        DamagedVector{"ListCountBeyondData", {0x05, 0x00, 0x00, 0x00}, 2,
                      "text list count at offset 0: 5 entries cannot fit in the 2 bytes left"},
        DamagedVector{"HugeListCount", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 2,
                      "text list count at offset 0: 4294967295 entries cannot fit in the 0 bytes left"},
        DamagedVector{"MapCountBeyondData", {0x02, 0x00, 0x00, 0x00, 0x00}, 3,
                      "text map count at offset 0: 2 entries cannot fit in the 3 bytes left"},
        DamagedVector{"MapValueMissing", {0x01, 0x00, 0x00, 0x05}, 3,
                      "text at offset 3: length 5 runs 5 bytes beyond the end"},
        DamagedVector{"PairCountBeyondData", {0x02, 0x00, 0x00, 0x00, 0x00}, 4,
                      "text pair count at offset 0: 2 entries cannot fit in the 3 bytes left"},
        DamagedVector{"HugePairCount", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, 4,
                      "text pair count at offset 0: 2147483647 entries cannot fit in the 0 bytes left"},
        DamagedVector{"PairValueMissing", {0x01, 0x00, 0x00, 0x05}, 4,
                      "text at offset 3: length 5 runs 5 bytes beyond the end"}),
    [](const auto& info) { return info.param.name; });

TEST(Archives, StoreThroughTheInterfaceAndLoadBackInOrder) {
    Bytes stored;
    StoringArchive out(stored);
    // The calls go through the base class, as code that only knows CArchive would make them.
    CArchive& store = out;
    ASSERT_TRUE(store.IsStoring());
    store.WriteInt(100);
    store.WriteText(u"Arial");
    store.WriteTextList({u"a", u""});
    store.WriteTextMap({{u"-1", u"10"}});
    store.WriteTextPairs({{u"k", u"v"}});
    // Reading from a storing archive throws. The bytes written before must survive it, since they
    // are loaded below.
    EXPECT_THROW(store.ReadInt(), ArchiveError);
    EXPECT_THROW(store.ReadTextPairs(), ArchiveError);

    // The stored bytes carry no sign of which kind of value comes next, so the reads have to
    // follow the order of the writes exactly.
    LoadingArchive in(stored);
    CArchive& load = in;
    ASSERT_FALSE(load.IsStoring());
    EXPECT_EQ(load.ReadInt(), 100);
    EXPECT_EQ(load.ReadText(), u"Arial");
    EXPECT_EQ(load.ReadTextList(), (TextList{u"a", u""}));
    // Starts empty because reading a map merges into it.
    TextMap map;
    load.ReadTextMap(map);
    EXPECT_EQ(map, (TextMap{{u"-1", u"10"}}));
    EXPECT_EQ(load.ReadTextPairs(), (TextPairs{{u"k", u"v"}}));
    EXPECT_EQ(in.Remaining(), 0u);
    // The other direction is refused as well, even for an empty list of pairs.
    EXPECT_THROW(load.WriteInt(1), ArchiveError);
    EXPECT_THROW(load.WriteTextPairs({}), ArchiveError);
}

}  // namespace
