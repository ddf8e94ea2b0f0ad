// The table markup: exact texts for every source, the class list, the header, the cut
// of local rows into cells, link cells, and the MySQL table's calls to its PHP object.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "core/extension.h"
#include "core/stored_values.h"
#include "output/markup.h"
#include "platform/int_text.h"
#include "platform/message_box.h"
#include "readers/read_rows.h"
#include "tests/support/large_csv.h"
#include "tests/support/temp_folder.h"

namespace {

// The opening tag for a table whose class switches are left at their defaults. "$ID$" is still a
// placeholder in the table's markup; WritePage puts the real id in when it writes the page.
const Text kDefaultOpen =
    u"<table class=\"hover order-column row-border stripe nowrap responsive\" id=\"$ID$\" width=\"100%\">\r\n";
const Text kDefaultHead =
    u"<thead>\r\n   <tr>\r\n      <th>Column1</th>\r\n      <th>Column2</th>\r\n      <th>Column3</th>\r\n"
    u"   </tr>\r\n</thead>\r\n<tbody>\r\n";
const Text kEnd = u"</tbody>\r\n</table>\r\n";

// Builds the expected body row with exactly the cells given, inserted as they are, so a test must
// pass cells already in their final markup.
Text Row(std::initializer_list<Text> cells) {
    Text row = u"   <tr>\r\n";
    for (const Text& cell : cells) row += u"      <td>" + cell + u"</td>\r\n";
    return row + u"   </tr>\r\n";
}

TEST(MarkupTest, ClassListFollowsTheSwitches) {
    struct Case {
        int cellBorders, hover, orderColumn, rowBorders, stripe, noWrap;
        Text classes;
    };
    // The classes keep one fixed order and "responsive" is there whatever the switches say. With
    // every switch off the list begins with a blank, while a single switch gives "cell-border
    // responsive" without one; the comparison is exact, so both forms count.
    const Case cases[] = {
        {0, 1, 1, 1, 1, 1, u"hover order-column row-border stripe nowrap responsive"},
        {0, 0, 0, 0, 0, 0, u" responsive"},
        {1, 1, 1, 1, 1, 1, u"cell-border hover order-column row-border stripe nowrap responsive"},
        {1, 0, 0, 0, 0, 0, u"cell-border responsive"},
        {0, 0, 1, 0, 1, 0, u"order-column stripe responsive"},
        {0, 0, 0, 0, 0, 1, u"nowrap responsive"},
    };
    for (const Case& c : cases) {
        CCorvaneExtension table;
        // A source without local rows keeps the body empty, so only the class list differs between
        // the cases.
        table.m_nDataSource = kAjaxJson;
        table.m_bCellBorders = c.cellBorders;
        table.m_bHover = c.hover;
        table.m_bOrderColumn = c.orderColumn;
        table.m_bRowBorders = c.rowBorders;
        table.m_bStripe = c.stripe;
        table.m_bNoWrap = c.noWrap;
        EXPECT_EQ(table.GetHtml(u""),
                  u"<table class=\"" + c.classes + u"\" id=\"$ID$\" width=\"100%\">\r\n" + kDefaultHead + kEnd);
    }
}

TEST(MarkupTest, HeaderTakesTheTitleOfEachColumn) {
    // The title is what stands before the first "|": "Name|num|true|true|true|" gives "Name",
    // "Plain" is taken whole and "|auto" gives an empty heading. Markup in a title is not escaped,
    // and an empty column list still gives a header row, with no cells in it.
    const std::pair<TextList, Text> cases[] = {
        {{}, u""},
        {{u"Name|num|true|true|true|", u"Plain", u"|auto"}, u"      <th>Name</th>\r\n      <th>Plain</th>\r\n      <th></th>\r\n"},
        {{u"<b>A & \"B\"</b>|string"}, u"      <th><b>A & \"B\"</b></th>\r\n"},
    };
    for (const auto& [columns, cells] : cases) {
        CCorvaneExtension table;
        table.m_nDataSource = kCsvOnline;
        table.m_arrColumns = columns;
        EXPECT_EQ(table.GetHtml(u""),
                  kDefaultOpen + u"<thead>\r\n   <tr>\r\n" + cells + u"   </tr>\r\n</thead>\r\n<tbody>\r\n" + kEnd);
    }
}

// The web sources, and stored numbers no source has: a table of a source that a later
// build adds (as an older build sees a spreadsheet table) is published without rows.
TEST(MarkupTest, SourcesWithoutLocalRowsLeaveTheBodyEmpty) {
    for (int source : {int(kCsvOnline), int(kAjaxJson), kSpreadsheetLocal + 1, 1000, -1}) {
        CCorvaneExtension table;
        table.m_nDataSource = source;
        table.m_strFileName = FromUtf8(FOLDGRID_FIXTURES "/csv/blank_lines.csv");  // never read
        EXPECT_EQ(table.GetHtml(nullptr), kDefaultOpen + kDefaultHead + kEnd);
    }
}

struct CsvCase {
    const char* name;
    std::string bytes;
    Text separator;
    int detectUrls;
    Text target;
    std::size_t columns;
    Text body;
};

// Column1, Column2, ... and the header they give.
TextList Columns(std::size_t count) {
    TextList columns;
    for (std::size_t i = 1; i <= count; ++i) columns.push_back(u"Column" + IntToStr(int(i)));
    return columns;
}

Text Head(std::size_t count) {
    Text head = u"<thead>\r\n   <tr>\r\n";
    for (const Text& title : Columns(count)) head += u"      <th>" + title + u"</th>\r\n";
    return head + u"   </tr>\r\n</thead>\r\n<tbody>\r\n";
}

class CsvMarkupTest : public testing::TestWithParam<CsvCase> {};

TEST_P(CsvMarkupTest, RowsBecomeCells) {
    const CsvCase& c = GetParam();
    TempFolder folder;
    const auto path = folder.path() / "data.csv";
    std::ofstream(path, std::ios::binary) << c.bytes;
    CCorvaneExtension table;
    table.m_nDataSource = kCsvLocal;
    table.m_strFileName = FromUtf8(path.string());
    table.m_strSeparator = c.separator;
    table.m_bDetectUrls = c.detectUrls;
    table.m_strUrlTarget = c.target;
    table.m_arrColumns = Columns(c.columns);
    EXPECT_EQ(table.GetHtml(u""), kDefaultOpen + Head(c.columns) + c.body + kEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvMarkupTest,
    testing::Values(
        CsvCase{"three_fields", "a;b;c\r\n", u";", 0, u"_blank", 3, Row({u"a", u"b", u"c"})},
        CsvCase{"first_character_only", "a|b;c\n", u"|;", 0, u"_blank", 2, Row({u"a", u"b;c"})},
        CsvCase{"comma_when_empty", "a,b;c\n", u"", 0, u"_blank", 2, Row({u"a", u"b;c"})},
        // The table plug-in wants one cell a column: short rows are filled, long ones cut.
        CsvCase{"cell_per_column", "x\ny;z;w;v\n", u";", 0, u"_blank", 3, Row({u"x", u"", u""}) + Row({u"y", u"z", u"w"})},
        CsvCase{"cell_per_column_links", "http://a\n", u";", 1, u"_blank", 2,
                Row({u"<a href=\"http://a\" target=\"_blank\">http://a</a>", u""})},
        CsvCase{"no_columns", "a;b\n", u";", 0, u"_blank", 0, u"   <tr>\r\n   </tr>\r\n"},
        CsvCase{"empty_fields", "a;;b;\n;\n", u";", 0, u"_blank", 4, Row({u"a", u"", u"b", u""}) + Row({u"", u"", u"", u""})},
        CsvCase{"inserted_unchanged", "<b>&amp;\"</b>|'\n", u"|", 0, u"_blank", 2, Row({u"<b>&amp;\"</b>", u"'"})},
        CsvCase{"link_default_target", "https://see;x\n", u";", 1, u"_blank", 2,
                Row({u"<a href=\"https://see\" target=\"_blank\">https://see</a>", u"x"})},
        CsvCase{"link_detection_off", "https://see\n", u";", 0, u"_blank", 1, Row({u"https://see"})},
        // A link begins with its address, in any case, after any blanks and control characters.
        CsvCase{"links_any_case", "HTTP://a;x; \x01https://b;http:c;httpx;https\n", u";", 1, u"_self", 6,
                Row({u"<a href=\"HTTP://a\" target=\"_self\">HTTP://a</a>", u"x",
                     u"<a href=\" \x01https://b\" target=\"_self\"> \x01https://b</a>", u"http:c", u"httpx", u"https"})},
        CsvCase{"address_inside_is_no_link", "see https://q;javascript:alert(1)//http://x\n", u";", 1, u"_top", 2,
                Row({u"see https://q", u"javascript:alert(1)//http://x"})},
        CsvCase{"non_ascii_rows", "K\xc3\xb6ln;x\nplain;y\n", u";", 1, u"_blank", 2, Row({u"Köln", u"x"}) + Row({u"plain", u"y"})},
        CsvCase{"non_ascii_link", "http://\xc3\xa9.fr/\xe2\x86\x92\n", u";", 1, u"t", 1,
                Row({u"<a href=\"http://é.fr/→\" target=\"t\">http://é.fr/→</a>"})},
        // The target is a setting: it stays one attribute value whatever it holds.
        CsvCase{"hostile_target", "http://x\n", u";", 1, u"\"><img src=x onerror=alert(1)>", 1,
                Row({u"<a href=\"http://x\" target=\"&quot;&gt;&lt;img src=x onerror=alert(1)&gt;\">http://x</a>"})},
        CsvCase{"quoted_target", "http://x\n", u";", 1, u"a'b&c", 1,
                Row({u"<a href=\"http://x\" target=\"a&#039;b&amp;c\">http://x</a>"})},
        CsvCase{"non_ascii_separator", "a\xc2\xa7" "b\nc;d\n", u"§", 0, u"_blank", 2, Row({u"a", u"b"}) + Row({u"c;d", u""})},
        // A separator beyond the BMP cuts where its whole surrogate pair stands, never inside
        // another character that shares its first half.
        CsvCase{"separator_beyond_the_bmp", "a\xF0\x9F\x98\x80" "b\xF0\x9F\x98\x81" "c\xF0\x9F\x98\x80\n", u"\U0001F600",
                0, u"_blank", 3, Row({u"a", u"b\U0001F601c", u""})},
        // A typed "$ID$" is no placeholder: the host must leave it as it is, in cells and target.
        CsvCase{"typed_id_placeholder", "a$ID$b;$ID$ID$;$ID;$id$\n", u";", 0, u"_blank", 4,
                Row({u"a&#36;ID$b", u"&#36;ID&#36;ID$", u"$ID", u"$id$"})},
        CsvCase{"typed_id_placeholder_non_ascii", "\xc3\xa9$ID$\n", u";", 0, u"_blank", 1, Row({u"\u00e9&#36;ID$"})},
        CsvCase{"typed_id_placeholder_in_a_link", "http://x/$ID$\n", u";", 1, u"t$ID$", 1,
                Row({u"<a href=\"http://x/&#36;ID$\" target=\"t&#36;ID$\">http://x/&#36;ID$</a>"})},
        CsvCase{"empty_file", "", u";", 0, u"_blank", 3, u""}),
    [](const testing::TestParamInfo<CsvCase>& info) { return info.param.name; });

TEST(MarkupTest, MissingCsvFileGivesAnEmptyBodyAndNoMessage) {
    // The counter is static so that the handler's lambda can reach it without a capture.
    static int boxes = 0;
    const MessageBoxHandler previous = SetMessageBoxHandler([](const Text&, int) { ++boxes; });
    CCorvaneExtension table;
    table.m_nDataSource = kCsvLocal;
    table.m_strFileName = u"/nonexistent/data.csv";
    EXPECT_EQ(table.GetHtml(u""), kDefaultOpen + kDefaultHead + kEnd);
    EXPECT_EQ(boxes, 0);
    // The handler is shared by the whole test program and must be put back. The checks above are
    // EXPECT, not ASSERT, because an ASSERT that fails returns at once and would leave this test's
    // handler installed for the tests after it.
    SetMessageBoxHandler(previous);
}

TEST(MarkupTest, AccessRowsAndErrors) {
    static std::vector<Text> boxes;
    const MessageBoxHandler previous = SetMessageBoxHandler([](const Text& m, int) { boxes.push_back(m); });
    CCorvaneExtension table;
    table.m_nDataSource = kAccessLocal;
    table.m_strFileName = FromUtf8(FOLDGRID_TESTDATA "/access/nwind.mdb");
    table.m_strDbTable = u"Shippers";
    table.m_strSeparator = u"|";  // not used for Access rows
    EXPECT_EQ(table.GetHtml(u""), kDefaultOpen + kDefaultHead + Row({u"1", u"Speedy Express", u"(503) 555-9831"}) +
                                      Row({u"2", u"United Package", u"(503) 555-3199"}) +
                                      Row({u"3", u"Federal Shipping", u"(503) 555-9931"}) + kEnd);
    EXPECT_TRUE(boxes.empty());

    // The same table object is used again with a table name the database does not have. The markup
    // falls back to an empty body, but unlike a missing CSV file this shows exactly one message
    // box.
    table.m_strDbTable = u"Missing Table";
    EXPECT_EQ(table.GetHtml(u""), kDefaultOpen + kDefaultHead + kEnd);
    EXPECT_EQ(boxes.size(), 1u);
    SetMessageBoxHandler(previous);
}

// ---- Rows as data ------------------------------------------------------------------

const Text kDataOpen = u"<script type=\"application/json\" id=\"$ID$_rows\">[\r\n";
const Text kDataClose = u"\r\n]</script>\r\n";

// The table of a data-form page: empty body, then the rows, one JSON array each.
Text DataMarkup(const TextList& rows, const Text& head = kDefaultHead) {
    // The body is closed before the rows begin: the script element follows the whole table instead
    // of standing inside it.
    Text html = kDefaultOpen + head + kEnd + kDataOpen;
    bool first = true;
    for (const Text& row : rows) {
        // The comma goes before each row except the first, since JSON allows none after the last
        // element. Without rows only the two line breaks stand between the brackets, which is
        // still a valid empty array.
        if (!first) html += u",\r\n";
        first = false;
        html += row;
    }
    return html + kDataClose;
}

// The markup of a local CSV file in the given form, whatever its number of rows.
Text MarkupInForm(CCorvaneExtension& table, const std::filesystem::path& path, RowForm form) {
    table.m_nDataSource = kCsvLocal;
    table.m_strFileName = FromUtf8(path.string());
    RowList rows;
    ReadRows(RowReader::kCsvFile, SourceSettingsOf(table), rows);
    return TableMarkup(table, rows, form);
}

Text MarkupInForm(CCorvaneExtension& table, const std::string& bytes, RowForm form) {
    // The folder lives until the return expression has been evaluated, so the file is there for as
    // long as the other overload reads it.
    TempFolder folder;
    const auto path = folder.path() / "data.csv";
    std::ofstream(path, std::ios::binary) << bytes;
    return MarkupInForm(table, path, form);
}

// Here the number of columns is part of the case, because the data form fits each row to it. Every
// entry of rows is one complete JSON array, without the comma and line break that DataMarkup puts
// between them.
struct DataCase {
    const char* name;
    std::string bytes;
    Text separator;
    std::size_t columns;
    Text target;  // empty: no link detection
    TextList rows;
};

class DataMarkupTest : public testing::TestWithParam<DataCase> {};

// Each cell shows what it shows as a body cell: the designer's markup as it is, trimmed
// as the table plug-in trims a body cell, and links as the same anchors; only the JSON
// string around it is escaped, so that no cell can end the rows' element.
TEST_P(DataMarkupTest, RowsBecomeJsonArrays) {
    const DataCase& c = GetParam();
    CCorvaneExtension table;
    table.m_strSeparator = c.separator;
    // Gives the table as many equal columns as the case asks for, none included. The expected
    // header below repeats "C" the same number of times, so the two must change together.
    table.m_arrColumns.assign(c.columns, u"C|auto|true|true|true|");
    table.m_bDetectUrls = !c.target.empty();
    table.m_strUrlTarget = c.target;
    Text head = u"<thead>\r\n   <tr>\r\n";
    for (std::size_t i = 0; i < c.columns; ++i) head += u"      <th>C</th>\r\n";
    head += u"   </tr>\r\n</thead>\r\n<tbody>\r\n";
    EXPECT_EQ(MarkupInForm(table, c.bytes, RowForm::kData), DataMarkup(c.rows, head));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataMarkupTest,
    testing::Values(
        DataCase{"two_rows", "a;b;c\nd;e;f\n", u";", 3, u"", {u"[\"a\",\"b\",\"c\"]", u"[\"d\",\"e\",\"f\"]"}},
        DataCase{"escapes", "q\"q;b\\s;<b>x</b>;t\tt\x01;&amp'\n", u";", 5, u"",
                 {u"[\"q\\\"q\",\"b\\\\s\",\"\\u003cb>x\\u003c/b>\",\"t\\u0009t\\u0001\",\"&amp'\"]"}},
        DataCase{"cells_trimmed", "a ; b\t;\x0b\x0c;  ;c\n", u";", 5, u"", {u"[\"a\",\"b\",\"\",\"\",\"c\"]"}},
        DataCase{"short_rows_filled", "a\n;\n", u";", 3, u"", {u"[\"a\",\"\",\"\"]", u"[\"\",\"\",\"\"]"}},
        DataCase{"long_rows_cut", "a;b;c;d\n", u";", 2, u"", {u"[\"a\",\"b\"]"}},
        DataCase{"separator_beyond_the_bmp", "a \xF0\x9F\x98\x80 b\xF0\x9F\x98\x81\n", u"\U0001F600x", 2, u"",
                 {u"[\"a\",\"b\U0001F601\"]"}},
        DataCase{"no_columns", "a;b\n", u";", 0, u"", {u"[]"}},
        DataCase{"blank_separator", "a\t\tb \t c\n", u"\t", 3, u"", {u"[\"a\",\"\",\"b\"]"}},
        DataCase{"quote_separator", "a\"b\\\"c\n", u"\"", 3, u"", {u"[\"a\",\"b\\\\\",\"c\"]"}},
        // Rows beyond ASCII: a no-break space reaches the plug-in as "&nbsp;" and stays.
        DataCase{"non_ascii", "K\xc3\xb6ln ;\xc2\xa0x\xc2\xa0;\xe2\x80\x83y\xe2\x80\x83;a\xe2\x80\xa8" "b\xe2\x80\xa9" "c;\"\xc3\xa9\"\n",
                 u";", 5, u"",
                 {u"[\"Köln\",\"\u00a0x\u00a0\",\"y\",\"a\\u2028b\\u2029c\",\"\\\"é\\\"\"]"}},
        DataCase{"links", "https://x/?a=\"1\"; http://y ;http:z\n", u";", 3, u"_blank",
                 {u"[\"\\u003ca href=\\\"https://x/?a=\\\"1\\\"\\\" target=\\\"_blank\\\">https://x/?a=\\\"1\\\"\\u003c/a>\","
                  u"\"\\u003ca href=\\\" http://y \\\" target=\\\"_blank\\\"> http://y \\u003c/a>\",\"http:z\"]"}},
        DataCase{"non_ascii_link", "http://\xc3\xa9.fr;\xc3\xa9 \n", u";", 2, u"t",
                 {u"[\"\\u003ca href=\\\"http://é.fr\\\" target=\\\"t\\\">http://é.fr\\u003c/a>\",\"é\"]"}},
        DataCase{"hostile_target", "http://x\n", u";", 1, u"\"><img src=x onerror=alert(1)>\\</script>",
                 {u"[\"\\u003ca href=\\\"http://x\\\" target=\\\"&quot;&gt;&lt;img src=x onerror=alert(1)&gt;\\\\&lt;/script&gt;\\\">"
                  u"http://x\\u003c/a>\"]"}},
        DataCase{"typed_id_placeholder", "a$ID$b;$ID$ID$ ; $ID\n\xc3\xa9$ID$\n", u";", 3, u"",
                 {u"[\"a\\u0024ID$b\",\"\\u0024ID\\u0024ID$\",\"$ID\"]", u"[\"\u00e9\\u0024ID$\",\"\",\"\"]"}},
        DataCase{"typed_id_placeholder_in_a_link", "http://x/$ID$\n", u";", 1, u"t$ID$",
                 {u"[\"\\u003ca href=\\\"http://x/\\u0024ID$\\\" target=\\\"t&#36;ID$\\\">http://x/\\u0024ID$\\u003c/a>\"]"}},
        DataCase{"empty_file", "", u";", 3, u"", {}}),
    [](const testing::TestParamInfo<DataCase>& info) { return info.param.name; });

// Many rows: the markup holds every one of them in order, of both storage kinds, in
// both forms.
TEST(MarkupTest, LargeCsvKeepsEveryRow) {
    TempFolder folder;
    const auto path = folder.path() / "many.csv";
    Text body, data;
    // Builds both expected texts in a single pass over the rows WriteLargeCsv returns, so the two
    // forms are checked against the same 30000 rows in the same order.
    for (const LargeCsvRow& row : WriteLargeCsv(path, 30000)) {
        const Text id = FromUtf8(row.id), word = FromUtf8(row.word), link = FromUtf8(row.link);
        body += Row({id, word, u"<a href=\"" + link + u"\" target=\"_blank\">" + link + u"</a>"});
        // Spelled out here instead of calling DataMarkup; the first row alone goes without the
        // leading comma and line break.
        data += (data.empty() ? u"[\"" : u",\r\n[\"") + id + u"\",\"" + word + u"\",\"\\u003ca href=\\\"" + link +
                u"\\\" target=\\\"_blank\\\">" + link + u"\\u003c/a>\"]";
    }
    CCorvaneExtension table;
    table.m_bDetectUrls = 1;
    const Text asRows = MarkupInForm(table, path, RowForm::kBodyRows);
    // The sizes are compared first to give a short, readable failure. The texts themselves are
    // compared inside EXPECT_TRUE, since EXPECT_EQ would print both of these very long strings.
    EXPECT_EQ(asRows.size(), (kDefaultOpen + kDefaultHead + body + kEnd).size());
    EXPECT_TRUE(asRows == kDefaultOpen + kDefaultHead + body + kEnd);
    const Text asData = MarkupInForm(table, path, RowForm::kData);
    EXPECT_EQ(asData.size(), (kDefaultOpen + kDefaultHead + kEnd + kDataOpen + data + kDataClose).size());
    EXPECT_TRUE(asData == kDefaultOpen + kDefaultHead + kEnd + kDataOpen + data + kDataClose);
}

// ---- MySQL -------------------------------------------------------------------------

// The table only calls the object the start of the page made: no setting reaches the
// markup, whatever it holds.
TEST(MarkupTest, MySqlTableCallsThePagesObject) {
    // The opening tag is written out because the result of Open() goes inside it, after the width
    // attribute. In "?>>" the first two characters end the PHP block and the last one ends the
    // table tag. Rows() is called without echo, in the place where the other sources have their
    // body rows.
    const Text expected =
        u"<table class=\"hover order-column row-border stripe nowrap responsive\" id=\"$ID$\" width=\"100%\""
        u"<?php echo $GLOBALS['foldgrid']['$ID$']->Open(); ?>>\r\n" +
        kDefaultHead + u"<?php $GLOBALS['foldgrid']['$ID$']->Rows(); ?>\r\n" + kEnd;
    // Each entry changes a fresh table, and all must give the same text. The values hold quotes, a
    // backslash and "?>", which would end a PHP string or block if they were written into the
    // markup; the custom SQL is tried on its own.
    const std::function<void(CCorvaneExtension&)> settings[] = {
        [](CCorvaneExtension&) {},
        [](CCorvaneExtension& table) {
            table.m_strMySqlServer = u"db'?>";
            table.m_strMySqlPassword = u"p\\'$x";
            table.m_strMySqlFields = u"id, name";
            table.m_strMySqlFilter = u"id > 5";
            table.m_bDetectUrls = 1;
            table.m_strUrlTarget = u"_parent' x='";
        },
        [](CCorvaneExtension& table) { table.m_strCustomSql = u"SELECT '?>' FROM t"; },
    };
    for (const auto& set : settings) {
        CCorvaneExtension table;
        table.m_nDataSource = kMySql;
        set(table);
        EXPECT_EQ(table.GetHtml(u""), expected);
    }
}

}  // namespace
