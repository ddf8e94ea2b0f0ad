// The table markup: exact texts for every source, the class list, the header, the cut
// of local rows into cells, link cells, and the generated PHP with hostile settings.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/extension.h"
#include "core/stored_values.h"
#include "platform/message_box.h"
#include "support/run_program.h"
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

const Text kPhpSettings =
    u"$mysql_host = 'db.example';\r\n"
    u"$mysql_user = 'reader';\r\n"
    u"$mysql_password = 'secret';\r\n"
    u"$mysql_database = 'shop';\r\n"
    u"$mysql_table = 'orders';\r\n"
    u"$db = mysqli_connect($mysql_host, $mysql_user, $mysql_password);\r\n"
    u"mysqli_select_db($db, $mysql_database);\r\n"
    u"mysqli_set_charset($db, 'utf8');\r\n";

const Text kPhpLoopStart =
    u"<?php\r\n"
    u"while ($row = mysqli_fetch_row($result))\r\n"
    u"{\r\n"
    u"   echo \"   <tr>\\n\";\r\n"
    u"   foreach ($row as $cell)\r\n"
    u"   {\r\n";
const Text kPhpLoopEnd =
    u"   }\r\n"
    u"   echo \"   </tr>\\n\";\r\n"
    u"}\r\n"
    u"?>\r\n";

void SetMySql(CCorvaneExtension& table) {
    table.m_nDataSource = kMySql;
    table.m_strMySqlServer = u"db.example";
    table.m_strMySqlUser = u"reader";
    table.m_strMySqlPassword = u"secret";
    table.m_strMySqlDatabase = u"shop";
    table.m_strMySqlTable = u"orders";
}

TEST(MarkupTest, MySqlWithoutLinks) {
    CCorvaneExtension table;
    SetMySql(table);
    EXPECT_EQ(table.GetHtml(u""),
              u"<?php\r\n" + kPhpSettings + u"$sql = \"SELECT * FROM \".$mysql_table;\r\n" +
                  u"$result = mysqli_query($db, $sql);\r\n?>\r\n" + kDefaultOpen + kDefaultHead + kPhpLoopStart +
                  u"      echo \"      <td>\" . htmlspecialchars((string)$cell, ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8') . "
                  u"\"</td>\\n\";\r\n" +
                  kPhpLoopEnd + kEnd);
}

TEST(MarkupTest, MySqlWithLinks) {
    CCorvaneExtension table;
    SetMySql(table);
    table.m_bDetectUrls = 1;
    table.m_strUrlTarget = u"_parent";
    EXPECT_EQ(table.GetHtml(u""),
              u"<?php\r\n"
              u"function format_link($url)\r\n"
              u"{\r\n"
              u"   if (!empty($url))\r\n"
              u"   {\r\n"
              u"      return \"<a href='\" . htmlspecialchars($url, ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8') . "
              u"\"' target='_parent'>\" . htmlspecialchars($url, ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8') . \"</a>\";\r\n"
              u"   }\r\n"
              u"   return '';\r\n"
              u"}\r\n" +
                  kPhpSettings + u"$sql = \"SELECT * FROM \".$mysql_table;\r\n" +
                  u"$result = mysqli_query($db, $sql);\r\n?>\r\n" + kDefaultOpen + kDefaultHead + kPhpLoopStart +
                  u"      if ((strpos((string)$cell,'http:') !== false) || (strpos((string)$cell,'https:') !== false))\r\n"
                  u"      {\r\n"
                  u"         $cell = format_link($cell);\r\n"
                  u"      }\r\n"
                  u"      else\r\n"
                  u"      {\r\n"
                  u"         $cell = htmlspecialchars((string)$cell, ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8');\r\n"
                  u"      }\r\n"
                  u"      echo \"      <td>\" . $cell . \"</td>\\n\";\r\n" +
                  kPhpLoopEnd + kEnd);
}

TEST(MarkupTest, MySqlQueryLine) {
    struct Case {
        Text fields, filter, customSql, line;
    };
    const Case cases[] = {
        {u"", u"", u"", u"$sql = \"SELECT * FROM \".$mysql_table;\r\n"},
        {u"id, name", u"id > 5", u"", u"$sql = \"SELECT id, name FROM \".$mysql_table.\" WHERE id > 5\";\r\n"},
        {u"", u"name = 'x'", u"", u"$sql = \"SELECT * FROM \".$mysql_table.\" WHERE name = 'x'\";\r\n"},
        {u"id", u"id > 5", u"SELECT 1", u"$sql = \"SELECT 1\";\r\n"},
        // The SQL typed is the SQL sent: nothing in it is interpolated or unescaped.
        {u"", u"", u"SELECT \"$a\", '\\n' FROM t", u"$sql = \"SELECT \\\"\\$a\\\", '\\\\n' FROM t\";\r\n"},
        {u"`$x`", u"a = \"\\\"", u"", u"$sql = \"SELECT `\\$x` FROM \".$mysql_table.\" WHERE a = \\\"\\\\\\\"\";\r\n"},
    };
    for (const Case& c : cases) {
        CCorvaneExtension table;
        SetMySql(table);
        table.m_strMySqlFields = c.fields;
        table.m_strMySqlFilter = c.filter;
        table.m_strCustomSql = c.customSql;
        const Text html = table.GetHtml(u"");
        const std::size_t at = html.find(u"$sql = ");
        ASSERT_NE(at, Text::npos);
        EXPECT_EQ(html.substr(at, html.find(u"\r\n", at) + 2 - at), c.line) << ToUtf8(c.customSql);
    }
}

