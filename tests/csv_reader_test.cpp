#include "readers/csv_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/large_csv.h"
#include "tests/support/temp_folder.h"

namespace {

TextList Texts(const RowList& rows) {
    TextList texts;
    for (std::size_t i = 0; i < rows.Count(); ++i) texts.push_back(rows[i].ToText());
    return texts;
}

Text Fixture(const char* name) { return FromUtf8(std::string(FOLDGRID_FIXTURES "/csv/") + name); }

struct FixtureCase {
    const char* file;
    TextList rows;
};

class CsvFixtureTest : public testing::TestWithParam<FixtureCase> {};

// The count follows the same rules as the reading, whether or not it stops early.
void ExpectCountAgrees(const Text& path, std::size_t rows) {
    EXPECT_EQ(CountCsvRows(path, 1000), rows);
    if (rows > 0) {
        EXPECT_EQ(CountCsvRows(path, rows - 1), rows - 1);
    }
    EXPECT_EQ(CountCsvRows(path, 0), 0u);
}

TEST_P(CsvFixtureTest, ReadsTheLinesOfTheFile) {
    RowList rows;
    EXPECT_TRUE(ReadCsvRows(Fixture(GetParam().file), rows));
    EXPECT_EQ(Texts(rows), GetParam().rows);
    ExpectCountAgrees(Fixture(GetParam().file), rows.Count());
}

INSTANTIATE_TEST_SUITE_P(
    Files, CsvFixtureTest,
    testing::Values(
        // The mark is the first character and is trimmed as white space; a pair stays a pair.
        FixtureCase{"utf16_mark.csv", {u"Name;Stadt", u"Jürgen ; Köln", u"😀;東京"}},
        FixtureCase{"utf8_mark.csv", {u"Größe;€", u"Æble;naïve"}},
        FixtureCase{"cp1252.csv",
                    {u"€;‚ƒ„…†‡ˆ‰Š‹ŒŽ;‘’“”•–—˜™š›œžŸ", u"Müller;Été;\u0081\u008D\u008F\u0090\u009D"}},
        FixtureCase{"cr_only.csv", {u"a;bc;de;f"}},
        FixtureCase{"blank_lines.csv", {u"one ; two", u"three;four"}},
        FixtureCase{"empty.csv", {}},
        FixtureCase{"zero_byte.csv", {u"before;zero", u"still"}},
        // Without its mark a UTF-16 file is 8-bit text, and its first zero byte ends it.
        FixtureCase{"utf16_no_mark.csv", {u"a"}}),
    [](const testing::TestParamInfo<FixtureCase>& info) {
        std::string name = info.param.file;
        return name.substr(0, name.find('.'));
    });

struct BytesCase {
    const char* name;
    std::string bytes;
    TextList rows;
};

class CsvBytesTest : public testing::TestWithParam<BytesCase> {};

TEST_P(CsvBytesTest, DecodesAndCutsLines) {
    TempFolder folder;
    const auto path = folder.path() / "data.csv";
    {
        std::ofstream out(path, std::ios::binary);
        out << GetParam().bytes;
    }
    RowList rows;
    EXPECT_TRUE(ReadCsvRows(FromUtf8(path.string()), rows));
    EXPECT_EQ(Texts(rows), GetParam().rows);
    ExpectCountAgrees(FromUtf8(path.string()), rows.Count());
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, CsvBytesTest,
    testing::Values(
        // Valid UTF-8 and stray Windows-1252 bytes side by side in one line.
        BytesCase{"mixed", "caf\xc3\xa9 \xe9t\xe9 \xf0\x9f\x98\x80 \xc3", {u"café été 😀 Ã"}},
        // A return between two bytes keeps them apart: Ã and ¤, not ä.
        BytesCase{"return_inside_sequence", "x\xc3\r\xa4y\r\n", {u"xÃ¤y"}},
        BytesCase{"returns_anywhere", "a\r;\rb\r\r\n", {u"a;b"}},
        BytesCase{"no_final_feed", "one\ntwo", {u"one", u"two"}},
        BytesCase{"unicode_spaces", "\xc2\xa0 cell \xe2\x80\x83\n\xef\xbb\xbf\n", {u"cell"}},
        BytesCase{"one_byte", "\xff", {u"ÿ"}},
        BytesCase{"mark_only", "\xff\xfe", {}},
        BytesCase{"odd_utf16_byte", std::string("\xff\xfe" "a\0;\0b\0\n\0c", 11), {u"a;b"}},
        BytesCase{"utf16_return_inside", std::string("\xff\xfe" "a\0\r\0b\0\r\0\n\0", 12), {u"ab"}}),
    [](const testing::TestParamInfo<BytesCase>& info) { return info.param.name; });

TEST(CsvReaderTest, MissingFileCountsNoRows) {
    EXPECT_EQ(CountCsvRows(Fixture("no_such_file.csv"), 10), 0u);
    EXPECT_EQ(CountCsvRows(FromUtf8(FOLDGRID_FIXTURES "/csv"), 10), 0u);
}

TEST(CsvReaderTest, MissingFileGivesNothingAndFalse) {
    RowList rows;
    rows.Append(u"kept");
    EXPECT_FALSE(ReadCsvRows(Fixture("no_such_file.csv"), rows));
    EXPECT_EQ(Texts(rows), TextList{u"kept"});
    EXPECT_FALSE(ReadCsvRows(FromUtf8(FOLDGRID_FIXTURES "/csv"), rows));  // a folder
    EXPECT_EQ(rows.Count(), 1u);
}

// Stands in for the file system and fails every read.
class FailingFiles : public FileReader {
public:
    bool ReadAll(const Text& path, PageBuffer& bytes) override {
        lastPath = path;
        bytes = PageBuffer(4096);  // what it had read before failing goes unused
        return false;
    }
    bool ReadFront(const Text& path, std::size_t, PageBuffer& bytes, bool& whole) override {
        whole = false;
        return ReadAll(path, bytes);
    }
    Text lastPath;
};

TEST(CsvReaderTest, ReadFailureAppendsNothing) {
    FailingFiles files;
    RowList rows;
    EXPECT_FALSE(ReadCsvRows(files, u"/some/file.csv", rows));
    EXPECT_EQ(files.lastPath, u"/some/file.csv");
    EXPECT_TRUE(rows.Empty());
    EXPECT_EQ(CountCsvRows(files, u"/some/other.csv", 10), 0u);
    EXPECT_EQ(files.lastPath, u"/some/other.csv");
}

// Many rows of both kinds across several storage blocks come back whole and in order.
TEST(CsvReaderTest, LargeFileKeepsEveryRowInOrder) {
    TempFolder folder;
    const auto path = folder.path() / "large.csv";
    TextList expected;
    for (const LargeCsvRow& row : WriteLargeCsv(path, 20000)) expected.push_back(FromUtf8(row.Line()));
    const std::string wide(3u << 20, 'w');  // longer than one block
    std::ofstream(path, std::ios::binary | std::ios::app) << wide << '\n';
    expected.push_back(FromUtf8(wide));
    RowList rows;
    ASSERT_TRUE(ReadCsvRows(FromUtf8(path.string()), rows));
    ASSERT_EQ(rows.Count(), expected.size());
    EXPECT_EQ(Texts(rows), expected);

    std::size_t seen = 0;
    rows.Drain([&](RowView row) {
        EXPECT_EQ(row.ToText(), expected[seen]);
        ++seen;
    });
    EXPECT_EQ(seen, expected.size());
    EXPECT_TRUE(rows.Empty());
}

// Reads the local files and notes how much of them each read asked for.
class RecordingFiles : public FileReader {
public:
    bool ReadAll(const Text& path, PageBuffer& bytes) override {
        fronts.push_back(SIZE_MAX);
        return LocalFiles().ReadAll(path, bytes);
    }
    bool ReadFront(const Text& path, std::size_t maxBytes, PageBuffer& bytes, bool& whole) override {
        fronts.push_back(maxBytes);
        return LocalFiles().ReadFront(path, maxBytes, bytes, whole);
    }
    std::vector<std::size_t> fronts;
};

// A count reads the front of the file that holds the rows it needs, taking more only
// while a longer line or more rows lie beyond it, and never cuts a line short.
TEST(CsvReaderTest, CountReadsOnlyTheFrontItNeeds) {
    TempFolder folder;
    struct Case {
        const char* name;
        std::string line;  // repeated
        std::size_t lines;
        std::size_t atMost;
        std::size_t count;
        std::size_t reads;
    };
    const std::string longLine = std::string(300000, 'x') + "\r\n";  // longer than the first read
    const Case cases[] = {
        {"short_lines", "1;Anna;Berlin\r\n", 1000000, 1001, 1001, 1},
        {"long_lines", longLine, 12, 3, 3, 2},
        {"fewer_rows_than_asked", longLine, 5, 100, 5, 3},
        {"blank_lines_do_not_count", "\r\n \t\r\n", 200000, 10, 0, 3},
    };
    for (const Case& c : cases) {
        const auto path = folder.path() / (std::string(c.name) + ".csv");
        {
            std::ofstream out(path, std::ios::binary);
            for (std::size_t i = 0; i < c.lines; ++i) out << c.line;
        }
        RecordingFiles files;
        EXPECT_EQ(CountCsvRows(files, FromUtf8(path.string()), c.atMost), c.count) << c.name;
        EXPECT_EQ(files.fronts.size(), c.reads) << c.name;
    }
}

// A zero byte ends the text: a count that meets one in the front reads no further.
TEST(CsvReaderTest, CountStopsAtAZeroByte) {
    TempFolder folder;
    const auto path = folder.path() / "zero.csv";
    {
        std::ofstream out(path, std::ios::binary);
        out << "a\nb\n" << '\0' << "c\n";
        for (int i = 0; i < 100000; ++i) out << "row;row\n";
    }
    RecordingFiles files;
    EXPECT_EQ(CountCsvRows(files, FromUtf8(path.string()), 10), 2u);
    EXPECT_EQ(files.fronts.size(), 1u);
}

// The rows of one file under each rule: a record is a line, or with quoted fields runs on
// over line feeds inside quotes; a title row is the first record that is not blank.
TEST(CsvReaderTest, RulesDecideWhatARowIs) {
    const std::string bytes = "\r\n  \r\n\"Name\";\"Note\"\r\n\"Ann\";\"two\nlines\"\r\n  Bob ; \"x\" \r\n";
    struct Case {
        const char* name;
        CsvRules rules;
        TextList rows;
        const char16_t* titles;
    };
    const Case cases[] = {
        {"lines", {u';', false, false}, {u"\"Name\";\"Note\"", u"\"Ann\";\"two", u"lines\"", u"Bob ; \"x\""}, u""},
        {"lines_after_titles", {u';', true, false}, {u"\"Ann\";\"two", u"lines\"", u"Bob ; \"x\""}, u"\"Name\";\"Note\""},
        {"records", {u';', false, true}, {u"\"Name\";\"Note\"", u"\"Ann\";\"two\nlines\"", u"Bob ; \"x\""}, u""},
        {"records_after_titles", {u';', true, true}, {u"\"Ann\";\"two\nlines\"", u"Bob ; \"x\""}, u"\"Name\";\"Note\""},
        // A quote cannot group fields that it separates.
        {"quote_separator", {u'"', false, true}, {u"\"Name\";\"Note\"", u"\"Ann\";\"two", u"lines\"", u"Bob ; \"x\""}, u""},
    };
    TempFolder folder;
    const auto path = folder.path() / "data.csv";
    std::ofstream(path, std::ios::binary) << bytes;
    for (const Case& c : cases) {
        RowList rows;
        Text titles;
        EXPECT_TRUE(ReadCsvRows(FromUtf8(path.string()), rows, c.rules, &titles)) << c.name;
        EXPECT_EQ(Texts(rows), c.rows) << c.name;
        EXPECT_EQ(titles, c.titles) << c.name;
        EXPECT_EQ(CountCsvRows(FromUtf8(path.string()), 1000, c.rules), c.rows.size()) << c.name;
    }
}

// A quoted field whose line feeds run past the front that a count reads first is one row:
// the count reads on until the rows it needs are whole.
TEST(CsvReaderTest, CountReadsOnPastAFieldThatSpansTheFront) {
    TempFolder folder;
    const auto path = folder.path() / "long_field.csv";
    {
        std::ofstream out(path, std::ios::binary);
        out << "Title\r\n\"";
        for (int i = 0; i < 40000; ++i) out << "line " << i << "\r\n";  // about 400 KB
        out << "\";end\r\n";
        for (int i = 0; i < 5; ++i) out << i << ";\"row\"\r\n";
    }
    const CsvRules rules = {u';', true, true};
    RecordingFiles files;
    EXPECT_EQ(CountCsvRows(files, FromUtf8(path.string()), 3, rules), 3u);
    EXPECT_EQ(files.fronts.size(), 2u);
    EXPECT_EQ(CountCsvRows(FromUtf8(path.string()), 100, rules), 6u);
    EXPECT_EQ(CountCsvRows(FromUtf8(path.string()), 100000, {u';', true, false}), 40006u);
}

}  // namespace
