// Tables of more than 1,000 rows publish them as data: the markup and the script take
// the same decision, by the reader's own rules, for CSV files and Access tables.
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

TEST(RowsAsDataTest, OnlyLocalSourcesPublishRowsAsData) {
    for (int source : {int(kCsvOnline), int(kMySql), int(kAjaxJson), 7}) {
        CCorvaneExtension table;
        table.m_nDataSource = source;
        EXPECT_FALSE(PublishesRowsAsData(table, 5000)) << source;
        EXPECT_FALSE(PublishesRowsAsData(table)) << source;
    }
    CCorvaneExtension table;
    table.m_nDataSource = kAccessLocal;
    EXPECT_FALSE(PublishesRowsAsData(table, kRowsAsDataAbove));
    EXPECT_TRUE(PublishesRowsAsData(table, kRowsAsDataAbove + 1));
}

// Order Details has 2,155 records, Shippers three; a table that is not there gives
// one box, from the markup's reading only.
TEST(RowsAsDataTest, AccessTablesTakeTheFormOfTheirRecordCount) {
    static int boxes = 0;
    const MessageBoxHandler previous = SetMessageBoxHandler([](const Text&, int) { ++boxes; });
    struct Case {
        Text table;
        bool data;
        Text firstRow;
    };
    const Case cases[] = {
        {u"Order Details", true, kTableStart + kTableEnd + kDataOpen + u"[\"10248\",\"11\",\"14.0000\"],\r\n"},
        {u"Shippers", false, kTableStart + u"   <tr>\r\n      <td>1</td>\r\n      <td>Speedy Express</td>\r\n"},
        {u"No Such Table", false, kTableStart + kTableEnd},
    };
    for (const Case& c : cases) {
        boxes = 0;
        CCorvaneExtension table;
        table.m_nDataSource = kAccessLocal;
        table.m_strFileName = FromUtf8(FOLDGRID_TESTDATA "/access/nwind.mdb");
        table.m_strDbTable = c.table;
        EXPECT_EQ(table.GetHtml(u"").substr(0, c.firstRow.size()), c.firstRow) << ToUtf8(c.table);
        EXPECT_EQ(table.GetDocumentReadyScript(), ScriptOf(c.data)) << ToUtf8(c.table);
        EXPECT_EQ(boxes, c.table == u"No Such Table" ? 1 : 0);
    }
    SetMessageBoxHandler(previous);
}

}  // namespace
