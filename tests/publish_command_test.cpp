// foldgrid publish and foldgrid demo, run as the built program.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/stored_codec.h"
#include "tests/support/killed_writer.h"
#include "tests/support/ready_script_run.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

const std::string kFoldgrid = std::string(FOLDGRID_BUILD_DIR) + "/foldgrid";
const fs::path kNodeModules = FOLDGRID_NODE_MODULES;

// The arguments are those a person would type after the program's name; the path of the built
// program is put in front of them.
ProgramResult Foldgrid(std::vector<std::string> args) {
    args.insert(args.begin(), kFoldgrid);
    return RunProgram(args);
}

class PublishTest : public testing::Test {
protected:
    // A new table file holding the defaults and the assignments.
    std::string NewTable(const std::string& name, std::vector<std::string> assignments) {
        const std::string file = (m_temp.path() / name).string();
        // The command becomes new, the file and then the assignments, such as m_nDataSource=4. A
        // failure is reported with EXPECT, because ASSERT cannot be used in a function that
        // returns a value.
        assignments.insert(assignments.begin(), {"new", file});
        const ProgramResult made = Foldgrid(assignments);
        EXPECT_EQ(made.exitCode, 0) << made.err;
        return file;
    }

    // A table file as another program may have written it, past the host's checks.
    std::string StoredTable(const std::string& name, const TableSettings& settings) {
        const std::string file = (m_temp.path() / name).string();
        const Bytes bytes = EncodeStoredTable(settings);
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return file;
    }

    // The folder is not created here: the command has to make it. Tables are written beside it,
    // not in it, so a test can tell that a refused publish left no folder at all.
    fs::path Site() const { return m_temp.path() / "Site"; }

    TempFolder m_temp;
};

// Counts without overlap, since each search starts after the last match: "aa" is found twice in
// "aaaa". The part must not be empty, or the search would not move forward.
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// The closing tag itself is left out. Without one, find gives npos and the whole page is returned.
std::string Head(const std::string& page) { return page.substr(0, page.find("</head>")); }

struct FolderCase {
    const char* name;
    std::vector<std::string> folders;
    bool trailingSeparator;
    // The prefixes are the expected result, not input. They end in a slash, or are empty when the
    // files lie beside the page, so a file name can be appended directly.
    std::string jsPrefix;
    std::string cssPrefix;
};

// The keys count regardless of case and the folder comes out in lower case: "JS|Scripts" puts the
// scripts in scripts/. A later entry for the same key replaces the earlier one, and an entry with
// an empty folder acts like no entry.
const FolderCase kFolderCases[] = {
    {"NoFolderTable", {}, false, "", ""},
    {"NoFolderTableTrailingSeparator", {}, true, "", ""},
    {"ScriptsAndStyles", {"JS|Scripts", "css|styles"}, false, "scripts/", "styles/"},
    {"ScriptsAndStylesTrailingSeparator", {"JS|Scripts", "css|styles"}, true, "scripts/", "styles/"},
    {"LastJsEntryWins", {"js|a", "js|b"}, true, "b/", ""},
    {"EmptySubFolder", {"js|", "css|"}, false, "", ""},
};

class PublishFolders : public PublishTest, public testing::WithParamInterface<FolderCase> {};

TEST_P(PublishFolders, WritesPageJQueryAndCarriedFilesWhereTheFolderTableSays) {
    const FolderCase& c = GetParam();
    const std::string table = NewTable("ajax.fgt", {"m_nDataSource=4", "m_strUrl=data.json"});
    std::vector<std::string> args = {"publish", table, Site().string() + (c.trailingSeparator ? "/" : "")};
    // Each entry becomes an option of its own, in the order of the case. LastJsEntryWins depends
    // on that order.
    for (const std::string& entry : c.folders) args.insert(args.end(), {"--folder", entry});

    const ProgramResult published = Foldgrid(args);

    ASSERT_EQ(published.exitCode, 0) << published.err;
    EXPECT_EQ(published.out, (Site() / "index.html").string() + "\n");
    EXPECT_EQ(published.err, "");
    // ListTree reports a folder as an entry ending in a slash, so the prefixes go in as they are.
    // With scripts/ and styles/ the set has eight entries, without folders six. The comparison is
    // for equality, so a surplus or leftover file fails too.
    std::set<std::string> expected = {"index.html"};
    for (const std::string& prefix : {c.jsPrefix, c.cssPrefix}) {
        if (!prefix.empty()) expected.insert(prefix);
    }
    for (const char* js : {"jquery-1.12.4.min.js", "jquery.datatables.min.js", "datatables.responsive.min.js"}) {
        expected.insert(c.jsPrefix + js);
    }
    for (const char* css : {"jquery.datatables.min.css", "responsive.datatables.min.css"}) {
        expected.insert(c.cssPrefix + css);
    }
    EXPECT_EQ(ListTree(Site()), expected);
    // The file is published under a name with its version but must hold the same bytes as the
    // package's file. Comparing inside EXPECT_TRUE keeps a failure from printing both files in
    // full.
    EXPECT_TRUE(ReadBytes(Site() / (c.jsPrefix + "jquery-1.12.4.min.js")) ==
                ReadBytes(kNodeModules / "jquery/dist/jquery.min.js"));

    // jQuery first, then the module's header tags.
    const std::string head = Head(ReadBytes(Site() / "index.html"));
    // Both tags are searched for as one string, so the style sheet link has to follow the jQuery
    // script directly. Any other script tag in between would make the search fail.
    EXPECT_NE(head.find("<script type=\"text/javascript\" src=\"" + c.jsPrefix +
                        "jquery-1.12.4.min.js\"></script>\r\n"
                        "<link rel=\"stylesheet\" type=\"text/css\" href=\"" + c.cssPrefix +
                        "jquery.datatables.min.css\"/>\r\n"),
              std::string::npos)
        << head;
    EXPECT_NE(head.find("src=\"" + c.jsPrefix + "jquery.datatables.min.js\""), std::string::npos) << head;
}

