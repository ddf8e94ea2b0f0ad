// The table markup: exact texts for every source, the class list, the header, the cut
// of local rows into cells, link cells, and the MySQL table's calls to its PHP object.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "core/extension.h"
#include "core/stored_values.h"
#include "platform/message_box.h"
#include "tests/support/large_csv.h"
#include "tests/support/temp_folder.h"

namespace {

const Text kDefaultOpen =
    u"<table class=\"hover order-column row-border stripe nowrap responsive\" id=\"$ID$\" width=\"100%\">\r\n";
const Text kDefaultHead =
    u"<thead>\r\n   <tr>\r\n      <th>Column1</th>\r\n      <th>Column2</th>\r\n      <th>Column3</th>\r\n"
    u"   </tr>\r\n</thead>\r\n<tbody>\r\n";
const Text kEnd = u"</tbody>\r\n</table>\r\n";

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

// The web sources, and stored numbers no source has.
TEST(MarkupTest, SourcesWithoutLocalRowsLeaveTheBodyEmpty) {
    for (int source : {int(kCsvOnline), int(kAjaxJson), 5, -1}) {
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
    Text body;
};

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
    EXPECT_EQ(table.GetHtml(u""), kDefaultOpen + kDefaultHead + c.body + kEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvMarkupTest,
    testing::Values(
        CsvCase{"three_fields", "a;b;c\r\n", u";", 0, u"_blank", Row({u"a", u"b", u"c"})},
        CsvCase{"first_character_only", "a|b;c\n", u"|;", 0, u"_blank", Row({u"a", u"b;c"})},
        CsvCase{"comma_when_empty", "a,b;c\n", u"", 0, u"_blank", Row({u"a", u"b;c"})},
        CsvCase{"own_number_of_cells", "x\ny;z;w;v\n", u";", 0, u"_blank", Row({u"x"}) + Row({u"y", u"z", u"w", u"v"})},
        CsvCase{"empty_fields", "a;;b;\n;\n", u";", 0, u"_blank", Row({u"a", u"", u"b", u""}) + Row({u"", u""})},
        CsvCase{"inserted_unchanged", "<b>&amp;\"</b>|'\n", u"|", 0, u"_blank", Row({u"<b>&amp;\"</b>", u"'"})},
        CsvCase{"link_default_target", "see https:;x\n", u";", 1, u"_blank",
                Row({u"<a href=\"see https:\" target=\"_blank\">see https:</a>", u"x"})},
        CsvCase{"link_detection_off", "see https:\n", u";", 0, u"_blank", Row({u"see https:"})},
        CsvCase{"links_case_sensitive", "HTTP://a;http:b;httpx;https\n", u";", 1, u"_self",
                Row({u"HTTP://a", u"<a href=\"http:b\" target=\"_self\">http:b</a>", u"httpx", u"https"})},
        CsvCase{"link_after_false_start", "http https://q\n", u";", 1, u"_top",
                Row({u"<a href=\"http https://q\" target=\"_top\">http https://q</a>"})},
        CsvCase{"non_ascii_rows", "K\xc3\xb6ln;x\nplain;y\n", u";", 1, u"_blank", Row({u"Köln", u"x"}) + Row({u"plain", u"y"})},
        CsvCase{"non_ascii_link", "\xe2\x86\x92 http://\xc3\xa9.fr\n", u";", 1, u"t",
                Row({u"<a href=\"→ http://é.fr\" target=\"t\">→ http://é.fr</a>"})},
        CsvCase{"non_ascii_separator", "a\xc2\xa7" "b\nc;d\n", u"§", 0, u"_blank", Row({u"a", u"b"}) + Row({u"c;d"})},
        CsvCase{"empty_file", "", u";", 0, u"_blank", u""}),
    [](const testing::TestParamInfo<CsvCase>& info) { return info.param.name; });

TEST(MarkupTest, MissingCsvFileGivesAnEmptyBodyAndNoMessage) {
    static int boxes = 0;
    const MessageBoxHandler previous = SetMessageBoxHandler([](const Text&, int) { ++boxes; });
    CCorvaneExtension table;
    table.m_nDataSource = kCsvLocal;
    table.m_strFileName = u"/nonexistent/data.csv";
    EXPECT_EQ(table.GetHtml(u""), kDefaultOpen + kDefaultHead + kEnd);
    EXPECT_EQ(boxes, 0);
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

    table.m_strDbTable = u"Missing Table";
    EXPECT_EQ(table.GetHtml(u""), kDefaultOpen + kDefaultHead + kEnd);
    EXPECT_EQ(boxes.size(), 1u);
    SetMessageBoxHandler(previous);
}

// Many rows: the markup holds every one of them in order, of both storage kinds.
TEST(MarkupTest, LargeCsvKeepsEveryRow) {
    TempFolder folder;
    const auto path = folder.path() / "many.csv";
    Text expected;
    for (const LargeCsvRow& row : WriteLargeCsv(path, 30000)) {
        const Text link = FromUtf8(row.link);
        const Text linkCell = u"<a href=\"" + link + u"\" target=\"_blank\">" + link + u"</a>";
        expected += Row({FromUtf8(row.id), FromUtf8(row.word), linkCell});
    }
    CCorvaneExtension table;
    table.m_nDataSource = kCsvLocal;
    table.m_strFileName = FromUtf8(path.string());
    table.m_bDetectUrls = 1;
    const Text html = table.GetHtml(u"");
    EXPECT_EQ(html.size(), (kDefaultOpen + kDefaultHead + expected + kEnd).size());
    EXPECT_TRUE(html == kDefaultOpen + kDefaultHead + expected + kEnd);
}

// ---- MySQL -------------------------------------------------------------------------

// The table only calls the object the start of the page made: no setting reaches the
// markup, whatever it holds.
TEST(MarkupTest, MySqlTableCallsThePagesObject) {
    const Text expected =
        u"<table class=\"hover order-column row-border stripe nowrap responsive\" id=\"$ID$\" width=\"100%\""
        u"<?php echo $GLOBALS['foldgrid']['$ID$']->Open(); ?>>\r\n" +
        kDefaultHead + u"<?php $GLOBALS['foldgrid']['$ID$']->Rows(); ?>\r\n" + kEnd;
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
