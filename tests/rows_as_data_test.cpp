// Tables of more than 1,000 rows publish them as data, unless the stored choice fixes the
// form: the markup and the script take the same decision, by the reader's own rules, for
// CSV files and Access tables.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "core/extension.h"
#include "core/stored_values.h"
#include "output/publishes_rows_as_data.h"
#include "platform/message_box.h"
#include "tests/support/temp_folder.h"

namespace {

const Text kTableStart =
    u"<table class=\"hover order-column row-border stripe nowrap responsive\" id=\"$ID$\" width=\"100%\">\r\n"
    u"<thead>\r\n   <tr>\r\n      <th>Column1</th>\r\n      <th>Column2</th>\r\n      <th>Column3</th>\r\n"
    u"   </tr>\r\n</thead>\r\n<tbody>\r\n";
const Text kTableEnd = u"</tbody>\r\n</table>\r\n";
const Text kDataOpen = u"<script type=\"application/json\" id=\"$ID$_rows\">[\r\n";
const Text kDataClose = u"\r\n]</script>\r\n";
const Text kInfoLine = u"      info: true,\r\n";
const Text kDataLines =
    u"      deferRender: true,\r\n"
    u"      data: JSON.parse(document.getElementById('$ID$_rows').textContent),\r\n";

// Row i of the generated files, and what each form makes of it.
std::string Line(int i) { return std::to_string(i) + ";Name " + std::to_string(i) + ";x"; }
Text BodyRow(int i) {
    const Text n = FromUtf8(std::to_string(i));
    return u"   <tr>\r\n      <td>" + n + u"</td>\r\n      <td>Name " + n + u"</td>\r\n      <td>x</td>\r\n   </tr>\r\n";
}
Text DataRow(int i) {
    const Text n = FromUtf8(std::to_string(i));
    return u"[\"" + n + u"\",\"Name " + n + u"\",\"x\"]";
}

Text BodyMarkup(int rows) {
    Text html = kTableStart;
    for (int i = 0; i < rows; ++i) html += BodyRow(i);
    return html + kTableEnd;
}
Text DataMarkup(int rows) {
    Text html = kTableStart + kTableEnd + kDataOpen;
    for (int i = 0; i < rows; ++i) html += (i ? u",\r\n" : u"") + DataRow(i);
    return html + kDataClose;
}

// The whole script of a table of default settings: as data, the two lines come in
// front of the information line.
Text ScriptOf(bool data) {
    CCorvaneExtension plain;
    plain.m_nDataSource = kAjaxJson + 1;  // no source: the script of the options alone
    Text script = plain.GetDocumentReadyScript();
    if (data) script.insert(script.find(kInfoLine), kDataLines);
    return script;
}

struct ThresholdCase {
    const char* name;
    std::function<std::string()> bytes;
    int rows;  // the rows of the markup, 0..n-1 in order
    bool data;
};

std::string Lines(int count, const char* end = "\r\n") {
    std::string text;
    for (int i = 0; i < count; ++i) text += Line(i) + end;
    return text;
}

std::string Utf16(const std::string& ascii) {
    std::string bytes = "\xFF\xFE";
    for (char c : ascii) bytes += std::string{c, '\0'};
    return bytes;
}

const ThresholdCase kThresholdCases[] = {
    {"rows_1000", [] { return Lines(1000); }, 1000, false},
    {"rows_1001", [] { return Lines(1001); }, 1001, true},
    {"no_final_line_feed", [] { return Lines(1000) + Line(1000); }, 1001, true},
    {"blank_lines_do_not_count", [] { return "\r\n \t\r\n" + Lines(1000) + "  \r\n\r\n"; }, 1000, false},
    {"utf16_rows_1001", [] { return Utf16(Lines(1001)); }, 1001, true},
    {"utf16_rows_1000", [] { return Utf16(Lines(1000)); }, 1000, false},
    // Lines ending in a carriage return alone are one line.
    {"returns_only", [] { return Lines(1001, "\r"); }, -1, false},
    {"zero_byte_ends_the_text", [] { return Lines(1000) + '\0' + Lines(5); }, 1000, false},
};

class ThresholdTest : public testing::TestWithParam<ThresholdCase> {};

TEST_P(ThresholdTest, MarkupAndScriptTakeTheSameForm) {
    const ThresholdCase& c = GetParam();
    TempFolder folder;
    const auto path = folder.path() / "data.csv";
    std::ofstream(path, std::ios::binary) << c.bytes();
    CCorvaneExtension table;
    table.m_nDataSource = kCsvLocal;
    table.m_strFileName = FromUtf8(path.string());
    table.m_strSeparator = u";";
    const Text html = table.GetHtml(u"");
    if (c.rows >= 0) {
        EXPECT_TRUE(html == (c.data ? DataMarkup(c.rows) : BodyMarkup(c.rows)));
    }
    EXPECT_EQ(html.find(u"application/json") != Text::npos, c.data);
    EXPECT_EQ(PublishesRowsAsData(table), c.data);
    EXPECT_EQ(table.GetDocumentReadyScript(), ScriptOf(c.data));
}

INSTANTIATE_TEST_SUITE_P(Csv, ThresholdTest, testing::ValuesIn(kThresholdCases),
                         [](const testing::TestParamInfo<ThresholdCase>& info) { return info.param.name; });

// Whatever the stored choice: the other sources have no rows of their own to write.
TEST(RowsAsDataTest, OnlyLocalSourcesPublishRowsAsData) {
    for (int source : {int(kCsvOnline), int(kMySql), int(kAjaxJson), 7}) {
        for (int largeTables : {int(kLargeTablesAutomatic), int(kLargeTablesAlwaysData)}) {
            CCorvaneExtension table;
            table.m_nDataSource = source;
            table.m_nLargeTables = largeTables;
            EXPECT_FALSE(PublishesRowsAsData(table, 5000)) << source << " " << largeTables;
            EXPECT_FALSE(PublishesRowsAsData(table)) << source << " " << largeTables;
        }
    }
    CCorvaneExtension table;
    table.m_nDataSource = kAccessLocal;
    EXPECT_FALSE(PublishesRowsAsData(table, kRowsAsDataAbove));
    EXPECT_TRUE(PublishesRowsAsData(table, kRowsAsDataAbove + 1));
}

// A fixed choice holds at any size, even for a file that cannot be read (rows -1); a value
// no version stores leaves it to the size, as automatic does.
TEST(RowsAsDataTest, StoredChoiceFixesTheForm) {
    struct Case {
        int largeTables;
        int rows;
        bool data;
    };
    const Case cases[] = {
        {kLargeTablesAutomatic, 3, false},  {kLargeTablesAutomatic, 1001, true},
        {kLargeTablesAlwaysRows, 3, false}, {kLargeTablesAlwaysRows, 1001, false},
        {kLargeTablesAlwaysData, 3, true},  {kLargeTablesAlwaysData, 1001, true},
        {kLargeTablesAlwaysData, 0, true},  {kLargeTablesAlwaysData, -1, true},
        {kLargeTablesAlwaysRows, -1, false}, {3, 3, false},
        {3, 1001, true},                    {-1, 1001, true},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        const auto path = folder.path() / (std::to_string(c.rows) + ".csv");
        if (c.rows >= 0) std::ofstream(path, std::ios::binary) << Lines(c.rows);
        CCorvaneExtension table;
        table.m_nDataSource = kCsvLocal;
        table.m_strFileName = FromUtf8(path.string());
        table.m_nLargeTables = c.largeTables;
        const int rows = c.rows < 0 ? 0 : c.rows;
        const std::string name = std::to_string(c.largeTables) + " " + std::to_string(c.rows);
        EXPECT_TRUE(table.GetHtml(u"") == (c.data ? DataMarkup(rows) : BodyMarkup(rows))) << name;
        EXPECT_EQ(table.GetDocumentReadyScript(), ScriptOf(c.data)) << name;
        EXPECT_EQ(PublishesRowsAsData(table, std::size_t(rows)), c.data) << name;
    }
}

// Order Details has 2,155 records, Shippers three; a table that is not there gives
// one box, from the markup's reading only.
TEST(RowsAsDataTest, AccessTablesTakeTheFormOfTheirRecordCount) {
    static int boxes = 0;
    const MessageBoxHandler previous = SetMessageBoxHandler([](const Text&, int) { ++boxes; });
    struct Case {
        Text table;
        int largeTables;
        bool data;
        Text firstRow;
    };
    const Text orderDetailsAsData = kTableStart + kTableEnd + kDataOpen + u"[\"10248\",\"11\",\"14.0000\"],\r\n";
    const Text shippersAsRows = kTableStart + u"   <tr>\r\n      <td>1</td>\r\n      <td>Speedy Express</td>\r\n";
    const Case cases[] = {
        {u"Order Details", kLargeTablesAutomatic, true, orderDetailsAsData},
        {u"Shippers", kLargeTablesAutomatic, false, shippersAsRows},
        {u"No Such Table", kLargeTablesAutomatic, false, kTableStart + kTableEnd},
        {u"Order Details", kLargeTablesAlwaysRows, false,
         kTableStart + u"   <tr>\r\n      <td>10248</td>\r\n      <td>11</td>\r\n      <td>14.0000</td>\r\n"},
        {u"Shippers", kLargeTablesAlwaysData, true,
         kTableStart + kTableEnd + kDataOpen + u"[\"1\",\"Speedy Express\",\"(503) 555-9831\"],\r\n"},
    };
    for (const Case& c : cases) {
        boxes = 0;
        CCorvaneExtension table;
        table.m_nDataSource = kAccessLocal;
        table.m_strFileName = FromUtf8(FOLDGRID_TESTDATA "/access/nwind.mdb");
        table.m_strDbTable = c.table;
        table.m_nLargeTables = c.largeTables;
        EXPECT_EQ(table.GetHtml(u"").substr(0, c.firstRow.size()), c.firstRow) << ToUtf8(c.table);
        EXPECT_EQ(table.GetDocumentReadyScript(), ScriptOf(c.data)) << ToUtf8(c.table);
        EXPECT_EQ(boxes, c.table == u"No Such Table" ? 1 : 0);
    }
    SetMessageBoxHandler(previous);
}

}  // namespace