// The test's name is taken from the case. It has to be unique within the suite and made of letters
// and digits, as googletest requires.
INSTANTIATE_TEST_SUITE_P(Cases, PublishFolders, testing::ValuesIn(kFolderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PublishTest, PageIsAWholeDocumentWithTheIdFilledInEverywhere) {
    const std::string table = NewTable("ajax.fgt", {"m_nDataSource=4", "m_strUrl=data.json"});
    // The options are given once as separate arguments and once joined by an equals sign. Without
    // options the id is foldgrid1 and the language en.
    const struct {
        std::vector<std::string> options;
        std::string id;
        std::string language;
    } cases[] = {
        {{}, "foldgrid1", "en"},
        {{"--id", "orders_2", "--lang", "de-CH"}, "orders_2", "de-CH"},
        {{"--id=t-1", "--lang=zh-Hant-TW"}, "t-1", "zh-Hant-TW"},
        {{"--lang", "es-419"}, "foldgrid1", "es-419"},
    };
    // All cases publish to the same folder, so each one also replaces the page of the case before
    // it.
    for (const auto& [options, id, language] : cases) {
        std::vector<std::string> args = {"publish", table, Site().string()};
        args.insert(args.end(), options.begin(), options.end());
        ASSERT_EQ(Foldgrid(args).exitCode, 0);
        const std::string page = ReadBytes(Site() / "index.html");

        // rfind with position 0 can match nowhere but at the very start, so this tests a prefix:
        // nothing may come before the doctype.
        EXPECT_EQ(page.rfind("<!DOCTYPE html>\r\n<html lang=\"" + language +
                                 "\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
                                 "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n",
                             0),
                  0u);
        // The placeholder must be gone from the whole page. The checks that follow look for the id
        // in each place it belongs: the style rule, the surrounding div, the table and the script.
        EXPECT_EQ(page.find("$ID$"), std::string::npos) << id;
        EXPECT_NE(page.find("<style type=\"text/css\">\r\n#cv_" + id + "\r\n{"), std::string::npos) << id;
        EXPECT_NE(page.find("<body>\r\n<div id=\"cv_" + id + "\">\r\n<table class=\""), std::string::npos) << id;
        EXPECT_NE(page.find(" responsive\" id=\"" + id + "\" width=\"100%\">\r\n"), std::string::npos) << id;
        EXPECT_NE(page.find("</table>\r\n</div>\r\n"), std::string::npos) << id;
        // The table's own script starts with the renderer of the fetched cells, in a scope of its own.
        EXPECT_NE(page.find("<script type=\"text/javascript\">\r\n$(document).ready(function() {\r\n"
                            "   (function()\r\n   {\r\n   var htmlEscapes = "),
                  std::string::npos)
            << id;
        EXPECT_NE(page.find("\r\n   $('#" + id + "').DataTable(\r\n"), std::string::npos) << id;
        EXPECT_NE(page.find("});\r\n</script>\r\n</body>\r\n</html>\r\n"), std::string::npos) << id;
    }
}

TEST_F(PublishTest, OneMediaRuleForEachStoredBreakpointWidestFirst) {
    // The sizes are points and the page gives pixels, multiplied by 4/3 and rounded: 12 becomes
    // 16, 16 becomes 21 and 8 becomes 11. The entries are given out of order. Sorted as text,
    // widest first, 768 would lead; sorted as numbers, 1200 does.
    const std::string table = NewTable("ajax.fgt", {"m_nDataSource=4", "m_mapBreakpointData[768]=16",
                                                    "m_mapBreakpointData[480]=8", "m_mapBreakpointData[1200]=12"});
    ASSERT_EQ(Foldgrid({"publish", table, Site().string(), "--id", "t1"}).exitCode, 0);
    const std::string page = ReadBytes(Site() / "index.html");
    // The order matters because a later rule of equal weight wins in CSS. A screen 400 pixels wide
    // matches all three rules and must end up with the one for 480. The string runs from the brace
    // before the first media rule to the end of the style element, so no further rule can follow
    // unseen.
    EXPECT_NE(page.find("}\r\n"
                        "@media (max-width: 1200px)\r\n{\r\n#cv_t1\r\n{\r\n   font-size: 16px;\r\n}\r\n}\r\n"
                        "@media (max-width: 768px)\r\n{\r\n#cv_t1\r\n{\r\n   font-size: 21px;\r\n}\r\n}\r\n"
                        "@media (max-width: 480px)\r\n{\r\n#cv_t1\r\n{\r\n   font-size: 11px;\r\n}\r\n}\r\n"
                        "</style>\r\n"),
              std::string::npos);
    // A table may hold its size under -1 when no breakpoint is current. That entry must not become
    // a media rule.
    EXPECT_EQ(page.find("max-width: -1px"), std::string::npos);
}

TEST_F(PublishTest, ABreakpointKeyThatIsNoPlainNumberGetsAWarningAndNoRule) {
    TableSettings settings;
    SetDefaults(settings);
    settings.m_nDataSource = 4;
    settings.m_mapBreakpointData[u"600"] = u"9";
    const std::vector<std::string> keys = {"+5", " 5", "5 ", "x", "", "-", "2147483648", "4.5"};
    for (const std::string& key : keys) settings.m_mapBreakpointData[FromUtf8(key)] = u"9";
    const std::string table = StoredTable("keys.fgt", settings);
    const ProgramResult published = Foldgrid({"publish", table, Site().string(), "--id", "t1"});
    ASSERT_EQ(published.exitCode, 0) << published.err;
    for (const std::string& key : keys) {
        EXPECT_NE(published.err.find("foldgrid: warning: breakpoint '" + key + "' is not a number; it gets no style rule\n"),
                  std::string::npos)
            << key;
    }
    const std::string page = ReadBytes(Site() / "index.html");
    EXPECT_EQ(Count(page, "@media"), 1u);
    EXPECT_NE(page.find("@media (max-width: 600px)"), std::string::npos);
}

struct PageNameCase {
    const char* name;
    std::vector<std::string> assignments;
    std::vector<std::string> options;
    std::string page;
};

// The first two cases pass no option, so the name follows from the data source: 2 gives a PHP page
// and 4 an HTML page. The third also has source 2 but names its page itself.
const PageNameCase kPageNameCases[] = {
    {"MySqlIsPhp", {"m_nDataSource=2", "m_strMySqlTable=orders"}, {}, "index.php"},
    {"AjaxIsHtml", {"m_nDataSource=4"}, {}, "index.html"},
    {"PageOptionOverrides", {"m_nDataSource=2"}, {"--page", "orders.php"}, "orders.php"},
};

class PublishPageName : public PublishTest, public testing::WithParamInterface<PageNameCase> {};

TEST_P(PublishPageName, NamesThePageAfterTheDataSource) {
    const std::string table = NewTable("t.fgt", GetParam().assignments);
    std::vector<std::string> args = {"publish", table, Site().string()};
    args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());
    const ProgramResult published = Foldgrid(args);
    ASSERT_EQ(published.exitCode, 0) << published.err;
    EXPECT_EQ(published.out, (Site() / GetParam().page).string() + "\n");
    EXPECT_TRUE(fs::is_regular_file(Site() / GetParam().page));
    // Exactly one index page when the expected name starts with "index.", and none when --page
    // gives another name. This catches a page written under both names.
    EXPECT_EQ(ListTree(Site()).count("index.html") + ListTree(Site()).count("index.php"),
              GetParam().page.rfind("index.", 0) == 0 ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, PublishPageName, testing::ValuesIn(kPageNameCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The program is run only if it can be executed. The module list has one name per line, and the
// line breaks on both sides keep longer names that contain mysqli from matching.
bool PhpHasMysqli() {
    return access("/usr/bin/php", X_OK) == 0 &&
           RunProgram({"/usr/bin/php", "-m"}).out.find("\nmysqli\n") != std::string::npos;
}

// A "$ID$" typed into data, settings or the table's file name is no placeholder:
// the page, written with the id filled in, shows and uses each as typed.
TEST_F(PublishTest, TypedIdPlaceholdersInDataAndSettingsStayAsTyped) {
    const std::string data = (m_temp.path() / "ids.csv").string();
    std::ofstream(data, std::ios::binary) << "a$ID$b;http://x.test/$ID$\r\n";
    const struct {
        const char* form;
        std::vector<std::string> cells;
    } forms[] = {
        {"m_nLargeTables=1",
         {"      <td>a&#36;ID$b</td>\r\n      <td><a href=\"http://x.test/&#36;ID$\" target=\"t&#36;ID$\">"
          "http://x.test/&#36;ID$</a></td>\r\n"}},
        {"m_nLargeTables=2",
         {"[\"a\\u0024ID$b\",\"\\u003ca href=\\\"http://x.test/\\u0024ID$\\\" target=\\\"t&#36;ID$\\\">"
          "http://x.test/\\u0024ID$\\u003c/a>\"]"}},
    };
    for (const auto& [form, cells] : forms) {
        const std::string table =
            NewTable("a$ID$b.fgt", {"--force", "m_nDataSource=0", "m_strFileName=" + data, "m_bDetectUrls=1",
                                    "m_strUrlTarget=t$ID$", "m_strFontName=F$ID$ Sans", "m_bButtonCopy=1",
                                    "m_strButtonCopy=C$ID$", "m_strLangSearch=S$ID$", "m_strLangFirst=F$ID$",
                                    "m_arrColumns=", "m_arrColumns+=A", "m_arrColumns+=B", form});
        const ProgramResult published =
            Foldgrid({"publish", table, Site().string(), "--id", "zz"});
        ASSERT_EQ(published.exitCode, 0) << published.err;
        const std::string page = ReadBytes(Site() / "index.html");
        for (const std::string& part : cells) EXPECT_NE(page.find(part), std::string::npos) << form << ": " << part;
        for (const std::string part : {"<title>a&#36;ID$b</title>", "   font-family: F\\24 ID$ Sans, sans-serif;\r\n",
                                       " id=\"zz\" width=\"100%\"", "#cv_zz\r\n"})
            EXPECT_NE(page.find(part), std::string::npos) << form << ": " << part;
        for (const char* filled : {"azzb", "/zz", "tzz", "Fzz", "Czz", "Szz"})
            EXPECT_EQ(page.find(filled), std::string::npos) << form << ": " << filled;
    }
    // The texts as the plug-in receives them, from the page's script of the body-row form.
    NewTable("a$ID$b.fgt", {"--force", "m_nDataSource=0", "m_strFileName=" + data, "m_bButtonCopy=1",
                            "m_strButtonCopy=C$ID$", "m_strLangSearch=S$ID$", "m_strLangFirst=F$ID$"});
    if (!HaveNode()) GTEST_SKIP() << "node is not installed";
    ASSERT_EQ(Foldgrid({"publish", (m_temp.path() / "a$ID$b.fgt").string(), Site().string(), "--id", "zz"}).exitCode, 0);
    const std::string page = ReadBytes(Site() / "index.html");
    const std::string open = "$(document).ready(function() {\r\n";
    const std::size_t start = page.find(open) + open.size();
    const auto [status, output] = RunInNode(page.substr(start, page.rfind("});\r\n</script>") - start), "");
    ASSERT_EQ(status, 0) << output;
    for (const std::string line : {"options.buttons.0.text = \"C$ID$\"", "options.language.search = \"S$ID$\"",
                                   "options.language.paginate.first = \"F$ID$\"",
                                   "options.language.aria.paginate.first = \"F$ID$\""})
        EXPECT_NE(("\n" + output + "\n").find("\n" + line + "\n"), std::string::npos) << line << "\nin\n" << output;
}

// The connection settings of a MySQL page reach PHP as typed: the page's object, run by
// PHP, holds each as its text.
TEST_F(PublishTest, TypedIdPlaceholdersInTheConnectionReachPhpAsTyped) {
    const std::string table =
        NewTable("m.fgt", {"m_nDataSource=2", "m_strMySqlServer=h$ID$", "m_strMySqlUser=u$ID$",
                           "m_strMySqlPassword=a$ID$b", "m_strMySqlDatabase=d$ID$", "m_strMySqlTable=t$ID$",
                           "m_bDetectUrls=1", "m_strUrlTarget=_$ID$"});
    ASSERT_EQ(Foldgrid({"publish", table, Site().string(), "--id", "zz"}).exitCode, 0);
    const std::string path = (Site() / "index.php").string();
    if (access("/usr/bin/php", X_OK) != 0) GTEST_SKIP() << "php is not installed";
    EXPECT_EQ(RunProgram({"/usr/bin/php", "-l", path}).exitCode, 0);
    const std::string page = ReadBytes(path);
    const std::string program = page.substr(0, page.find("<!DOCTYPE html>")) +
                                "<?php\n"
                                "$object = $GLOBALS['foldgrid']['zz'];\n"
                                "foreach (array('server', 'user', 'password', 'database', 'sql', 'target') as $name)\n"
                                "{\n"
                                "   $property = new ReflectionProperty($object, $name);\n"
                                "   $property->setAccessible(true);\n"
                                "   echo $name, '=', $property->getValue($object), \"\\n\";\n"
                                "}\n";
    std::ofstream(m_temp.path() / "object.php", std::ios::binary) << program;
    const ProgramResult run =
        RunProgram({"/usr/bin/php", "-n", "-d", "display_errors=stderr", (m_temp.path() / "object.php").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, run.out.find("sql=")), "server=h$ID$\nuser=u$ID$\npassword=a$ID$b\ndatabase=d$ID$\n");
    const std::string sql = run.out.substr(run.out.find("sql="), run.out.find("\ntarget=") - run.out.find("sql="));
    EXPECT_NE(sql.find("t$ID$"), std::string::npos) << sql;
    EXPECT_EQ(run.out.substr(run.out.find("\ntarget=")), "\ntarget=_$ID$\n");
}

// The page of a MySQL table is one PHP program: its object first, then the document.
// With the database out of reach the visitor gets the page with an empty table, or an
// empty answer for rows, and the web server's log one line without the password.
TEST_F(PublishTest, MySqlPageStartsWithItsObjectAndSurvivesAnUnreachableDatabase) {
    // Port 1 on the local machine stands for a database out of reach. The password is a text that
    // can be searched for in the log line afterwards.
    const std::string table = NewTable("t.fgt", {"m_nDataSource=2", "m_strMySqlServer=127.0.0.1:1",
                                                 "m_strMySqlUser=reader", "m_strMySqlPassword=s3cret-pw",
                                                 "m_strMySqlTable=orders"});
    ASSERT_EQ(Foldgrid({"publish", table, Site().string(), "--id", "orders_2"}).exitCode, 0);
    const std::string path = (Site() / "index.php").string();
    const std::string page = ReadBytes(path);
    EXPECT_EQ(page.rfind("<?php\r\n$GLOBALS['foldgrid']['orders_2'] = new class('orders_2')\r\n", 0), 0u);
    // The object must end directly before the doctype. PHP swallows the one line break after its
    // closing tag, so the served output can begin with the doctype, as is checked below.
    EXPECT_EQ(Count(page, "->Answer();\r\n?>\r\n<!DOCTYPE html>\r\n"), 1u);
    EXPECT_EQ(page.find("$ID$"), std::string::npos);
    // The checks above need no PHP and have run by now, so only the served page is skipped.
    if (!PhpHasMysqli()) GTEST_SKIP() << "php with mysqli is not installed";

    EXPECT_EQ(RunProgram({"/usr/bin/php", "-l", path}).exitCode, 0);
    // PHP's messages go to the error stream and not into the page. The page can thus be checked as
    // a visitor gets it, and the log line be counted on its own.
    const ProgramResult served = RunProgram({"/usr/bin/php", "-d", "display_errors=stderr", path});
    EXPECT_EQ(served.exitCode, 0);
    EXPECT_EQ(served.out.rfind("<!DOCTYPE html>\r\n", 0), 0u);
    EXPECT_EQ(Count(served.out, " id=\"orders_2\" width=\"100%\">\r\n"), 1u);
    EXPECT_EQ(Count(served.out, "<tbody>\r\n</tbody>\r\n</table>\r\n</div>\r\n"), 1u);
    EXPECT_EQ(served.err.rfind("Foldgrid table orders_2: ", 0), 0u) << served.err;
    EXPECT_EQ(Count(served.err, "\n"), 1u) << served.err;
    EXPECT_EQ(served.err.find("s3cret-pw"), std::string::npos);

    // There is no web server to fill $_GET, so the script sets it before including the page. The
    // id selects the table, and the text '3' has to come back as the number 3.
    const std::string request = "$_GET = array('foldgrid' => 'orders_2', 'draw' => '3'); include '" + path + "';";
    const ProgramResult answer = RunProgram({"/usr/bin/php", "-d", "display_errors=stderr", "-r", request});
    EXPECT_EQ(answer.out, "{\"draw\":3,\"recordsTotal\":0,\"recordsFiltered\":0,\"data\":[]}");
    EXPECT_EQ(Count(answer.err, "\n"), 1u) << answer.err;
}

struct DataFileCase {
    const char* name;
    int dataSource;
    bool present;
    bool allowMissing;  // publish --allow-missing-data
    int exitCode;
    std::string message;  // how stderr begins, then the data file's path; empty: nothing
    std::size_t lines;    // on stderr
};

const DataFileCase kDataFileCases[] = {
    {"CsvMissing", 0, false, false, 2, "foldgrid: CSV file ", 1},
    {"AccessMissing", 3, false, false, 2, "foldgrid: Access database ", 1},
    {"CsvMissingAllowed", 0, false, true, 0, "foldgrid: warning: CSV file ", 1},
    // The module's own box follows: it could not open the database.
    {"AccessMissingAllowed", 3, false, true, 0, "foldgrid: warning: Access database ", 2},
    {"CsvPresent", 0, true, false, 0, "", 0},
};

class PublishDataFile : public PublishTest, public testing::WithParamInterface<DataFileCase> {};

TEST_P(PublishDataFile, AMissingLocalDataFileIsRefusedUnlessAllowed) {
    const DataFileCase& c = GetParam();
    const fs::path data = m_temp.path() / "data.csv";
    if (c.present) std::ofstream(data) << "1;a\r\n2;b\r\n";
    const std::string table =
        NewTable("t.fgt", {"m_nDataSource=" + std::to_string(c.dataSource), "m_strFileName=" + data.string()});
    std::vector<std::string> args = {"publish", table, Site().string()};
    if (c.allowMissing) args.push_back("--allow-missing-data");

    const ProgramResult published = Foldgrid(args);

    EXPECT_EQ(published.exitCode, c.exitCode) << published.err;
    EXPECT_EQ(Count(published.err, "\n"), c.lines) << published.err;
    EXPECT_EQ(published.err.rfind(c.message + (c.message.empty() ? "" : data.string() + " not found"), 0), 0u)
        << published.err;
    if (c.exitCode != 0) {
        EXPECT_FALSE(fs::exists(Site())) << "a refused publish wrote something";
        return;
    }
    EXPECT_TRUE(fs::is_regular_file(Site() / "index.html"));
    EXPECT_TRUE(fs::is_regular_file(Site() / "jquery.datatables.min.js"));
    if (c.present) {
        EXPECT_NE(ReadBytes(Site() / "index.html").find("      <td>2</td>\r\n      <td>b</td>\r\n"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PublishDataFile, testing::ValuesIn(kDataFileCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    std::vector<std::string> args;  // after "publish TABLE"
    std::string message;
};

// Each message is the beginning of the expected one. For languages the cases mark the limits: a
// subtag of nine letters, a leading digit and an empty subtag are refused, while tags such as
// zh-Hant-TW and es-419 are accepted in the test further up.
const RefusalCase kRefusalCases[] = {
    {"IdStartingWithADigit", {"SITE", "--id", "1x"}, "--id '1x' must start"},
    {"IdWithAQuote", {"SITE", "--id", "a\"b"}, "--id 'a\"b' must start"},
    {"PageInAnotherFolder", {"SITE", "--page", "../x.html"}, "--page '../x.html' must be a file name"},
    {"LanguageThatBreaksOutOfItsAttribute", {"SITE", "--lang", "en\" onload=\"x"},
     "--lang 'en\" onload=\"x' must be a"},
    {"LanguageEmpty", {"SITE", "--lang", ""}, "--lang '' must be a language tag"},
    {"LanguageSubtagTooLong", {"SITE", "--lang", "de-abcdefghi"}, "--lang 'de-abcdefghi' must be a language tag"},
    {"LanguageStartingWithADigit", {"SITE", "--lang", "419"}, "--lang '419' must be a language tag"},
    {"LanguageWithAnEmptySubtag", {"SITE", "--lang", "de--CH"}, "--lang 'de--CH' must be a language tag"},
    {"NoFolder", {}, "publish needs a FILE and a folder DIR"},
    {"UnknownOption", {"SITE", "--bogus"}, "unknown option --bogus"},
    {"SubFolderOutside", {"SITE", "--folder", "js|../outside"},
     "--folder 'js|../outside': the sub-folder must lie inside"},
};

class PublishRefusal : public PublishTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(PublishRefusal, RefusesWithOneLineAndWritesNothing) {
    const std::string table = NewTable("t.fgt", {"m_nDataSource=4"});
    std::vector<std::string> args = {"publish", table};
    // The cases are built before any temporary folder exists, so SITE stands in for its path until
    // now. It is replaced only as a whole argument.
    for (const std::string& arg : GetParam().args) args.push_back(arg == "SITE" ? Site().string() : arg);
    const ProgramResult refused = Foldgrid(args);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.err.rfind("foldgrid: " + GetParam().message, 0), 0u) << refused.err;
    EXPECT_EQ(std::count(refused.err.begin(), refused.err.end(), '\n'), 1) << refused.err;
    // The folder must not even have been created, so the arguments have to be checked before the
    // first write.
    EXPECT_FALSE(fs::exists(Site()));
}

INSTANTIATE_TEST_SUITE_P(Cases, PublishRefusal, testing::ValuesIn(kRefusalCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A published site: the page and every file it refers to, byte for byte.
std::map<std::string, std::string> Snapshot(const fs::path& site) {
    std::map<std::string, std::string> files;
    // Folders are entries ending in a slash and get an empty text. Comparing two snapshots
    // therefore also notices a folder that was added or removed, even an empty one.
    for (const std::string& entry : ListTree(site)) files[entry] = entry.back() == '/' ? "" : ReadBytes(site / entry);
    return files;
}

// A site published once, then republished with more files and another id after
// something got in the way: the command fails with one line naming the file, and the
// site stays exactly as it was.
class PublishOverSite : public PublishTest {
protected:
    void SetUp() override {
        const ProgramResult first = Foldgrid(PublishArgs(NewTable("plain.fgt", {"m_nDataSource=4"}), "first"));
        ASSERT_EQ(first.exitCode, 0) << first.err;
    }

    // Both publishes use the same site and sub-folders. What differs is the table, and with it the
    // set of carried files, and the id, which changes the page.
    std::vector<std::string> PublishArgs(const std::string& table, const std::string& id) const {
        return {"publish", table, Site().string(), "--id", id, "--folder", "js|js", "--folder", "css|css"};
    }

    void ExpectRefusedAndSiteUnchanged(const std::string& message) {
        // The snapshot is taken here and not in SetUp, so whatever the test put in the way belongs
        // to the state that must survive. It has to be in place before this call.
        const std::map<std::string, std::string> before = Snapshot(Site());
        const std::string table = NewTable("buttons.fgt", {"m_nDataSource=4", "m_bButtonPdf=1", "m_bButtonCsv=1"});
        const ProgramResult again = Foldgrid(PublishArgs(table, "second"));
        EXPECT_EQ(again.exitCode, 2);
        // Compared in full, so a second line or any further text fails.
        EXPECT_EQ(again.err, "foldgrid: " + message + "\n");
        EXPECT_TRUE(Snapshot(Site()) == before) << "the site changed";
    }
};

struct BlockerCase {
    const char* name;
    std::string blocked;  // below the site: replaced by a folder, or made a plain file
    bool byFolder;
    std::string named;  // the file the message names
    std::string reason;
};

// In the third case the obstacle and the named file differ: css has become a plain file, and the
// message names the first file that should have gone below it.
const BlockerCase kBlockerCases[] = {
    {"FolderInTheWayOfAFile", "js/jquery.datatables.min.js", true, "js/jquery.datatables.min.js",
     "a folder is in the way"},
    {"FolderInTheWayOfThePage", "index.html", true, "index.html", "a folder is in the way"},
    {"FileInTheWayOfAFolder", "css", false, "css/buttons.datatables.min.css", "SITE/css is not a folder"},
};

class PublishBlocked : public PublishOverSite, public testing::WithParamInterface<BlockerCase> {};

TEST_P(PublishBlocked, FailsNamingTheFileAndLeavesTheSiteAsItWas) {
    const BlockerCase& c = GetParam();
    const fs::path blocked = Site() / c.blocked;
    // remove_all takes a single file as well as a folder with its contents, so it serves
    // js/jquery.datatables.min.js and css alike.
    fs::remove_all(blocked);
    if (c.byFolder) {
        // The folder inside keeps the obstacle from being empty, and it appears in the snapshot,
        // so its removal would be noticed.
        fs::create_directories(blocked / "keep");
    } else {
        std::ofstream(blocked) << "in the way";
    }
    std::string reason = c.reason;
    // SITE is replaced by the path of this run. The 4 is the length of that word, and reasons that
    // do not start with it stay as they are.
    if (reason.rfind("SITE", 0) == 0) reason.replace(0, 4, Site().string());
    ExpectRefusedAndSiteUnchanged("cannot write " + (Site() / c.named).string() + ": " + reason);
}

INSTANTIATE_TEST_SUITE_P(Cases, PublishBlocked, testing::ValuesIn(kBlockerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Root ignores permissions, so as root the folder is made immutable instead, where the
// file system and the capabilities allow.
class UnwritableFolder {
public:
    // Other users get permissions without write access. For root the immutable flag is added to
    // the flags already set, because FS_IOC_SETFLAGS writes the whole set. Whether either way
    // worked is kept in m_made, so a test can skip instead of failing.
    explicit UnwritableFolder(fs::path folder) : m_folder(std::move(folder)) {
        if (geteuid() != 0) {
            fs::permissions(m_folder, fs::perms(0555));
            m_made = true;
            return;
        }
        const int fd = open(m_folder.c_str(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            m_made = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        // Read before close, which could change errno. The text has a meaning only when m_made is
        // false.
        m_why = std::strerror(errno);
        if (fd >= 0) close(fd);
    }
    // Undoes what the constructor did, and nothing if it did not succeed. This has to happen
    // before the temporary folder is deleted, since the files in an unwritable folder cannot be
    // removed. A local object in the test body meets this: it goes before the fixture's members.
    ~UnwritableFolder() {
        if (!m_made) return;
        if (geteuid() != 0) {
            fs::permissions(m_folder, fs::perms(0755));
            return;
        }
        const int fd = open(m_folder.c_str(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        if (ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        close(fd);
    }
    // A copy would restore the folder in its own destructor while the other object still counts on
    // it being unwritable.
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

    bool Made() const { return m_made; }
    const std::string& Why() const { return m_why; }

private:
    fs::path m_folder;
    bool m_made = false;
    std::string m_why;
};

TEST_F(PublishOverSite, AFolderThatCannotBeWrittenFailsBeforeAnythingMoves) {
    const UnwritableFolder unwritable(Site() / "js");
    if (!unwritable.Made()) GTEST_SKIP() << "cannot make a folder unwritable for root here: " << unwritable.Why();
    // The two ways fail with different errors: an immutable folder gives EPERM even to root,
    // missing permissions give EACCES. These are the system's texts for them.
    const char* reason = geteuid() == 0 ? "Operation not permitted" : "Permission denied";
    ExpectRefusedAndSiteUnchanged("cannot write " + (Site() / "js/buttons.html5.min.js").string() + ": " + reason);
}

// What a publish killed while it stages leaves: our staging folder, or a file being
// written, unlocked. Returns its name below the site.
std::string KilledWritersLeftover(const fs::path& site, const std::string& folder, bool isFolder) {
    const std::string path = KilledWritersTemporary((site / folder).string(), kTemporaryPrefix, isFolder);
    if (isFolder) std::ofstream(fs::path(path) / "index.html") << "staged by a killed publish";
    return fs::path(path).lexically_relative(site).generic_string() + (isFolder ? "/" : "");
}

TEST_F(PublishOverSite, AReadOnlyFileIsReplacedAndLeftoversOfAKilledPublishAreRemoved) {
    const fs::path carried = Site() / "js/jquery.datatables.min.js";
    std::ofstream(carried, std::ios::trunc) << "stale";
    fs::permissions(carried, fs::perms(0444));
    const std::string staging = KilledWritersLeftover(Site(), "", true);
    const std::string halfWritten = KilledWritersLeftover(Site(), "js", false);
    // The user's, though named as ours are.
    fs::create_directories(Site() / ".foldgrid-photos");
    std::ofstream(Site() / ".foldgrid-photos/holiday.jpg") << "the user's";
    std::ofstream(Site() / ".foldgrid-backup") << "the user's";
    std::ofstream(Site() / "js/.foldgrid-Zx98Yw") << "the user's";
    std::ofstream(Site() / ".index.html.Qw34Er") << "not a name this publish writes";

    const ProgramResult again = Foldgrid(PublishArgs(NewTable("again.fgt", {"m_nDataSource=4"}), "second"));

    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_TRUE(ReadBytes(carried) == ReadBytes(kNodeModules / "datatables.net/js/jquery.dataTables.min.js"));
    const std::set<std::string> tree = ListTree(Site());
    EXPECT_EQ(tree.count(staging), 0u) << staging;
    EXPECT_EQ(tree.count(halfWritten), 0u) << halfWritten;
    for (const char* kept : {".foldgrid-photos/holiday.jpg", ".foldgrid-backup", "js/.foldgrid-Zx98Yw",
                             ".index.html.Qw34Er"}) {
        EXPECT_EQ(tree.count(kept), 1u) << kept;
    }
    EXPECT_NE(ReadBytes(Site() / "index.html").find("id=\"cv_second\""), std::string::npos);
}

TEST_F(PublishTest, ASubFolderNamedLikeOurTemporariesIsPublishedIntoEveryTime) {
    const std::string table = NewTable("t.fgt", {"m_nDataSource=4"});
    for (int run = 0; run < 2; ++run) {
        const ProgramResult published = Foldgrid({"publish", table, Site().string(), "--folder", "js|.foldgrid-aaaaaa"});
        ASSERT_EQ(published.exitCode, 0) << run << ": " << published.err;
        EXPECT_TRUE(fs::is_regular_file(Site() / ".foldgrid-aaaaaa/jquery.datatables.min.js")) << run;
        EXPECT_TRUE(fs::is_regular_file(Site() / ".foldgrid-aaaaaa/jquery-1.12.4.min.js")) << run;
    }
}

mode_t ModeOf(const fs::path& file) {
    struct stat info;
    return stat(file.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// A web server that runs as another user reads every file of the site, whatever the
// designer's umask: each is published with the page's mode, or the mode of the file it
// replaces and read for all.
TEST_F(PublishTest, EveryFileIsReadableForAllWhateverTheUmask) {
    const std::string table = NewTable("t.fgt", {"m_nDataSource=4", "m_bButtonCsv=1", "m_bButtonPdf=1"});
    const std::string publish = "umask 077 && exec " + kFoldgrid + " publish '" + table + "' '" + Site().string() +
                                "' --folder 'js|js' --folder 'css|css'";
    const ProgramResult first = RunProgram({"/bin/sh", "-c", publish});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const std::set<std::string> tree = ListTree(Site());
    for (const std::string& entry : tree) {
        if (entry.back() != '/') {
            EXPECT_EQ(ModeOf(Site() / entry), 0644u) << entry;
        }
    }
    EXPECT_GE(tree.size(), 8u);

    // Over files of other modes: they keep theirs, read for all.
    const std::pair<const char*, mode_t> replaced[] = {
        {"js/pdfmake.min.js", 0600}, {"css/jquery.datatables.min.css", 0664}, {"index.html", 0640}};
    for (const auto& [file, mode] : replaced) fs::permissions(Site() / file, fs::perms(mode));
    const ProgramResult second = RunProgram({"/bin/sh", "-c", publish});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const mode_t expected[] = {0644, 0664, 0644};
    for (std::size_t i = 0; i < std::size(replaced); ++i) {
        EXPECT_EQ(ModeOf(Site() / replaced[i].first), expected[i]) << replaced[i].first;
    }
    EXPECT_EQ(ModeOf(Site() / "js/jquery.datatables.min.js"), 0644u);
}

// A small file system of its own; tests that need one skip where mounting is not allowed.
class SmallFileSystem {
public:
    // The folder has to exist before something can be mounted on it. The size of one megabyte is
    // what lets a test fill it. As with the class above, Why() has a meaning only when Mounted()
    // is false.
    explicit SmallFileSystem(fs::path at) : m_at(std::move(at)) {
        fs::create_directories(m_at);
        m_mounted = mount("tmpfs", m_at.c_str(), "tmpfs", 0, "size=1m") == 0;
        m_why = std::strerror(errno);
    }
    ~SmallFileSystem() {
        // MNT_DETACH takes the file system out of the tree at once, even if something still uses
        // it. The folder is then an ordinary one again when the fixture deletes it.
        if (m_mounted) umount2(m_at.c_str(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool Mounted() const { return m_mounted; }
    const std::string& Why() const { return m_why; }

private:
    fs::path m_at;
    bool m_mounted = false;
    std::string m_why;
};

TEST_F(PublishTest, AFullDiskFailsNamingTheFileAndLeavesTheOldPageAndNothingHalfWritten) {
    const SmallFileSystem disk(m_temp.path() / "disk");
    if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small tmpfs here: " << disk.Why();
    const fs::path site = m_temp.path() / "disk/Site";
    const fs::path rows = m_temp.path() / "rows.csv";
    {
        // The rows lie outside the small disk and come to 1,068,890 bytes, already more than its
        // 1,048,576, before the page adds any tags. The inner block closes the file, so everything
        // is written before the program reads it.
        std::ofstream csv(rows);
        for (int row = 0; row < 40000; ++row) csv << row << ";some text in the row\n";
    }
    // The disk runs full at two different points: on a carried script in the first case, on the
    // page itself in the second. Each message starts with the file's name, so it can be joined to
    // the site's path below.
    const struct {
        const char* name;
        std::vector<std::string> assignments;
        std::string message;
    } cases[] = {
        {"CarriedFile", {"m_nDataSource=4", "m_bButtonPdf=1"}, "pdfmake.min.js: the module could not write it"},
        {"Page", {"m_nDataSource=0", "m_strFileName=" + rows.string()}, "index.html: No space left on device"},
    };
    ASSERT_EQ(Foldgrid({"publish", NewTable("plain.fgt", {"m_nDataSource=4"}), site.string()}).exitCode, 0);
    // One snapshot serves both cases. The second can match it only if the first failure also left
    // nothing behind that takes up space or shows in the tree.
    const std::map<std::string, std::string> before = Snapshot(site);
    for (const auto& c : cases) {
        const ProgramResult full = Foldgrid({"publish", NewTable(std::string(c.name) + ".fgt", c.assignments),
                                             site.string(), "--id", "second"});
        EXPECT_EQ(full.exitCode, 2) << c.name;
        EXPECT_EQ(full.err, "foldgrid: cannot write " + (site / c.message).string() + "\n") << c.name;
        EXPECT_TRUE(Snapshot(site) == before) << c.name << ": the site changed";
    }
}

TEST_F(PublishTest, ASubFolderOnAnotherFileSystemReceivesItsFilesWhole) {
    const SmallFileSystem disk(m_temp.path() / "disk");
    if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small tmpfs here: " << disk.Why();
    // The site must exist before the link can be made in it. js then leads to a folder on the
    // other file system. A rename cannot cross that border, so the scripts have to arrive there by
    // being copied.
    fs::create_directories(Site());
    fs::create_directory(m_temp.path() / "disk/scripts");
    fs::create_directory_symlink(m_temp.path() / "disk/scripts", Site() / "js");

    const ProgramResult published =
        Foldgrid({"publish", NewTable("plain.fgt", {"m_nDataSource=4"}), Site().string(), "--folder", "js|js"});

    ASSERT_EQ(published.exitCode, 0) << published.err;
    // Listed at the real folder and compared for equality, so a temporary file left on the other
    // file system would fail the test as well.
    EXPECT_EQ(ListTree(m_temp.path() / "disk/scripts"),
              (std::set<std::string>{"datatables.responsive.min.js", "jquery-1.12.4.min.js",
                                     "jquery.datatables.min.js"}));
    EXPECT_TRUE(ReadBytes(Site() / "js/jquery.datatables.min.js") ==
                ReadBytes(kNodeModules / "datatables.net/js/jquery.dataTables.min.js"));
}

TEST_F(PublishTest, DemoPublishesTheSampleWithEveryButton) {
    const fs::path demo = m_temp.path() / "demo";
    for (int run = 0; run < 2; ++run) {  // a second run replaces the first
        const ProgramResult shown = Foldgrid({"demo", demo.string()});
        ASSERT_EQ(shown.exitCode, 0) << shown.err;
        EXPECT_NE(shown.out.find((demo / "index.html").string()), std::string::npos) << shown.out;
    }
    EXPECT_TRUE(ReadBytes(demo / "orders.csv") == ReadBytes(fs::path(FOLDGRID_SAMPLE_CSV)));
    const std::set<std::string> tree = ListTree(demo);
    // Only these entries are required; further files may lie beside them. The list covers what the
    // buttons need in addition to the table's own scripts.
    for (const char* file : {"index.html", "orders.fgt", "js/jquery-1.12.4.min.js", "js/jszip.min.js",
                             "js/pdfmake.min.js", "js/vfs_fonts.js", "js/buttons.colvis.min.js",
                             "js/buttons.html5.min.js", "js/buttons.print.min.js", "css/buttons.datatables.min.css"}) {
        EXPECT_EQ(tree.count(file), 1u) << file;
    }
    // The values come back one per line in the order asked for. The table must name the copy of
    // the sample in the demo folder.
    const ProgramResult stored = Foldgrid({"get", (demo / "orders.fgt").string(), "m_nDataSource", "m_strFileName"});
    EXPECT_EQ(stored.out, "m_nDataSource=0\nm_strFileName=" + (demo / "orders.csv").string() + "\n");
    const std::string page = ReadBytes(demo / "index.html");
    EXPECT_NE(page.find("@media (max-width: 768px)"), std::string::npos);
    EXPECT_NE(page.find("<div id=\"cv_orders\">"), std::string::npos);
    // Every sample order is a row, with its link cell.
    const std::string body = page.substr(page.find("<tbody>"));
    EXPECT_EQ(Count(body, "   <tr>\r\n"), Count(ReadBytes(demo / "orders.csv"), "\n"));
    EXPECT_NE(body.find("<td><a href=\"https://shop.example.com/orders/10248\" target=\"_blank\">"), std::string::npos);
}

}  // namespace