TEST(MarkupTest, MySqlSettingsAreQuotedLiterals) {
    CCorvaneExtension table;
    SetMySql(table);
    table.m_strMySqlPassword = u"it's \\ 'x'; echo 1; //";
    table.m_strMySqlTable = u"o'rders";
    const Text html = table.GetHtml(u"");
    EXPECT_NE(html.find(u"$mysql_password = 'it\\'s \\\\ \\'x\\'; echo 1; //';\r\n"), Text::npos);
    EXPECT_NE(html.find(u"$mysql_table = 'o\\'rders';\r\n"), Text::npos);
}

TEST(MarkupTest, MySqlLinkTargetIsEscaped) {
    CCorvaneExtension table;
    SetMySql(table);
    table.m_bDetectUrls = 1;
    table.m_strUrlTarget = u"x' onclick=\"$y\"";
    const Text html = table.GetHtml(u"");
    EXPECT_NE(html.find(u"target='x&#039; onclick=&quot;\\$y&quot;'>"), Text::npos);
}

// ---- The generated PHP, run -----------------------------------------------------------

bool HavePhp() { return access("/usr/bin/php", X_OK) == 0; }

std::string RunPhp(const TempFolder& folder, const std::string& program) {
    const auto path = folder.path() / "page.php";
    std::ofstream(path, std::ios::binary) << program;
    const ProgramResult result = RunProgram({"/usr/bin/php", "-n", "-d", "display_errors=stderr", path.string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    return result.out;
}

// The settings read back from the generated literals exactly as typed.
TEST(MarkupPhpTest, LiteralsReadBackAsTyped) {
    if (!HavePhp()) GTEST_SKIP() << "php is not installed";
    CCorvaneExtension table;
    SetMySql(table);
    table.m_strMySqlServer = u"h\\o'st";
    table.m_strMySqlPassword = u"p\\'\\\\w$d\"";
    table.m_strMySqlTable = u"t'; phpinfo(); //";
    table.m_strMySqlFields = u"`$f`, \"\\\"";
    table.m_strMySqlFilter = u"a = '{$x}' AND b = \"\\\\\"";
    const std::string html = ToUtf8(table.GetHtml(u""));
    // Keep the assignments and the query; drop the connection and everything after.
    std::string program = "<?php\n";
    for (const char* name : {"$mysql_host = ", "$mysql_password = ", "$mysql_table = ", "$sql = "}) {
        const std::size_t at = html.find(name);
        ASSERT_NE(at, std::string::npos) << name;
        program += html.substr(at, html.find("\r\n", at) - at) + "\n";
    }
    program += "echo $mysql_host, \"\\n\", $mysql_password, \"\\n\", $mysql_table, \"\\n\", $sql;\n";
    TempFolder folder;
    EXPECT_EQ(RunPhp(folder, program),
              "h\\o'st\np\\'\\\\w$d\"\nt'; phpinfo(); //\n"
              "SELECT `$f`, \"\\\" FROM t'; phpinfo(); // WHERE a = '{$x}' AND b = \"\\\\\"");
}

// Cells from the database come out as text, links with escaped href, target and text.
TEST(MarkupPhpTest, RowLoopEscapesEveryCell) {
    if (!HavePhp()) GTEST_SKIP() << "php is not installed";
    for (int detectUrls : {0, 1}) {
        CCorvaneExtension table;
        SetMySql(table);
        table.m_bDetectUrls = detectUrls;
        table.m_strUrlTarget = u"_blank";
        std::string html = ToUtf8(table.GetHtml(u""));
        // The link function stays; the connection is replaced by rows of our own.
        const std::size_t settings = html.find("$mysql_host");
        const std::size_t loop = html.find("<?php", settings);
        std::string program = html.substr(0, settings) +
                              "$result = [['<img src=x onerror=alert(1)>', \"a'b\\\"c&d\", null],\n"
                              "           ['https://x.test/?a=1&b=\\'2\\'\"><script>', \"bad \\xff byte\", '7']];\n"
                              "?>\n" +
                              html.substr(loop, html.find("?>", loop) + 2 - loop);
        const std::string call = "mysqli_fetch_row($result)";
        program.replace(program.find(call), call.size(), "array_shift($result)");
        const std::string link =
            detectUrls ? "<a href='https://x.test/?a=1&amp;b=&#039;2&#039;&quot;&gt;&lt;script&gt;' target='_blank'>"
                         "https://x.test/?a=1&amp;b=&#039;2&#039;&quot;&gt;&lt;script&gt;</a>"
                       : "https://x.test/?a=1&amp;b=&#039;2&#039;&quot;&gt;&lt;script&gt;";
        TempFolder folder;
        EXPECT_EQ(RunPhp(folder, program),
                  "   <tr>\n"
                  "      <td>&lt;img src=x onerror=alert(1)&gt;</td>\n"
                  "      <td>a&#039;b&quot;c&amp;d</td>\n"
                  "      <td></td>\n"
                  "   </tr>\n"
                  "   <tr>\n"
                  "      <td>" + link + "</td>\n"
                  "      <td>bad \xef\xbf\xbd byte</td>\n"
                  "      <td>7</td>\n"
                  "   </tr>\n")
            << "link detection " << detectUrls;
    }
}

}  // namespace
