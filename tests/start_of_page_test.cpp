// What comes before the page's document: for a MySQL table the PHP object with its
// settings, as exact text and run by PHP itself with hostile settings; nothing for the
// other sources.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "core/extension.h"
#include "core/stored_values.h"
#include "output/page_program.h"
#include "support/run_program.h"
#include "tests/support/temp_folder.h"

namespace {

using Settings = std::function<void(CCorvaneExtension&)>;
using Literals = std::map<std::string, std::string>;

const std::string kTableObject = FOLDGRID_PAGE_PROGRAMS "/table_object.php";

// The PHP literals a new MySQL table writes where each setting goes.
const Literals kDefaultLiterals = {
    {"server", "''"},         {"user", "''"},           {"password", "''"}, {"database", "''"},
    {"sql", "'SELECT * FROM ``'"}, {"table", "'``'"},       {"fields", "'*'"},    {"filter", "''"},
    {"orderable", "0, 1, 2"}, {"searchable", "0, 1, 2"}, {"target", "null"},
};

// The object's program with these literals where the settings go in, the defaults replaced
// by changes.
std::string Expected(const Literals& changes, bool columnSearch = false) {
    Literals literals = kDefaultLiterals;
    for (const auto& [name, text] : changes) literals[name] = text;
    std::vector<Text> names;
    for (const auto& entry : literals) names.push_back(FromUtf8(entry.first));
    std::vector<ProgramValue> values;
    for (const auto& [name, text] : literals) values.push_back({names[values.size()], FromUtf8(text)});
    Text out;
    AppendProgram(out, ReadBytes(kTableObject), {{u"columnSearch", columnSearch}, {u"exports", literals.count("titles") > 0}},
                  values);
    return ToUtf8(out);
}

// Sets the source before calling set, because a block is written only for MySQL. The setter may
// still change anything, the source included.
std::string StartOfPage(const Settings& set) {
    CCorvaneExtension table;
    table.m_nDataSource = kMySql;
    set(table);
    return ToUtf8(table.GetStartofPageHTML());
}

struct Case {
    const char* name;
    Settings set;
    // Only what differs from the default literals, written as PHP source with the escaping already
    // done.
    Literals literals;
};

const Case kCases[] = {
    {"Defaults", [](CCorvaneExtension&) {}, {}},
    {"ConnectionFieldsAndFilter",
     [](CCorvaneExtension& table) {
         table.m_strMySqlServer = u"db.example:3307";
         table.m_strMySqlUser = u"reader";
         table.m_strMySqlPassword = u"secret";
         table.m_strMySqlDatabase = u"shop";
         table.m_strMySqlTable = u"orders";
         table.m_strMySqlFields = u"id, name";
         table.m_strMySqlFilter = u"id > 5";
     },
     {{"server", "'db.example:3307'"},
      {"user", "'reader'"},
      {"password", "'secret'"},
      {"database", "'shop'"},
      {"sql", "'SELECT id, name FROM `orders` WHERE id > 5'"},
      {"table", "'`orders`'"},
      {"fields", "'id, name'"},
      {"filter", "'id > 5'"}}},
    {"TableWithoutFieldsOrFilter", [](CCorvaneExtension& table) { table.m_strMySqlTable = u"orders"; },
     {{"sql", "'SELECT * FROM `orders`'"}, {"table", "'`orders`'"}}},
    // Any name the server takes is named as an identifier.
    {"TableNameWithHyphen", [](CCorvaneExtension& table) { table.m_strMySqlTable = u"order-items"; },
     {{"sql", "'SELECT * FROM `order-items`'"}, {"table", "'`order-items`'"}}},
    {"TableNamedAsAKeyword", [](CCorvaneExtension& table) { table.m_strMySqlTable = u"order"; },
     {{"sql", "'SELECT * FROM `order`'"}, {"table", "'`order`'"}}},
    {"TableNameWithBackticks", [](CCorvaneExtension& table) { table.m_strMySqlTable = u"we`ird``"; },
     {{"sql", "'SELECT * FROM `we``ird`````'"}, {"table", "'`we``ird`````'"}}},
    {"CustomSqlReplacesTableFieldsAndFilter",
     [](CCorvaneExtension& table) {
         table.m_strMySqlTable = u"orders";
         table.m_strMySqlFields = u"id";
         table.m_strMySqlFilter = u"id > 5";
         table.m_strCustomSql = u"SELECT a, b\r\nFROM t -- all";
     },
     {{"sql", "'SELECT a, b\r\nFROM t -- all'"}, {"table", "null"}}},
    // Every button but the column menu exports rows, with the columns' titles over them.
    {"ExportButtonsGiveTheTitles",
     [](CCorvaneExtension& table) {
         table.m_bButtonPrint = 1;
         table.m_arrColumns = {u"Id|num", u"Zo\u00eb's <b>name</b>", u""};
     },
     {{"titles", "'Id', 'Zo\u00eb\\'s <b>name</b>', ''"}}},
    {"ColumnMenuExportsNothing", [](CCorvaneExtension& table) { table.m_bButtonColVis = 1; }, {}},
    {"LinkDetectionGivesTheTarget",
     [](CCorvaneExtension& table) {
         table.m_bDetectUrls = 1;
         table.m_strUrlTarget = u"_parent";
     },
     {{"target", "'_parent'"}}},
    {"LinkDetectionOffIgnoresTheTarget", [](CCorvaneExtension& table) { table.m_strUrlTarget = u"_parent"; },
     {{"target", "null"}}},
    // Only "false" clears a flag, as the table's script reads it.
    {"ColumnFlags",
     [](CCorvaneExtension& table) {
         table.m_arrColumns = {u"A|num|true|false", u"B|string|false|true", u"C", u"D|auto|yes|TRUE|false"};
     },
     {{"orderable", "0, 2, 3"}, {"searchable", "1, 2, 3"}}},
    {"NoColumns", [](CCorvaneExtension& table) { table.m_arrColumns.clear(); },
     {{"orderable", ""}, {"searchable", ""}}},
    // Quotes, backslashes, "$" and "?>" stay inside their literals.
    {"HostileSettings",
     [](CCorvaneExtension& table) {
         table.m_strMySqlServer = u"h\\o'st?>";
         table.m_strMySqlUser = u"?><?php echo 1; ?>";
         table.m_strMySqlPassword = u"p'w$x\\";
         table.m_strMySqlDatabase = u"d{$b}\\'";
         table.m_strMySqlTable = u"t'?>";
         table.m_strMySqlFields = u"`$f`, '\\'";
         table.m_strMySqlFilter = u"a = '?>' OR b = \"\\\\\"";
         table.m_bDetectUrls = 1;
         table.m_strUrlTarget = u"x' onclick='y\\";
     },
     {{"server", R"('h\\o\'st?>')"},
      {"user", "'?><?php echo 1; ?>'"},
      {"password", R"('p\'w$x\\')"},
      {"database", R"('d{$b}\\\'')"},
      {"sql", R"('SELECT `$f`, \'\\\' FROM `t\'?>` WHERE a = \'?>\' OR b = "\\\\"')"},
      {"table", R"('`t\'?>`')"},
      {"fields", R"('`$f`, \'\\\'')"},
      {"filter", R"('a = \'?>\' OR b = "\\\\"')"},
      {"target", R"('x\' onclick=\'y\\')"}}},
    {"HostileCustomSql", [](CCorvaneExtension& table) { table.m_strCustomSql = u"SELECT '?>', \"$x\", '\\\\' -- '"; },
     {{"sql", R"('SELECT \'?>\', "$x", \'\\\\\' -- \'')"}, {"table", "null"}}},
};

// GoogleTest finds this by the argument's type and uses it to print the parameter, which would
// otherwise appear as raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class StartOfPageTest : public testing::TestWithParam<Case> {};

TEST_P(StartOfPageTest, MySqlTableWritesItsObjectWithTheSettings) {
    EXPECT_EQ(StartOfPage(GetParam().set), Expected(GetParam().literals));
}

INSTANTIATE_TEST_SUITE_P(Cases, StartOfPageTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// In the answer to a request the column searches narrow what the search of the whole
// table found.
TEST(StartOfPage, ColumnFiltersAddTheColumnSearch) {
    const std::string expected = Expected({{"searchable", "0, 2"}}, true);
    EXPECT_NE(expected.find("$this->ColumnConditions($request, $names, $tests, $values);\r\n"), std::string::npos);
    EXPECT_NE(expected.find("private function ColumnConditions("), std::string::npos);
    EXPECT_EQ(StartOfPage([](CCorvaneExtension& table) {
                  table.m_bColumnFilters = 1;
                  table.m_arrColumns = {u"A", u"B|auto|true|false", u"C"};
              }),
              expected);
}

TEST(StartOfPage, OtherSourcesWriteNothing) {
    // 5 and -1 are passed as plain numbers to show that an unexpected source also gives an empty
    // text.
    for (int source : {int(kCsvLocal), int(kCsvOnline), int(kAccessLocal), int(kAjaxJson), 5, -1}) {
        CCorvaneExtension table;
        table.m_nDataSource = source;
        // Filled in although the source does not use them, so that neither setting can start a
        // block by itself.
        table.m_strCustomSql = u"SELECT 1";
        table.m_bDetectUrls = 1;
        EXPECT_EQ(table.GetStartofPageHTML(), u"") << source;
    }
}

// ---- Run by PHP ------------------------------------------------------------------------

bool HavePhp() { return access("/usr/bin/php", X_OK) == 0; }

// What the program printed; PHP without its ini file, so no database extension is there to be reached.
std::string RunPhp(const std::string& program) {
    // Has to stay alive until PHP has finished, as the program file lies in it.
    TempFolder folder;
    const auto path = folder.path() / "page.php";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before PHP opens it.
    std::ofstream(path, std::ios::binary) << program;
    // Sends PHP's own warnings to the error output. There they fail the check below instead of
    // mixing with the text that the tests compare.
    const ProgramResult result = RunProgram({"/usr/bin/php", "-n", "-d", "display_errors=stderr", path.string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    return result.out;
}

// The block, then a program of ours that reads the object's settings back and writes one
// link cell.
TEST(StartOfPagePhp, SettingsReadBackAsTyped) {
    if (!HavePhp()) GTEST_SKIP() << "php is not installed";
    const Text server = u"h\\o'st?>$ID$", user = u"?><?php echo 1; ?>", password = u"p'w$x\\\\'\\$ID$ID$",
               database = u"d{$b}\"\\n", target = u"x' onclick=\"y\\";
    const Text sql = u"SELECT '?>', \"$x\", '\\\\'\r\nFROM t -- '";
    const std::string program =
        StartOfPage([&](CCorvaneExtension& table) {
            table.m_strMySqlServer = server;
            table.m_strMySqlUser = user;
            table.m_strMySqlPassword = password;
            table.m_strMySqlDatabase = database;
            table.m_strCustomSql = sql;
            table.m_bDetectUrls = 1;
            table.m_strUrlTarget = target;
        }) +
        "<?php\n"
        "$object = $GLOBALS['foldgrid']['$ID$'];\n"
        "foreach (array('server', 'user', 'password', 'database', 'sql', 'target') as $name)\n"
        "{\n"
        "   $property = new ReflectionProperty($object, $name);\n"
        "   $property->setAccessible(true);\n"
        "   echo $name, '=', $property->getValue($object), \"\\n\";\n"
        "}\n"
        "$cell = new ReflectionMethod($object, 'Cell');\n"
        "$cell->setAccessible(true);\n"
        "echo $cell->invoke($object, 'HTTPS://x.test/?a=1&b=<2>'), \"\\n\";\n"
        "echo $cell->invoke($object, 'see http://x'), \"\\n\";\n";
    const std::string out = RunPhp(program);
    EXPECT_EQ(out, "server=" + ToUtf8(server) + "\nuser=" + ToUtf8(user) + "\npassword=" + ToUtf8(password) +
                   "\ndatabase=" + ToUtf8(database) + "\nsql=" + ToUtf8(sql) + "\ntarget=" +
                   ToUtf8(target) +
                   "\n<a href='HTTPS://x.test/?a=1&amp;b=&lt;2&gt;' target='x&#039; onclick=&quot;y\\'>"
                   "HTTPS://x.test/?a=1&amp;b=&lt;2&gt;</a>\n"
                   "see http://x\n");
}

// A program that requires the object's file as it stands and calls its private methods
// through Call('Name', arguments...), after setting properties through Set('name', value).
std::string ObjectProgram(const std::string& body) {
    return "<?php\n"
           "require '" + kTableObject + "';\n"
           "$object = $GLOBALS['foldgrid']['$ID$'];\n"
           "function Set($name, $value)\n"
           "{\n"
           "   $property = new ReflectionProperty($GLOBALS['object'], $name);\n"
           "   $property->setAccessible(true);\n"
           "   $property->setValue($GLOBALS['object'], $value);\n"
           "}\n"
           "function Call($name, ...$arguments)\n"
           "{\n"
           "   $method = new ReflectionMethod($GLOBALS['object'], $name);\n"
           "   $method->setAccessible(true);\n"
           "   return $method->invoke($GLOBALS['object'], ...$arguments);\n"
           "}\n" +
           body;
}

// The searches as SQL: every word a LIKE test, on the searchable columns that exist for the
// whole table's search and on its own column for a column's; "%", "_" and "\" escaped with
// backslashes, which an engine that hands the test on keeps, and the backslash named as the
// escape only where the session reads no backslash escapes. Requests of another shape add
// nothing.
TEST(StartOfPagePhp, SearchesAreLikeTestsEscapedWithBackslashes) {
    if (!HavePhp()) GTEST_SKIP() << "php is not installed";
    const std::string program = ObjectProgram(
        "Set('searchable', array(0, 2));\n"
        "$three = array('`id`', '`no`', '`we``ird`');\n"
        "$Search = function ($value) { return array('search' => array('value' => $value)); };\n"
        "foreach (array(false, true) as $noBackslashEscapes)\n"
        "{\n"
        "   Set('noBackslashEscapes', $noBackslashEscapes);\n"
        "   foreach (array(\n"
        "      array(array('search' => array('value' => '100% a\\\\_b \"x y\" x')), $three),\n"
        "      array(array('search' => array('value' => 'a'), 'columns' => array(2 => $Search('b\\\\'))), $three),\n"
        "      array(array('search' => array('value' => 'a')), array()),\n"
        "      array(array('columns' => array($Search('a'), $Search('b'))), $three),\n"
        "      array(array('columns' => array(2 => $Search('a'))), array_slice($three, 0, 2)),\n"
        "      array(array('search' => 'a', 'columns' => array($Search(array('a')), 'b', 2 => array('search' => 'c'))), $three),\n"
        "      array(array('columns' => 'a'), $three),\n"
        "   ) as $case)\n"
        "   {\n"
        "      list($tests, $values) = Call('Conditions', $case[0], $case[1]);\n"
        "      echo implode(' AND ', $tests), ' | ', implode(' ', $values), \"\\n\";\n"
        "   }\n"
        "}\n");
    const std::string plain =
        "(`id` LIKE ? OR `we``ird` LIKE ?) AND (`id` LIKE ? OR `we``ird` LIKE ?) AND (`id` LIKE ? OR `we``ird` LIKE ?) AND "
        "(`id` LIKE ? OR `we``ird` LIKE ?) | %100\\%% %100\\%% %a\\\\\\_b% %a\\\\\\_b% %x y% %x y% %x% %x%\n"
        "(`id` LIKE ? OR `we``ird` LIKE ?) AND `we``ird` LIKE ? | %a% %a% %b\\\\%\n"
        "0 | \n"
        "`id` LIKE ? | %a%\n"
        " | \n"
        " | \n"
        " | \n";
    std::string escaped = plain;
    for (std::size_t at = 0; (at = escaped.find("LIKE ?", at)) != std::string::npos; at += 6)
        escaped.insert(at + 6, " ESCAPE '\\'");
    EXPECT_EQ(RunPhp(program), plain + escaped);
}

// Cells and titles as the CSV file has them: as the browser reads them from the cells and the
// header on show (markup stripped, trimmed with its blanks, line feeds as blanks, CR as line
// feeds, references read), each field in quotes with its quotes doubled.
TEST(StartOfPagePhp, ExportedTextsAreWhatTheTableShows) {
    if (!HavePhp()) GTEST_SKIP() << "php is not installed";
    const std::string program = ObjectProgram(
        "$cells = array('plain', \" \\t both ends \\n\", \"line\\nfeed\", \"cr\\r\\nlf\", \"lone\\rcr\", \"nul\\0\",\n"
        "   '<b>&amp;</b> \"quoted\"', \"\\xC2\\xA0nbsp\\xE3\\x80\\x80\", \"bad \\xFF byte\", '', 'https://x.test/?a=1&b=2');\n"
        "echo Call('CsvLine', array_map(function ($cell) { return Call('ExportedText', $cell); }, $cells)), \"\\n\";\n"
        "$titles = array('Id', ' <b>Zo&euml;</b> &amp; <i>co</i> ', 'a<!-- note -->b<script>x()</script>', \"two\\nlines\", '&lt;tag&gt; &quot;q&quot;');\n"
        "echo Call('CsvLine', array_map(function ($title) { return Call('ExportedMarkup', $title); }, $titles)), \"\\n\";\n");
    EXPECT_EQ(RunPhp(program),
              "\"plain\",\"both ends\",\"line feed\",\"cr\n lf\",\"lone\ncr\",\"nul\xEF\xBF\xBD\",\"<b>&amp;</b> \"\"quoted\"\"\","
              "\"nbsp\",\"bad \xEF\xBF\xBD byte\",\"\",\"https://x.test/?a=1&b=2\"\n"
              "\"Id\",\"Zo\xC3\xAB & co\",\"ab\",\"two lines\",\"<tag> \"\"q\"\"\"\n");
}

// The server setting names one server as typed, or several in order, separated by commas.
TEST(StartOfPagePhp, ServerListsSplitAtCommas) {
    if (!HavePhp()) GTEST_SKIP() << "php is not installed";
    const std::string program = ObjectProgram(
        "foreach (array('', ' db:3306 ', 'a:1,b:2', ' a:1 , ,b:2, ') as $setting)\n"
        "{\n"
        "   echo json_encode(Call('Servers', $setting)), \"\\n\";\n"
        "}\n");
    EXPECT_EQ(RunPhp(program), "[\"\"]\n[\" db:3306 \"]\n[\"a:1\",\"b:2\"]\n[\"a:1\",\"b:2\"]\n");
}

// The rows' count of a search comes from a count of its own, which any engine can hand on.
TEST(StartOfPage, NoCountOfFoundRows) {
    const std::string page = StartOfPage([](CCorvaneExtension& table) {
        table.m_bColumnFilters = 1;
        table.m_bButtonCsv = 1;
    });
    EXPECT_EQ(page.find("SQL_CALC_FOUND_ROWS"), std::string::npos);
    EXPECT_EQ(page.find("FOUND_ROWS()"), std::string::npos);
}

}  // namespace
