// The page's programs: how a generator writes one with its values and switches, and each
// program file as a program of its own (as it stands it parses; written with its own values
// it runs under node as a page script).
#include "output/page_program.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "resources/page_programs.h"
#include "tests/support/ready_script_run.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

namespace {

std::string Written(const std::string& program, const std::vector<ProgramSwitch>& switches,
                    const std::vector<ProgramValue>& values) {
    Text out;
    AppendProgram(out, program, switches, values);
    return ToUtf8(out);
}

struct WriteCase {
    const char* name;
    std::string program;
    std::vector<ProgramSwitch> switches;
    std::vector<ProgramValue> values;
    std::string written;
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

const WriteCase kWriteCases[] = {
    {"ValuesReplaceTheirMarkersAndTheRestKeepTheirDefaults",
     "var a = /*=one*/1/*=*/, b = /*=two*/'x'/*=*/;\r\nf(/*=one*/1/*=*/, [/*=list*/0, 1/*=*/]);\r\n",
     {},
     {{u"one", u"'it\\'s'"}, {u"list", u""}},
     "var a = 'it\\'s', b = 'x';\r\nf('it\\'s', []);\r\n"},
    // A setting is outside input: what it writes is never read for markers again.
    {"AValueIsWrittenAsItIs",
     "a(/*=one*/1/*=*/, /*=two*/2/*=*/);\r\n",
     {},
     {{u"one", u"'/*=two*/x/*=*/ $ID$'"}, {u"two", u"3"}},
     "a('/*=two*/x/*=*/ $ID$', 3);\r\n"},
    {"FileLinesAreNeverWritten",
     "//@ a note\r\n   //@ an indented note\r\n//@ if two words is a note\r\na(); //@ not a file line\r\n"
     "   // a comment of the program\r\n",
     {},
     {},
     "a(); //@ not a file line\r\n   // a comment of the program\r\n"},
    {"SwitchesKeepTheirLinesOrTheLinesAfterElse",
     "//@ if on\r\nA\r\n//@ else\r\nB\r\n//@ end\r\n//@ if off\r\nC\r\n//@ else\r\nD\r\n//@ end\r\n"
     "//@ if unnamed\r\nE\r\n//@ end\r\nF\r\n",
     {{u"on", true}, {u"off", false}},
     {},
     "A\r\nD\r\nF\r\n"},
    {"InnerBlocksOfAnOffBlockAreOff",
     "//@ if outer\r\nA\r\n//@ if inner\r\nB\r\n//@ else\r\nC\r\n//@ end\r\n//@ end\r\nD\r\n",
     {{u"outer", false}, {u"inner", true}},
     {},
     "D\r\n"},
    {"InnerBlocksOfAnOnBlockFollowTheirSwitch",
     "//@ if outer\r\nA\r\n//@ if inner\r\nB\r\n//@ else\r\nC\r\n//@ end\r\n//@ end\r\nD\r\n",
     {{u"outer", true}, {u"inner", false}},
     {},
     "A\r\nC\r\nD\r\n"},
    // "$ID$" is the host's, and a marker left open is text.
    {"OtherTextStaysByteForByte",
     "$('#$ID$').on('/*', \"$ID$\"); /* c */ x /= 2; a /*=b*/ c;\r\n\t'\xC3\xBC' \r\nlast line",
     {},
     {{u"b", u"no"}},
     "$('#$ID$').on('/*', \"$ID$\"); /* c */ x /= 2; a /*=b*/ c;\r\n\t'\xC3\xBC' \r\nlast line"},
};

class PageProgramWriteTest : public testing::TestWithParam<WriteCase> {};

TEST_P(PageProgramWriteTest, WritesTheProgramWithItsValues) {
    const WriteCase& c = GetParam();
    EXPECT_EQ(Written(c.program, c.switches, c.values), c.written);
}

INSTANTIATE_TEST_SUITE_P(Cases, PageProgramWriteTest, testing::ValuesIn(kWriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A program file of the source tree, by its name.
std::string ProgramPath(const std::string& name) {
    return std::string(FOLDGRID_PAGE_PROGRAMS "/") + name;
}

std::string ProgramFile(const std::string& name) {
    return ReadBytes(ProgramPath(name));
}

// What is published is the file's bytes: git or an editor that changed its line ends would
// change the page. A block left open (an "end" mistyped) would take the rest of the file with it.
TEST(PageProgramFiles, EmbeddedAsTheFilesHoldThemWithCrLfLinesAndClosedBlocks) {
    ASSERT_GT(kPageProgramsCount, 0u);
    for (std::size_t i = 0; i < kPageProgramsCount; ++i) {
        const ResourceEntry& entry = kPagePrograms[i];
        const std::string file = ProgramFile(ToUtf8(entry.name));
        EXPECT_EQ(PageProgram(entry.name), file) << ToUtf8(entry.name);
        ASSERT_GE(file.size(), 2u);
        EXPECT_EQ(file.substr(file.size() - 2), "\r\n") << ToUtf8(entry.name);
        for (std::size_t at = 0; at < file.size(); ++at) {
            const bool lineEnd = file[at] == '\r' || file[at] == '\n';
            const bool pair = file.compare(at, 2, "\r\n") == 0 || (at > 0 && file.compare(at - 1, 2, "\r\n") == 0);
            EXPECT_TRUE(!lineEnd || pair) << ToUtf8(entry.name) << " at " << at;
        }
        int open = 0;
        std::istringstream lines(file);
        for (std::string line; std::getline(lines, line);) {
            line.erase(0, line.find_first_not_of(" \t"));
            if (line.rfind("//@ if ", 0) == 0) ++open;
            if (line == "//@ end\r") --open;
            EXPECT_GE(open, 0) << ToUtf8(entry.name) << ": " << line;
        }
        EXPECT_EQ(open, 0) << ToUtf8(entry.name);
    }
}

// Every switch's lines in and every value at its default, each file is a program of its language.
TEST(PageProgramFiles, ParseAsTheyStand) {
    const struct {
        std::u16string_view type;
        std::vector<std::string> check;
    } kCheckers[] = {
        {u"JS", {"/usr/bin/env", "node", "--check"}},
        {u"PHP", {"/usr/bin/php", "-n", "-l"}},
    };
    if (!HaveNode() || access("/usr/bin/php", X_OK) != 0) GTEST_SKIP() << "node or php is not installed";
    for (std::size_t i = 0; i < kPageProgramsCount; ++i) {
        const ResourceEntry& entry = kPagePrograms[i];
        for (const auto& checker : kCheckers) {
            if (checker.type != entry.type) continue;
            std::vector<std::string> args = checker.check;
            args.push_back(ProgramPath(ToUtf8(entry.name)));
            const ProgramResult result = RunProgram(args);
            EXPECT_EQ(result.exitCode, 0) << ToUtf8(entry.name) << "\n" << result.out << result.err;
        }
    }
}

// A visitor's browser must never freeze on a file or a cell made to be slow: every step of
// cutting, decoding, sorting and showing takes time linear in what it reads. The node script times
// each on n and 4n characters (an unclosed quote and 400,000 blanks among them, at a
// smaller n) and fails a step that grows by much more than four times.
TEST(PageProgramFiles, CuttingDecodingSortingAndShowingTakeLinearTime) {
    if (!HaveNode()) GTEST_SKIP() << "node is not installed";
    const std::string loader = ProgramFile("csv_loader.js");
    const struct {
        const char* file;
        std::string text;
    } programs[] = {
        {"quoted.js", Written(loader, {{u"cutter", true}, {u"quoted", true}}, {})},
        {"plain.js", Written(loader, {{u"cutter", true}}, {})},
        {"sort.js", Written(ProgramFile("comma_sort_types.js"), {}, {})},
        {"render.js", Written(ProgramFile("cell_renderer.js"), {{u"links", true}}, {})},
    };
    TempFolder folder;
    std::vector<std::string> args = {"/usr/bin/env", "node", FOLDGRID_FIXTURES "/linear_time.js"};
    for (const auto& program : programs) {
        std::ofstream(folder.path() / program.file, std::ios::binary) << program.text;
        args.push_back((folder.path() / program.file).string());
    }
    const ProgramResult result = RunProgram(args);
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
}

struct StandaloneCase {
    const char* name;
    const char* file;
    std::vector<ProgramSwitch> switches;
    std::string data;  // what a fetch answers
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

void PrintTo(const StandaloneCase& c, std::ostream* os) { *os << c.name; }

// Three columns, ";" between fields, "\r\n" after each line, links opening in "_blank": the
// values the files hold.
const StandaloneCase kStandaloneCases[] = {
    // Every record that is not blank is a row, however short: the file's bytes as they are.
    {"LoaderCutsEveryRecordAfterTheTitleRow",
     "csv_loader.js",
     {{u"cutter", true}, {u"fetch", true}, {u"titles", true}},
     "\r\nA;B;C\r\n1;2;3\r\nabc\r\n4;5;6;7\r\n8\r\n",
     {"fetch = {\"method\":\"GET\",\"url\":\"data.csv\",\"responseType\":\"arraybuffer\"}", "rows = 4",
      "cell.0.2.display = \"3\"", "cell.1.0.display = \"abc\"", "cell.2.0.display = \"4\"", "cell.2.2.display = \"6\"",
      "cell.3.0.display = \"8\"", "cell.3.1.display = \"\""},
     {"cell.2.3", "cell.4."}},
    {"LoaderCutsQuotedFields",
     "csv_loader.js",
     {{u"cutter", true}, {u"fetch", true}, {u"quoted", true}},
     "\"a;b\";\"c\"\"d\"\r\n\"x\r\ny\";2;3\r\n",
     {"rows = 2", "cell.0.0.display = \"a;b\"", "cell.0.1.display = \"c\\\"d\"", "cell.0.2.display = \"\"",
      "cell.1.0.display = \"x\\ny\""},
     {"cell.2."}},
    {"RendererMakesOnlyWebAddressesLinks",
     "cell_renderer.js",
     {{u"links", true}},
     R"([["<b>x</b>", "https://e.test/?a=1&b=2", "javascript:alert(1)//http://x"]])",
     {"cell.0.0.display = \"&lt;b&gt;x&lt;/b&gt;\"",
      "cell.0.1.display = \"<a href=\\\"https://e.test/?a=1&amp;b=2\\\" target=\\\"_blank\\\">"
      "https://e.test/?a=1&amp;b=2</a>\"",
      "cell.0.1.sort = \"https://e.test/?a=1&b=2\"", "cell.0.2.display = \"javascript:alert(1)//http://x\""},
     {}},
    {"RendererWithoutLinksWritesText",
     "cell_renderer.js",
     {},
     R"([["https://e.test/?a=1&b=2"]])",
     {"cell.0.0.display = \"https://e.test/?a=1&amp;b=2\""},
     {"<a"}},
};

class PageProgramStandaloneTest : public testing::TestWithParam<StandaloneCase> {};

TEST_P(PageProgramStandaloneTest, RunsUnderNode) {
    if (!HaveNode()) GTEST_SKIP() << "node is not installed";
    const StandaloneCase& c = GetParam();
    std::vector<ProgramSwitch> switches = c.switches;
    switches.push_back({u"standalone", true});
    const std::string script = Written(ProgramFile(c.file), switches, {});
    const auto [status, output] = RunInNode(script, c.data);
    ASSERT_EQ(status, 0) << output;
    const std::string lines = "\n" + output + "\n";
    for (const std::string& line : c.present) EXPECT_NE(lines.find("\n" + line + "\n"), std::string::npos) << line << "\nin\n" << output;
    for (const std::string& text : c.absent) EXPECT_EQ(output.find(text), std::string::npos) << text << "\nin\n" << output;
}

INSTANTIATE_TEST_SUITE_P(Cases, PageProgramStandaloneTest, testing::ValuesIn(kStandaloneCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
