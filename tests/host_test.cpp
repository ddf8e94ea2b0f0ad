// The foldgrid program run as a process: table files made, changed, read and emitted
// through the real module boundary.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "host/setting_limits.h"
#include "support/default_table.h"
#include "support/distinct_settings.h"
#include "support/run_program.h"
#include "tests/support/killed_writer.h"
#include "tests/support/temp_folder.h"

namespace {

// Gives each test a folder of its own and the path of a table in it. The table does not exist
// until NewTable or WriteTable makes it, so a test can also start from damaged or foreign bytes.
class HostProgram : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running; with an empty folder path the table
    // would be /t.fgt.
    void SetUp() override { ASSERT_FALSE(m_folder.path().empty()); }

    // Makes the table through the program itself, with the assignments applied by the same
    // command. An ASSERT in a helper leaves only the helper, so after a failure the test goes on
    // and reports its own checks as well.
    void NewTable(std::vector<std::string> assignments = {}) {
        assignments.insert(assignments.begin(), {"new", m_table});
        const ProgramResult result = RunFoldgrid(assignments);
        ASSERT_EQ(result.exitCode, 0) << result.err;
    }

    Bytes TableBytes() const {
        const std::string content = ReadWholeFile(m_table);
        return Bytes(content.begin(), content.end());
    }

    // Goes around the program, so that contents which set would refuse can be stored. The old
    // content is truncated, and the stream is closed at the end of the statement, before any
    // program reads the file.
    void WriteTable(const Bytes& bytes) const {
        std::ofstream(m_table, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }

    // Files in the folder other than the table: a leftover temporary file shows up here.
    int OtherFiles() const {
        // ls writes one name a line when its output is no terminal, and -A includes names that
        // begin with a dot. Links and folders count too. The table must exist, since one line is
        // taken off for it: an empty folder would give -1.
        const ProgramResult listing = RunProgram({"/bin/ls", "-A", m_dir});
        int count = 0;
        for (char c : listing.out) count += c == '\n';
        return count - 1;
    }

    TempFolder m_folder;
    // This and m_table are built from the members above them, so the order of the declarations
    // matters.
    const std::string m_dir = m_folder.path().string();
    const std::string m_table = m_dir + "/t.fgt";
};

TEST_F(HostProgram, NewWritesExactlyTheDefaultSequence) {
    NewTable();
    EXPECT_EQ(TableBytes(), DefaultTableBytes());
    EXPECT_EQ(OtherFiles(), 0);
}

TEST_F(HostProgram, GetPrintsEveryValueInStoredOrder) {
    NewTable();
    const ProgramResult result = RunFoldgrid({"get", m_table});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string& out = result.out;
    // 95 is the length of the five lines expected here, 12 + 8 + 16 + 15 + 44 characters, and has
    // to change with them.
    EXPECT_EQ(out.substr(0, 95),
              "version=100\nm_nID=0\nm_nDataSource=2\nm_strFileName=\n"
              "m_arrColumns[0]=Column1|auto|true|true|true\n");
    EXPECT_NE(out.find("\nm_clrSelected=0x00D9BEB0\n"), std::string::npos);
    EXPECT_NE(out.find("\nm_mapBreakpointData[-1]=10\n"), std::string::npos);
    // Compares positions only. If the first name were missing, find would give npos, which is less
    // than nothing, and the check would fail.
    EXPECT_LT(out.find("m_bShowInfo="), out.find("m_bLengthChange="));
    EXPECT_LT(out.find("m_clrPagingBorder="), out.find("m_clrLine="));
    // The extension settings follow the stored values, each with its default.
    const std::string tail =
        "m_clrControlCollapsed=0x0031B131\nm_bHeaderRow=0\nm_bQuotedFields=0\nm_nLargeTables=0\n"
        "m_bColumnFilters=0\nm_strLangColumnFilter=Search\nm_bCellsAsText=0\nm_arrColorRules=\nm_nGroupColumn=-1\n"
        "m_bGroupCount=1\nm_clrGroupText=0xFF000000\nm_clrGroupBackground=0xFF000000\n"
        "m_strLangExportTooLarge=Too many rows for this export: at most _MAX_.\nm_nColumnFilterPlace=0\n"
        "m_bFixedHeader=0\nm_nFixedHeaderOffset=0\nm_strLangFilterAll=All\nm_strLangFilterFrom=from\n"
        "m_strLangFilterTo=to\n";
    // Stops the test before the subtraction below could wrap around on an output shorter than the
    // tail.
    ASSERT_GT(out.size(), tail.size());
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
}

// One round trip of an extension setting: the assignment that moves it off its default, the key
// and value the file must then hold, and the assignment that brings it back.
struct ExtensionAssignment {
    const char* name;
    std::string assignment;
    Text key;
    // Numbers are held as decimal text whatever way they were typed: 0x2 becomes 2, and #FF0000,
    // whose red is the low byte, becomes 255.
    Text value;  // as the block holds it
    std::string backToDefault;
};

const ExtensionAssignment kExtensionAssignments[] = {
    {"HeaderRow", "m_bHeaderRow=1", u"m_bHeaderRow", u"1", "m_bHeaderRow=0"},
    {"QuotedFields", "m_bQuotedFields=1", u"m_bQuotedFields", u"1", "m_bQuotedFields=0x0"},
    {"LargeTables", "m_nLargeTables=0x2", u"m_nLargeTables", u"2", "m_nLargeTables=0"},
    {"ColumnFilters", "m_bColumnFilters=1", u"m_bColumnFilters", u"1", "m_bColumnFilters=0"},
    {"ColumnFilterText", "m_strLangColumnFilter=Suche äöü", u"m_strLangColumnFilter", u"Suche \u00e4\u00f6\u00fc",
     "m_strLangColumnFilter=Search"},
    {"ColorRule", "m_arrColorRules+=Amount|lt|0|#FF0000||0|cell", u"m_arrColorRules", u"Amount|lt|0|#FF0000||0|cell",
     "m_arrColorRules="},
    {"GroupColumn", "m_nGroupColumn=3", u"m_nGroupColumn", u"3", "m_nGroupColumn=-1"},
    {"GroupCount", "m_bGroupCount=0", u"m_bGroupCount", u"0", "m_bGroupCount=1"},
    {"GroupText", "m_clrGroupText=#FF0000", u"m_clrGroupText", u"255", "m_clrGroupText=0xFF000000"},
    {"GroupBackground", "m_clrGroupBackground=0x00FFFFFF", u"m_clrGroupBackground", u"16777215",
     "m_clrGroupBackground=0xFF000000"},
};

class ExtensionAssignments : public HostProgram, public ::testing::WithParamInterface<ExtensionAssignment> {};

// A setting at its default is not stored. One changed setting therefore adds a block with a single
// pair, and setting it back must give the default table again byte for byte, with no empty block
// or raised version left behind.
TEST_P(ExtensionAssignments, StoreJustTheirKeyAsVersion101UntilBackAtTheDefault) {
    const ExtensionAssignment& c = GetParam();
    NewTable({c.assignment});
    EXPECT_EQ(TableBytes(), ExtendedTableBytes({{c.key, c.value}}));
    const ProgramResult set = RunFoldgrid({"set", m_table, c.backToDefault});
    ASSERT_EQ(set.exitCode, 0) << set.err;
    EXPECT_EQ(TableBytes(), DefaultTableBytes());
}

// The names become part of the test names, so each must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, ExtensionAssignments, ::testing::ValuesIn(kExtensionAssignments),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostProgram, KeysOfANewerBuildSurviveSetButAreNoSettingsHere) {
    // The unknown key stands first and the version is 102, so both the order and the version have
    // to change when this build writes the file again.
    WriteTable(ExtendedTableBytes({{u"m_nLater", u"x"}, {u"m_bColumnFilters", u"1"}}, 102));
    const ProgramResult set = RunFoldgrid({"set", m_table, "m_nLargeTables=1"});
    ASSERT_EQ(set.exitCode, 0) << set.err;
    // The set command writes its own settings first and the unknown pair after them, and the 102
    // is not kept. Losing the pair would destroy a newer build's setting on the first edit made
    // here.
    EXPECT_EQ(TableBytes(),
              ExtendedTableBytes({{u"m_nLargeTables", u"1"}, {u"m_bColumnFilters", u"1"}, {u"m_nLater", u"x"}}));
    // The pair is carried through but never shown, and naming it in get or set is refused like any
    // misspelt name.
    EXPECT_EQ(RunFoldgrid({"get", m_table}).out.find("m_nLater"), std::string::npos);
    EXPECT_EQ(RunFoldgrid({"get", m_table, "m_nLater"}).err, "foldgrid: unknown setting 'm_nLater'\n");
    EXPECT_EQ(RunFoldgrid({"set", m_table, "m_nLater=y"}).err, "foldgrid: unknown setting 'm_nLater'\n");
}

TEST_F(HostProgram, GetJsonShowsTheExtensionSettingsToo) {
    NewTable({"m_nLargeTables=2"});
    const ProgramResult result = RunFoldgrid({"get", "--json", m_table, "m_nLargeTables", "m_strLangColumnFilter"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "{\n  \"m_nLargeTables\": 2,\n  \"m_strLangColumnFilter\": \"Search\"\n}\n");
    const std::string all = RunFoldgrid({"get", "--json", m_table}).out;
    // Colours are plain decimal numbers in JSON, unlike the hex of the line output: 0x0031B131 is
    // 3256625.
    EXPECT_NE(all.find("  \"m_clrControlCollapsed\": 3256625,\n  \"m_bHeaderRow\": 0,\n"), std::string::npos) << all;
}

// Scripts read the lines by position: the names come as asked, a repeated one once.
TEST_F(HostProgram, GetPrintsTheNamedValuesInTheOrderAsked) {
    // The empty assignment comes first to drop the three default columns; without it A and B would
    // be appended as entries 3 and 4.
    NewTable({"m_arrColumns=", "m_arrColumns+=A|num|true|true|true|1", "m_arrColumns+=B"});
    // The second m_clrSelected adds no line, and version can be asked for by name though it cannot
    // be set.
    const ProgramResult result = RunFoldgrid(
        {"get", m_table, "m_clrSelected", "m_arrColumns", "m_nPageLength", "m_clrSelected", "version"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out,
              "m_clrSelected=0x00D9BEB0\n"
              "m_arrColumns[0]=A|num|true|true|true|1\n"
              "m_arrColumns[1]=B\n"
              "m_nPageLength=10\n"
              "version=100\n");
}

// The whole table of settings, each set by its name in one command and shown by get and
// get --json: a new layout line is reached here with no other edit.
TEST_F(HostProgram, EverySettingIsSetAndShownByItsName) {
    // The expected table from which the arguments, the line output, the JSON output and the stored
    // bytes are all derived.
    TableSettings expected = DistinctSettings();
    // Where a setting's distinct number is no value set takes, the first one above its default.
    for (const StoredField& field : kStoredFields) {
        // Only number settings are touched; for the other kinds get_if gives null. The loop tests
        // the current value first, so a number set accepts stays. Otherwise it tries default + 1,
        // default + 2 and so on, for instance 3 for a data source whose default is 2.
        if (const auto* member = std::get_if<int TableSettings::*>(&field.member)) {
            for (int value = std::get<std::int32_t>(field.value) + 1; !IsAllowedValue(field, expected.**member);)
                expected.**member = value++;
        }
    }
    // Replaced because set demands whole numbers for breakpoints and font sizes. The text after
    // the bar in the second entry shows that set keeps it.
    expected.m_mapBreakpointData = {{u"-1", u"11"}, {u"1200", u"12|value 1200"}};
    // The file set starts from: defaults everywhere, so that each value in the final bytes must
    // have come from an assignment.
    TableSettings start;
    SetDefaults(start);
    // Unknown keys cannot be assigned, so they have to be in the file beforehand for the final
    // bytes to match.
    start.m_unknownSettings = expected.m_unknownSettings;
    WriteTable(EncodeStoredTable(start));

    std::vector<std::string> set = {"set", m_table};
    // The arguments and both expected outputs grow in one pass over the fields, which keeps them
    // in the same order. The version is 101 because extension settings are away from their
    // defaults.
    std::string lines = "version=101\n";
    std::string json = "{\n  \"version\": 101";
    for (const StoredField& field : kStoredFields) {
        const std::string name(field.name);
        const auto show = [&](const std::string& key, const std::string& value) { lines += key + "=" + value + "\n"; };
        // Does no escaping, so the texts of the expected settings must hold no quote, backslash or
        // control character.
        const auto quoted = [](const Text& text) { return "\"" + ToUtf8(text) + "\""; };
        json += ",\n  \"" + name + "\": ";
        // Calls the one lambda that fits the type of the setting, so a new kind of setting needs a
        // branch here before this compiles.
        VisitSetting(expected, field,
                     Overload{
                         [&](int number) {
                             set.push_back(name + "=" + std::to_string(number));
                             show(name, std::to_string(number));
                             json += std::to_string(number);
                         },
                         [&](COLORREF color) {
                             char hex[16];
                             // Set and get use the hex form, ten characters and the terminating
                             // zero in a buffer of 16; JSON gets the same colour in decimal below.
                             std::snprintf(hex, sizeof hex, "0x%08X", color);
                             set.push_back(name + "=" + hex);
                             show(name, hex);
                             json += std::to_string(color);
                         },
                         [&](const Text& text) {
                             set.push_back(name + "=" + ToUtf8(text));
                             show(name, ToUtf8(text));
                             json += quoted(text);
                         },
                         [&](const TextList& list) {
                             // Emptied first, since += only appends to what the file already has.
                             // The expected list must have entries: for an empty one get prints a
                             // line with just the name, which is not added here.
                             set.push_back(name + "=");
                             json += "[";
                             for (std::size_t i = 0; i < list.size(); ++i) {
                                 set.push_back(name + "+=" + ToUtf8(list[i]));
                                 show(name + "[" + std::to_string(i) + "]", ToUtf8(list[i]));
                                 json += (i ? ", " : "") + quoted(list[i]);
                             }
                             json += "]";
                         },
                         [&](const TextMap& map) {
                             // Emptied for the same reason as a list, which also takes away the
                             // starting entry "-1"; the expected map puts it back with a value of
                             // its own.
                             set.push_back(name + "=");
                             json += "{";
                             for (const auto& [key, value] : map) {
                                 set.push_back(name + "[" + ToUtf8(key) + "]=" + ToUtf8(value));
                                 show(name + "[" + ToUtf8(key) + "]", ToUtf8(value));
                                 // An opening brace as the last character means that no entry has
                                 // been written yet, so no comma goes before this one.
                                 json += (json.back() == '{' ? "" : ", ") + quoted(key) + ": " + quoted(value);
                             }
                             json += "}";
                         },
                     });
    }
    json += "\n}\n";

    const ProgramResult result = RunFoldgrid(set);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // Compares the file before the two outputs: a setting that set drops shows up here, while one
    // that only get misses fails just the checks below.
    EXPECT_EQ(TableBytes(), EncodeStoredTable(expected));
    EXPECT_EQ(RunFoldgrid({"get", m_table}).out, lines);
    // Here --json follows the table, while other tests put it before; both places are accepted.
    EXPECT_EQ(RunFoldgrid({"get", m_table, "--json"}).out, json);
}

// One or more assignments given to a single set command, and the exact output get must then print
// for one name.
struct Assignment {
    const char* name;
    std::vector<std::string> assignments;
    std::string getName;
    std::string printed;  // what get prints for getName afterwards
};

// Needs no shared fixture: each case makes and removes a folder of its own.
class Assignments : public ::testing::TestWithParam<Assignment> {};

TEST_P(Assignments, SetThenGetShowsTheNewValue) {
    const Assignment& c = GetParam();
    // Must be a writable array, as mkdtemp puts the folder's real name in place of the six X
    // characters.
    char pattern[] = "/tmp/foldgrid-set-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string table = std::string(pattern) + "/t.fgt";
    ASSERT_EQ(RunFoldgrid({"new", table}).exitCode, 0);
    std::vector<std::string> args = {"set", table};
    args.insert(args.end(), c.assignments.begin(), c.assignments.end());
    const ProgramResult set = RunFoldgrid(args);
    EXPECT_EQ(set.exitCode, 0) << set.err;
    const ProgramResult get = RunFoldgrid({"get", table, c.getName});
    EXPECT_EQ(get.exitCode, 0) << get.err;
    EXPECT_EQ(get.out, c.printed);
    // The checks on set and get are EXPECT rather than ASSERT so that a case that fails them still
    // reaches this removal.
    std::system(("rm -rf '" + std::string(pattern) + "'").c_str());
}

// Output has one form whatever the input was: 0x10 is shown as 16, while #112233 and 0x00332211
// are both shown as 0x00332211, red being the low byte. Only the first = divides name from value,
// so a text may contain more of them. Assignments apply from left to right, which is why the empty
// one in ColorRules discards just the rules before it.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Assignments,
    ::testing::Values(
        Assignment{"Int", {"m_nPageLength=25"}, "m_nPageLength", "m_nPageLength=25\n"},
        Assignment{"NegativeInt", {"m_nID=-7"}, "m_nID", "m_nID=-7\n"},
        Assignment{"HexInt", {"m_nButtonRadius=0x10"}, "m_nButtonRadius", "m_nButtonRadius=16\n"},
        Assignment{"Flag", {"m_bStateSave=1"}, "m_bStateSave", "m_bStateSave=1\n"},
        Assignment{"HexColor", {"m_clrText=0x00332211"}, "m_clrText", "m_clrText=0x00332211\n"},
        Assignment{"HashColor", {"m_clrText=#112233"}, "m_clrText", "m_clrText=0x00332211\n"},
        Assignment{"DefaultColor", {"m_clrBackground=0xFF000000"}, "m_clrBackground", "m_clrBackground=0xFF000000\n"},
        Assignment{"DecimalColor", {"m_clrLine=16711422"}, "m_clrLine", "m_clrLine=0x00FEFEFE\n"},
        Assignment{"Text", {"m_strLangSearch=Suche: äöü = ok"}, "m_strLangSearch", "m_strLangSearch=Suche: äöü = ok\n"},
        Assignment{"EmptyText", {"m_strFontName="}, "m_strFontName", "m_strFontName=\n"},
        Assignment{"Columns", {"m_arrColumns=", "m_arrColumns+=Order|num|true|true|true|1", "m_arrColumns+="},
                   "m_arrColumns", "m_arrColumns[0]=Order|num|true|true|true|1\nm_arrColumns[1]=\n"},
        Assignment{"NoColumns", {"m_arrColumns="}, "m_arrColumns", "m_arrColumns=\n"},
        Assignment{"ColorRules",
                   {"m_arrColorRules+=Status|eq|Returned||#FFBF00|0|row", "m_arrColorRules+=*|empty||||1|cell",
                    "m_arrColorRules=", "m_arrColorRules+=Amount|between|-5;5|255||1|cell",
                    "m_arrColorRules+=Status|eq|Returned||#FFBF00|0|row"},
                   "m_arrColorRules",
                   "m_arrColorRules[0]=Amount|between|-5;5|255||1|cell\n"
                   "m_arrColorRules[1]=Status|eq|Returned||#FFBF00|0|row\n"},
        Assignment{"MapEntry", {"m_mapBreakpointData[768]=16", "m_mapBreakpointData[480]=8|x=y"},
                   "m_mapBreakpointData",
                   "m_mapBreakpointData[-1]=10\nm_mapBreakpointData[480]=8|x=y\nm_mapBreakpointData[768]=16\n"},
        // The module keeps its own "-1" entry when the stored map lacks it.
        Assignment{"EmptiedMap", {"m_mapBreakpointData="}, "m_mapBreakpointData", "m_mapBreakpointData[-1]=10\n"},
        Assignment{"LastWins", {"m_nPageLength=5", "m_nPageLength=50"}, "m_nPageLength", "m_nPageLength=50\n"}),
    [](const auto& info) { return info.param.name; });

// An assignment set must refuse and the message expected for it, without the program's name in
// front.
struct BadInput {
    const char* name;
    std::string assignment;
    std::string message;
};

class BadAssignments : public HostProgram, public ::testing::WithParamInterface<BadInput> {};

TEST_P(BadAssignments, AreRefusedWithOneLineAndLeaveTheFileAlone) {
    NewTable({"m_nPageLength=25"});
    const Bytes before = TableBytes();
    // A good assignment goes before the bad one. Were values written as they are applied, the file
    // would now hold 30 instead of 25.
    const ProgramResult result = RunFoldgrid({"set", m_table, "m_nPageLength=30", GetParam().assignment});
    EXPECT_EQ(result.exitCode, 2);
    // Comparing the whole error output also proves that there is one line and no more.
    EXPECT_EQ(result.err, "foldgrid: " + GetParam().message + "\n");
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(TableBytes(), before);
    EXPECT_EQ(OtherFiles(), 0);
}

// The number is read first and its range checked after, so the messages differ: 2147483648, one
// above the largest int, is no whole number, while 0xFFFFFFFF reads as -1 and is refused by the
// list of m_nLargeTables. Suggestions name every setting at the smallest distance, as m_nReserved6
// is one character from five names, and are left out when nothing is near.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadAssignments,
    ::testing::Values(
        BadInput{"UnknownName", "m_nFoo=1", "unknown setting 'm_nFoo'"},
        BadInput{"NotAnAssignment", "m_nPageLength", "'m_nPageLength' is not an assignment NAME=VALUE"},
        BadInput{"Letters", "m_nPageLength=ten", "m_nPageLength: 'ten' is not a whole number (decimal or 0x-hex)"},
        BadInput{"Empty", "m_nPageLength=", "m_nPageLength: '' is not a whole number (decimal or 0x-hex)"},
        BadInput{"TooLarge", "m_nPageLength=2147483648",
                 "m_nPageLength: '2147483648' is not a whole number (decimal or 0x-hex)"},
        BadInput{"TooLongHex", "m_nID=0x100000000", "m_nID: '0x100000000' is not a whole number (decimal or 0x-hex)"},
        BadInput{"FlagTwo", "m_bHover=2", "m_bHover: '2' is not a flag (0 or 1)"},
        BadInput{"ShortHash", "m_clrText=#12345", "m_clrText: '#12345' is not a colour of the form #RRGGBB"},
        BadInput{"NegativeColor", "m_clrText=-1",
                 "m_clrText: '-1' is not a colour (0x00BBGGRR, decimal or #RRGGBB)"},
        BadInput{"Version", "version=5", "version: the version is written by the module and cannot be set"},
        BadInput{"AppendToText", "m_strUrl+=x", "m_strUrl: += appends to a list only"},
        BadInput{"ListWithValue", "m_arrColumns=x",
                 "m_arrColumns: use m_arrColumns+=TEXT to append an entry or m_arrColumns= to empty the list"},
        BadInput{"MapWithoutKey", "m_mapBreakpointData[768", "m_mapBreakpointData: write m_mapBreakpointData[KEY]=VALUE"},
        BadInput{"BadUtf8", "m_strUrl=\xC3(", "m_strUrl: the value is not valid UTF-8"},
        BadInput{"ExtensionFlagTwo", "m_bHeaderRow=2", "m_bHeaderRow: '2' is not a flag (0 or 1)"},
        BadInput{"ExtensionFlagWord", "m_bColumnFilters=yes", "m_bColumnFilters: 'yes' is not a flag (0 or 1)"},
        BadInput{"ExtensionIntLetters", "m_nLargeTables=abc",
                 "m_nLargeTables: 'abc' is not a whole number (decimal or 0x-hex)"},
        BadInput{"ExtensionTextAppend", "m_strLangColumnFilter+=x", "m_strLangColumnFilter: += appends to a list only"},
        BadInput{"ExtensionTextBadUtf8", "m_strLangColumnFilter=\xFF",
                 "m_strLangColumnFilter: the value is not valid UTF-8"},
        // Numbers the table cannot use: a list's valid values are named with their labels.
        BadInput{"DataSourceNotListed", "m_nDataSource=9",
                 "m_nDataSource must be one of 0 (CSV (local)), 1 (CSV (online)), 2 (MySQL (online)), "
                 "3 (MS Access Database (local)), 4 (Ajax / JSON), 5 (Spreadsheet (local)); not 9"},
        BadInput{"PagingTypeNotListed", "m_nPagingType=7",
                 "m_nPagingType must be one of 0 (none), 1 (numbers), 2 (simple), 3 (simple numbers), 4 (full), "
                 "5 (full numbers), 6 (first last numbers); not 7"},
        BadInput{"FontStyleNotListed", "m_nFontStyle=-1",
                 "m_nFontStyle must be one of 0 (normal), 1 (italic), 2 (bold), 3 (bold italic); not -1"},
        BadInput{"HeaderFontStyleNotListed", "m_nHeaderFontStyle=4",
                 "m_nHeaderFontStyle must be one of 0 (normal), 1 (italic), 2 (bold), 3 (bold italic); not 4"},
        BadInput{"LineEndingNotListed", "m_nLineEnding=3",
                 "m_nLineEnding must be one of 0 (End of Line), 1 (Carriage Return), 2 (Line Feed); not 3"},
        BadInput{"LargeTablesNotListed", "m_nLargeTables=0xFFFFFFFF",
                 "m_nLargeTables must be one of 0 (Automatic), 1 (Always rows in the page), 2 (Always data); not -1"},
        BadInput{"PageLengthNegative", "m_nPageLength=-5", "m_nPageLength must be -1 (all rows) or at least 1; not -5"},
        BadInput{"PageLengthZero", "m_nPageLength=0", "m_nPageLength must be -1 (all rows) or at least 1; not 0"},
        BadInput{"FontSizeTooSmall", "m_nFontSize=5", "m_nFontSize must be from 6 to 160; not 5"},
        BadInput{"FontSizeTooLarge", "m_nFontSize=161", "m_nFontSize must be from 6 to 160; not 161"},
        BadInput{"SortedAlphaTooLarge", "m_nSortedAlpha=256", "m_nSortedAlpha must be from 0 to 255; not 256"},
        BadInput{"PaddingNegative", "m_nPaddingLeft=-3", "m_nPaddingLeft must be from 0 to 999; not -3"},
        BadInput{"PaddingTooLarge", "m_nPaddingTop=1000", "m_nPaddingTop must be from 0 to 999; not 1000"},
        BadInput{"SpacingNegative", "m_nButtonSpacing=-1", "m_nButtonSpacing must be from 0 to 999; not -1"},
        BadInput{"RadiusTooLarge", "m_nButtonRadius=2147483647",
                 "m_nButtonRadius must be from 0 to 999; not 2147483647"},
        BadInput{"BreakpointFontSize", "m_mapBreakpointData[768]=200",
                 "m_mapBreakpointData[768] must be from 6 to 160; not 200"},
        BadInput{"BreakpointFontSizeWord", "m_mapBreakpointData[768]=big",
                 "m_mapBreakpointData[768]: the font size 'big' is not a whole number"},
        BadInput{"BreakpointKeyWord", "m_mapBreakpointData[wide]=9",
                 "m_mapBreakpointData[wide]: the breakpoint 'wide' is not a whole number"},
        BadInput{"BreakpointKeyZero", "m_mapBreakpointData[0]=9",
                 "m_mapBreakpointData[0]: the breakpoint must be -1 (the starting breakpoint) or at least 1; not 0"},
        // A slip of the keyboard is named with the settings it is nearest to.
        BadInput{"Transposed", "m_nPageLenght=5", "unknown setting 'm_nPageLenght'; did you mean m_nPageLength?"},
        BadInput{"LetterCase", "M_STRURL=x", "unknown setting 'M_STRURL'; did you mean m_strUrl?"},
        BadInput{"SeveralNearest", "m_nReserved6=1",
                 "unknown setting 'm_nReserved6'; did you mean m_nReserved1, m_nReserved2, m_nReserved3, "
                 "m_nReserved4 or m_nReserved5?"},
        BadInput{"FarFromAny", "m_nColour=1", "unknown setting 'm_nColour'"},
        BadInput{"RuleTest", "m_arrColorRules+=Amount|less|0|#FF0000||0|cell",
                 "m_arrColorRules: 'Amount|less|0|#FF0000||0|cell': TEST 'less' is none of eq, ne, contains, begins, "
                 "empty, notempty, lt, le, gt, ge, between"},
        BadInput{"RuleFields", "m_arrColorRules+=Amount|lt|0",
                 "m_arrColorRules: 'Amount|lt|0': a rule has 7 fields COLUMN|TEST|VALUE|TEXT|BACKGROUND|BOLD|SCOPE, "
                 "not 3"},
        BadInput{"RuleColor", "m_arrColorRules+=*|empty||pink||1|row",
                 "m_arrColorRules: '*|empty||pink||1|row': TEXT 'pink' is no colour (#RRGGBB, 0x00BBGGRR or "
                 "decimal) and not empty"},
        BadInput{"RulesWithValue", "m_arrColorRules=x",
                 "m_arrColorRules: use m_arrColorRules+=TEXT to append an entry or m_arrColorRules= to empty the list"},
        BadInput{"GroupColumnNegative", "m_nGroupColumn=-2", "m_nGroupColumn must be -1 (none) or at least 0; not -2"}),
    [](const auto& info) { return info.param.name; });

// Each is checked as it is applied, so one command that succeeds has taken them all.
TEST_F(HostProgram, TheEndsOfEveryListAndRangeAreTaken) {
    NewTable();
    // Where a setting comes twice, both ends are checked but only the last value is stored, so the
    // order here decides what get prints below. m_nID and m_nDisplayMode have no limits and stand
    // for the settings that take any int.
    const ProgramResult set = RunFoldgrid(
        {"set", m_table, "m_nDataSource=0", "m_nDataSource=5", "m_nPagingType=0", "m_nPagingType=6",
         "m_nFontStyle=0", "m_nFontStyle=3", "m_nHeaderFontStyle=3", "m_nLineEnding=2", "m_nLargeTables=2",
         "m_nPageLength=1", "m_nPageLength=2147483647", "m_nPageLength=-1", "m_nFontSize=160", "m_nFontSize=6",
         "m_nSortedAlpha=0", "m_nSortedAlpha=255", "m_nPaddingTop=0", "m_nPaddingRight=999", "m_nPaddingBottom=0",
         "m_nPaddingLeft=999", "m_nButtonSpacing=0", "m_nButtonRadius=999", "m_nID=-7", "m_nDisplayMode=12345",
         "m_mapBreakpointData[-1]=6", "m_mapBreakpointData[1]=160", "m_mapBreakpointData[+2147483647]=9|kept"});
    ASSERT_EQ(set.exitCode, 0) << set.err;
    const ProgramResult get = RunFoldgrid({"get", m_table, "m_nDataSource", "m_nPageLength", "m_nFontSize",
                                           "m_nSortedAlpha", "m_nPaddingLeft", "m_mapBreakpointData"});
    // The breakpoint key typed as +2147483647 comes back without its sign: keys are stored as
    // plain numbers, so two spellings of one breakpoint cannot become two entries.
    EXPECT_EQ(get.out,
              "m_nDataSource=5\nm_nPageLength=-1\nm_nFontSize=6\nm_nSortedAlpha=255\nm_nPaddingLeft=999\n"
              "m_mapBreakpointData[-1]=6\nm_mapBreakpointData[1]=160\nm_mapBreakpointData[2147483647]=9|kept\n");
}

// A table file holding numbers that set refuses (another build's data source, say) loads,
// takes other changes and publishes as before: the limits are set's, not the format's.
TEST_F(HostProgram, StoredNumbersOutsideTheLimitsStillLoadAndPublish) {
    TableSettings settings;
    SetDefaults(settings);
    settings.m_nDataSource = 9;
    settings.m_nPageLength = -5;
    settings.m_nPagingType = 7;
    settings.m_nFontStyle = 4;
    settings.m_mapBreakpointData[u"768"] = u"big";
    // Encoded directly, because set would refuse each of the five values above.
    WriteTable(EncodeStoredTable(settings));
    ASSERT_EQ(RunFoldgrid({"set", m_table, "m_strLangSearch=Find:"}).exitCode, 0);
    settings.m_strLangSearch = u"Find:";
    // Only the text changed by set may differ. Checking the limits of untouched settings, or
    // pulling them into range on loading, would fail here.
    EXPECT_EQ(TableBytes(), EncodeStoredTable(settings));
    const ProgramResult get = RunFoldgrid({"get", m_table, "m_nDataSource", "m_nPageLength"});
    EXPECT_EQ(get.out, "m_nDataSource=9\nm_nPageLength=-5\n");
    const ProgramResult published = RunFoldgrid({"publish", m_table, m_dir + "/site"});
    EXPECT_EQ(published.exitCode, 0) << published.err;
    // The stored -5 reaches the page as it is.
    EXPECT_NE(ReadWholeFile(m_dir + "/site/index.html").find("pageLength: -5,"), std::string::npos);
}

TEST_F(HostProgram, DamagedOrMissingTablesAreRefusedByEveryCommand) {
    NewTable();
    Bytes damaged = TableBytes();
    // Cuts the file inside the first column's text. Its length field at offset 18 takes 4 bytes,
    // which leaves 8 bytes for 27 characters of 2 bytes each: 54 - 8 = 46 bytes are missing, the
    // number the message gives.
    damaged.resize(30);
    WriteTable(damaged);
    const std::string expected = "foldgrid: damaged table file " + m_table +
                                 ": reading m_arrColumns (#4): text at offset 18: length 27 runs 46 bytes beyond the end\n";
    for (const std::vector<std::string>& args : {std::vector<std::string>{"get", m_table},
                                                 {"set", m_table, "m_nID=1"},
                                                 {"emit", m_table, "breakpoint:-1"}}) {
        const ProgramResult result = RunFoldgrid(args);
        EXPECT_EQ(result.exitCode, 2) << args[0];
        EXPECT_EQ(result.err, expected) << args[0];
    }
    // The refused set came after the damage was found, so it must not have written the part it
    // could read.
    EXPECT_EQ(TableBytes(), damaged);

    Bytes trailing = DefaultTableBytes();
    // The default table is 1290 bytes long, so the added byte is at offset 1290. Version 100 has
    // no extension block, and anything after the last setting counts as damage.
    trailing.push_back(0);
    WriteTable(trailing);
    EXPECT_EQ(RunFoldgrid({"get", m_table}).err,
              "foldgrid: damaged table file " + m_table + ": end of the table at offset 1290: 1 bytes follow the last setting\n");

    const struct {
        Bytes stored;
        std::string fault;
    } blocks[] = {
        {WithVersion(DefaultTableBytes(), 101), "text pair count at offset 1290: needs 2 bytes, 0 left"},
        {ExtendedTableBytes({{u"m_nLargeTables", u"abc"}}), "m_nLargeTables holds 'abc', not a whole number"},
        {ExtendedTableBytes({{u"m_bHeaderRow", u"1"}, {u"m_bHeaderRow", u"1"}}), "m_bHeaderRow comes twice"},
    };
    for (const auto& block : blocks) {
        WriteTable(block.stored);
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"get", m_table}, {"set", m_table, "m_nID=1"}, {"emit", m_table, "css"}}) {
            const ProgramResult result = RunFoldgrid(args);
            EXPECT_EQ(result.exitCode, 2) << args[0];
            EXPECT_EQ(result.err, "foldgrid: damaged table file " + m_table + ": reading the extension block: " +
                                      block.fault + "\n")
                << args[0];
        }
        // Compared after all three commands, so neither the readers nor the refused set changed
        // the damaged file.
        EXPECT_EQ(TableBytes(), block.stored);
    }

    const ProgramResult missing = RunFoldgrid({"get", m_dir + "/none.fgt"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.err, "foldgrid: cannot read " + m_dir + "/none.fgt: No such file or directory\n");
}

// A path that is no table file, how to make it, and the words the message uses for it.
struct NotATableCase {
    const char* name;
    std::string file;  // below the test folder, or an absolute path
    // A plain function pointer, so the lambdas in the table may capture nothing; what they need
    // comes in as arguments.
    void (*make)(const std::string& file, const std::string& table);
    std::string kind;
};

const NotATableCase kNotATableCases[] = {
    {"Fifo", "fifo.fgt", [](const std::string& file, const std::string&) { mkfifo(file.c_str(), 0644); }, "a FIFO"},
    {"Folder", "folder.fgt",
     [](const std::string& file, const std::string&) { std::filesystem::create_directory(file); }, "a folder"},
    {"Device", "/dev/zero", [](const std::string&, const std::string&) {}, "a character device"},
    {"TooLarge", "large.fgt",
     [](const std::string& file, const std::string& table) {
         std::filesystem::copy_file(table, file);
         // One byte over 16 MiB, 16777217, is the smallest size refused. The file begins as a copy
         // of a good table, so that its size is the only thing wrong with it.
         std::filesystem::resize_file(file, (16u << 20) + 1);
     },
     "larger than the 16 MiB a table file may hold"},
};

class NotATable : public HostProgram, public ::testing::WithParamInterface<NotATableCase> {};

TEST_P(NotATable, IsRefusedWithOneLineNamingIt) {
    const NotATableCase& c = GetParam();
    // An absolute path such as the device's is used as it stands; the others go into the test's
    // folder.
    const std::string file = c.file[0] == '/' ? c.file : m_dir + "/" + c.file;
    // Has to come before make, because the case TooLarge copies this table.
    NewTable();
    c.make(file, m_table);
    const std::string message = "foldgrid: " + file + " is not a table file: it is " + c.kind + "\n";
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"get", file}, {"set", file, "m_nID=1"}, {"publish", file, m_dir + "/site"}}) {
        // A reader that waits on the FIFO is stopped after a while rather than hanging the test.
        std::vector<std::string> guarded = {"/usr/bin/timeout", "10", std::string(FOLDGRID_BUILD_DIR) + "/foldgrid"};
        guarded.insert(guarded.end(), args.begin(), args.end());
        const ProgramResult result = RunProgram(guarded);
        // When timeout has to stop the program it reports 124 instead, so a command that hangs
        // fails here.
        EXPECT_EQ(result.exitCode, 2) << args[0];
        EXPECT_EQ(result.err, message) << args[0];
    }
    // The table is read before the site folder is made; a refused publish leaves no empty folder
    // behind.
    EXPECT_FALSE(std::filesystem::exists(m_dir + "/site"));
}

INSTANTIATE_TEST_SUITE_P(Cases, NotATable, ::testing::ValuesIn(kNotATableCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A table is replaced by renaming a finished temporary file. Renaming over the link itself would
// turn the link into a file of its own and leave the real table unchanged, so the link's target
// has to be found first.
TEST_F(HostProgram, SetWritesThroughASymbolicLinkToTheTable) {
    NewTable();
    const std::string link = m_dir + "/link.fgt";
    std::filesystem::create_symlink("t.fgt", link);
    const ProgramResult set = RunFoldgrid({"set", link, "m_nPageLength=25"});
    ASSERT_EQ(set.exitCode, 0) << set.err;
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(RunFoldgrid({"get", m_table, "m_nPageLength"}).out, "m_nPageLength=25\n");
    EXPECT_EQ(OtherFiles(), 1);  // the link
}

TEST_F(HostProgram, NewRefusesAnExistingFileUnlessForced) {
    NewTable({"m_nPageLength=25"});
    const Bytes before = TableBytes();
    // A link to an existing table counts as existing too; otherwise new could overwrite the target
    // through it.
    const std::string link = m_dir + "/link.fgt";
    std::filesystem::create_symlink("t.fgt", link);
    for (const std::string& file : {m_table, link}) {
        const ProgramResult refused = RunFoldgrid({"new", file, "m_nPageLength=50"});
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_EQ(refused.err, "foldgrid: " + file + " already exists (--force replaces it)\n");
        EXPECT_EQ(TableBytes(), before);
    }
    const ProgramResult forced = RunFoldgrid({"new", "--force", link});
    ASSERT_EQ(forced.exitCode, 0) << forced.err;
    // With --force the target is replaced and the link stays, as with set.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(TableBytes(), DefaultTableBytes());
    EXPECT_EQ(OtherFiles(), 1);
}

// The option is a request for the end of the command, not a step in its order: it is given first
// here, yet the columns come from the file named after it.
TEST_F(HostProgram, ColumnsFromDataAreReadAfterTheAssignmentsThatNameTheData) {
    const std::string csv = m_dir + "/orders.csv";
    // One data row is enough to give each column its type: 10248 is a number, 1996-07-16 a date,
    // and $1,032.38 a formatted number. The first line supplies the titles because m_bHeaderRow is
    // 1.
    std::ofstream(csv) << "Order;Shipped;Freight\n10248;1996-07-16;$1,032.38\n";
    NewTable({"--columns-from-data", "m_nDataSource=0", "m_strFileName=" + csv, "m_bHeaderRow=1"});
    EXPECT_EQ(RunFoldgrid({"get", m_table, "m_arrColumns"}).out,
              "m_arrColumns[0]=Order|num|true|true|true|\nm_arrColumns[1]=Shipped|date|true|true|true|\n"
              "m_arrColumns[2]=Freight|num-fmt|true|true|true|\n");

    // The option comes last this time, and the table already has columns from the CSV file. They
    // are replaced, not added to.
    const ProgramResult set = RunFoldgrid({"set", m_table, "m_nDataSource=3", "m_strFileName=" FOLDGRID_TESTDATA
                                           "/access/nwind.mdb", "m_strDbTable=Shippers", "--columns-from-data"});
    ASSERT_EQ(set.exitCode, 0) << set.err;
    EXPECT_EQ(RunFoldgrid({"get", m_table, "m_arrColumns"}).out,
              "m_arrColumns[0]=ShipperID|num|true|true|true|\nm_arrColumns[1]=CompanyName|string|true|true|true|\n"
              "m_arrColumns[2]=Phone|string|true|true|true|\n");
}

TEST_F(HostProgram, ColumnsThatCannotBeReadAreRefusedWithOneLineAndLeaveTheFileAlone) {
    const struct {
        std::vector<std::string> assignments;
        std::string message;
    } cases[] = {
        {{}, "Columns can be read only from a CSV (local) file, an MS Access Database (local) table or a "
             "Spreadsheet (local) file."},
        {{"m_nDataSource=0", "m_strFileName=" + m_dir + "/missing.csv"},
         "Could not read the CSV file \"" + m_dir + "/missing.csv\"."},
        {{"m_nDataSource=3", "m_strFileName=" FOLDGRID_TESTDATA "/access/nwind.mdb", "m_strDbTable=Nope"},
         "The Access database \"" FOLDGRID_TESTDATA "/access/nwind.mdb\" has no table \"Nope\"."},
    };
    NewTable({"m_nPageLength=25"});
    const Bytes before = TableBytes();
    for (const auto& c : cases) {
        std::vector<std::string> set = {"set", m_table, "--columns-from-data"};
        set.insert(set.end(), c.assignments.begin(), c.assignments.end());
        const ProgramResult result = RunFoldgrid(set);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.err, "foldgrid: " + c.message + "\n");
        EXPECT_EQ(TableBytes(), before);
        // The same mistakes in new, on a path that does not exist yet: the message must be the
        // same, and no table with default columns may be left there.
        std::vector<std::string> created = {"new", m_dir + "/new.fgt", "--columns-from-data"};
        created.insert(created.end(), c.assignments.begin(), c.assignments.end());
        EXPECT_EQ(RunFoldgrid(created).err, result.err);
        EXPECT_FALSE(std::filesystem::exists(m_dir + "/new.fgt"));
    }
    // Covers both commands: neither a new table nor a temporary file has stayed in the folder.
    EXPECT_EQ(OtherFiles(), 0);
}

// Runs set and kills it after delay: the table stays whole whenever the kill lands.
void KillSetAfter(const std::string& table, std::chrono::microseconds delay) {
    // Built before the fork, so the child has nothing to allocate before it becomes the program.
    const std::string program = std::string(FOLDGRID_BUILD_DIR) + "/foldgrid";
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        // Whatever set writes to its error output is kept out of the test's own.
        dup2(null, STDERR_FILENO);
        execl(program.c_str(), program.c_str(), "set", table.c_str(), "m_nPageLength=25", static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit leaves without running the parent's exit handlers or
        // flushing its copied buffers.
        _exit(127);
    }
    std::this_thread::sleep_for(delay);
    // SIGKILL cannot be caught, so the program gets no chance to tidy up. If set has already
    // finished, the process still holds its number until waitpid, so the signal can hit no other
    // process.
    kill(pid, SIGKILL);
    // Waits until the process is really gone, so that it no longer writes while the caller reads
    // the table.
    waitpid(pid, nullptr, 0);
}

TEST_F(HostProgram, AKilledSetLeavesTheTableWholeAndTheNextWriteRemovesItsTemporaryFile) {
    NewTable();
    for (int kill = 0; kill < 40; ++kill) {
        // The delays run from 0 to 9750 microseconds in steps of 250, to let the kills land at
        // different moments from the start of the program to after its end.
        KillSetAfter(m_table, std::chrono::microseconds(kill * 250));
        ASSERT_EQ(RunFoldgrid({"get", m_table, "m_nID"}).exitCode, 0)
            << "damaged by a kill after " << kill * 250 << " us";
    }
    // What a kill between creating and renaming the temporary file leaves: ours, unlocked.
    KilledWritersTemporary(m_dir, kTemporaryPrefix);
    // One ordinary write has to clear the temporary planted above and whatever the 40 kills left.
    // Planting one makes the check certain, as none of the timed kills need have hit the right
    // moment.
    const ProgramResult set = RunFoldgrid({"set", m_table, "m_nPageLength=30"});
    ASSERT_EQ(set.exitCode, 0) << set.err;
    EXPECT_EQ(OtherFiles(), 0);
}

// Entries of the user's that are named as our temporaries are: new and set leave them,
// a table file once written included.
TEST_F(HostProgram, NewAndSetLeaveTheUsersFilesAndFoldersNamedAsOurTemporaries) {
    namespace fs = std::filesystem;
    fs::create_directories(m_dir + "/.foldgrid-photos");
    std::ofstream(m_dir + "/.foldgrid-photos/holiday.jpg") << "the user's";
    std::ofstream(m_dir + "/.foldgrid-backup") << "the user's";
    NewTable();
    // A real table under a name made of the prefix and six characters, the very form of a
    // temporary's name. Neither the name nor the content tells the two apart, so removal must not
    // go by them.
    fs::rename(m_table, m_dir + "/.foldgrid-Ab12Cd");
    NewTable();
    ASSERT_EQ(RunFoldgrid({"set", m_table, "m_nPageLength=30"}).exitCode, 0);
    ASSERT_EQ(RunFoldgrid({"new", m_dir + "/other.fgt"}).exitCode, 0);
    EXPECT_TRUE(fs::is_regular_file(m_dir + "/.foldgrid-photos/holiday.jpg"));
    EXPECT_TRUE(fs::is_regular_file(m_dir + "/.foldgrid-backup"));
    // 10 is the default, so this is still the first table and not a copy of the later one, which
    // was set to 30.
    EXPECT_EQ(RunFoldgrid({"get", m_dir + "/.foldgrid-Ab12Cd", "m_nPageLength"}).out, "m_nPageLength=10\n");
}

TEST_F(HostProgram, GetJsonPrintsOneObjectOfTheNamedValuesInTheOrderAsked) {
    // The search text holds quotes, a backslash and a tab, the characters JSON has to escape.
    NewTable({"m_strLangSearch=Say \"hi\"\\\t", "m_mapBreakpointData[768]=16"});
    const ProgramResult result =
        RunFoldgrid({"get", "--json", m_table, "m_mapBreakpointData", "m_nID", "m_strLangSearch", "m_arrColumns",
                     "m_clrBackground", "m_nID"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // Map keys and values are JSON strings even when they look like numbers, because the table
    // holds them as text, while ints and colours are JSON numbers. The second m_nID is dropped, as
    // in the line output.
    EXPECT_EQ(result.out,
              "{\n"
              "  \"m_mapBreakpointData\": {\"-1\": \"10\", \"768\": \"16\"},\n"
              "  \"m_nID\": 0,\n"
              "  \"m_strLangSearch\": \"Say \\\"hi\\\"\\\\\\t\",\n"
              "  \"m_arrColumns\": [\"Column1|auto|true|true|true\", \"Column2|auto|true|true|true\", "
              "\"Column3|auto|true|true|true\"],\n"
              "  \"m_clrBackground\": 16777215\n"
              "}\n");
    EXPECT_EQ(RunFoldgrid({"get", m_table, "m_nNothing"}).exitCode, 2);
}

TEST_F(HostProgram, EmitPrintsTheModulesTextExactly) {
    // Gives one breakpoint a size of its own, 16 points, beside the starting entry of 10 points
    // under -1.
    NewTable({"m_mapBreakpointData[768]=16"});
    // The sizes are stored in points and emitted in pixels: 16 becomes 21 and 10 becomes 13.
    // Breakpoint 1024 has no entry and takes the size of -1. $ID$ stays in the text as it is.
    const struct {
        std::string what;
        std::string out;
    } cases[] = {
        {"breakpoint:768", "#cv_$ID$\r\n{\r\n   font-size: 21px;\r\n}\r\n"},
        {"breakpoint:-1", "#cv_$ID$\r\n{\r\n   font-size: 13px;\r\n}\r\n"},
        {"breakpoint:1024", "#cv_$ID$\r\n{\r\n   font-size: 13px;\r\n}\r\n"},
    };
    for (const auto& c : cases) {
        const ProgramResult result = RunFoldgrid({"emit", m_table, c.what, "--folder", "js|scripts"});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, c.out) << c.what;
    }
    // A new table is a MySQL table, whose page starts with its PHP object.
    const ProgramResult start = RunFoldgrid({"emit", m_table, "start"});
    EXPECT_EQ(start.exitCode, 0) << start.err;
    // Searching backwards from position 0 can match only at the start, so this tests how the
    // output begins.
    EXPECT_EQ(start.out.rfind("<?php\r\n$GLOBALS['foldgrid']['$ID$'] = new class('$ID$')\r\n", 0), 0u) << start.out;
    EXPECT_TRUE(start.out.ends_with("->Answer();\r\n?>\r\n")) << start.out;
    // The number must be the whole rest of the word: nothing, trailing letters and a leading space
    // are all refused, as is an unknown part. Standard output stays empty, so a script that
    // redirects it gets no half-made text.
    for (const std::string what : {"breakpoint:", "breakpoint:12px", "breakpoint: 5", "pdf"}) {
        const ProgramResult result = RunFoldgrid({"emit", m_table, what});
        EXPECT_EQ(result.exitCode, 2) << what;
        EXPECT_EQ(result.out, "") << what;
    }
    // The option is last and lacks its value, which is an error and not an empty folder name.
    EXPECT_EQ(RunFoldgrid({"emit", m_table, "css", "--folder"}).exitCode, 2);
}

TEST_F(HostProgram, InfoPrintsTheModulesTextsAndWritesTheIcon) {
    const std::string icon = m_dir + "/icon.png";
    const ProgramResult result = RunFoldgrid({"info", "--icon", icon});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out,
              "caption: Foldgrid\n"
              "description: Display data from CSV files, a MS Access database MySQL tables and Ajax / JSON in a "
              "responsive table\n"
              "version: 10\n");
    // The eight bytes with which every PNG file starts; the picture itself is not compared.
    EXPECT_EQ(ReadWholeFile(icon).substr(0, 8), "\x89PNG\r\n\x1a\n");
}

TEST_F(HostProgram, TheModuleIsFoundWhereTheOptionOrTheEnvironmentSays) {
    const ProgramResult wrong = RunFoldgrid({"--module", m_dir + "/none.ucrv", "info"});
    EXPECT_EQ(wrong.exitCode, 2);
    // Only the start of the message is fixed here, and the next check holds the rest of it to a
    // single line.
    EXPECT_EQ(wrong.err.rfind("foldgrid: cannot load the module " + m_dir + "/none.ucrv: ", 0), 0u) << wrong.err;
    EXPECT_EQ(std::count(wrong.err.begin(), wrong.err.end(), '\n'), 1);

    const std::string module = std::string(FOLDGRID_BUILD_DIR) + "/Foldgrid.ucrv";
    EXPECT_EQ(RunFoldgrid({"info", "--module=" + module}).exitCode, 0);
    // Set in the test's own process, because the programs it starts inherit its environment.
    setenv("FOLDGRID_MODULE", (m_dir + "/none.ucrv").c_str(), 1);
    EXPECT_EQ(RunFoldgrid({"info"}).exitCode, 2);
    // The option wins: the variable still names a module that does not exist, yet this run
    // succeeds.
    EXPECT_EQ(RunFoldgrid({"info", "--module", module}).exitCode, 0);
    // Later tests in this process would otherwise inherit the bad path.
    unsetenv("FOLDGRID_MODULE");
}

// A copy of the program in DIR/bin, as an installed tree has it, with the module beside it
// or in DIR/lib/foldgrid.
TEST_F(HostProgram, WithoutOptionOrEnvironmentTheModuleIsFoundBesideTheProgramThenInItsLibFolder) {
    const std::string module = std::string(FOLDGRID_BUILD_DIR) + "/Foldgrid.ucrv";
    const struct {
        const char* name;
        const char* beside;  // what bin/Foldgrid.ucrv is: "" none, "module" the module, "junk" no module
        bool inLib;
        int exitCode;
        std::string err;
    } cases[] = {
        {"LibFolderOnly", "", true, 0, ""},
        {"BesideOnly", "module", false, 0, ""},
        {"BesideComesFirst", "junk", true, 2, "foldgrid: cannot load the module " + m_dir + "/bin/Foldgrid.ucrv: "},
        {"Neither", "", false, 2,
         "foldgrid: cannot find the module at " + m_dir + "/bin/Foldgrid.ucrv or " + m_dir +
             "/lib/foldgrid/Foldgrid.ucrv (--module PATH or $FOLDGRID_MODULE names it)\n"},
    };
    // A variable set where the tests are started would be used before either folder is searched.
    unsetenv("FOLDGRID_MODULE");
    for (const auto& c : cases) {
        // Both folders are built afresh so that no module of the case before can be found.
        std::filesystem::remove_all(m_dir + "/bin");
        std::filesystem::remove_all(m_dir + "/lib");
        std::filesystem::create_directories(m_dir + "/bin");
        std::filesystem::create_directories(m_dir + "/lib/foldgrid");
        // A real copy, so that the program's own place is bin whether or not links are followed.
        // For the module a link will do, as it is looked up by its path.
        std::filesystem::copy_file(std::string(FOLDGRID_BUILD_DIR) + "/foldgrid", m_dir + "/bin/foldgrid");
        if (std::string(c.beside) == "module") std::filesystem::create_symlink(module, m_dir + "/bin/Foldgrid.ucrv");
        if (std::string(c.beside) == "junk") std::ofstream(m_dir + "/bin/Foldgrid.ucrv") << "no module";
        if (c.inLib) std::filesystem::create_symlink(module, m_dir + "/lib/foldgrid/Foldgrid.ucrv");

        const ProgramResult result = RunProgram({m_dir + "/bin/foldgrid", "info"});
        EXPECT_EQ(result.exitCode, c.exitCode) << c.name << ": " << result.err;
        // Compares just as much as the case gives, since the end of a load failure's message is
        // left open. Where no error is expected this compares nothing, and the line count below
        // makes sure the output has no line.
        EXPECT_EQ(result.err.substr(0, c.err.size()), c.err) << c.name;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), c.exitCode ? 1 : 0) << c.name;
    }
}

// The command list of foldgrid --help: each line's command and its summary.
std::vector<std::pair<std::string, std::string>> ListedCommands(const std::string& help) {
    std::vector<std::pair<std::string, std::string>> commands;
    // 11 is the length of the heading with its two newlines, so reading starts at the first
    // command. The heading must be present for this to hold.
    std::istringstream lines(help.substr(help.find("\ncommands:\n") + 11));
    // The list ends at the first line that is not indented by two spaces, an empty one included.
    for (std::string line; std::getline(lines, line) && line.rfind("  ", 0) == 0;) {
        // In "  get   Prints it." the name runs from column 2 to the first space, and the summary
        // starts at the next character that is no space.
        const std::size_t gap = line.find(' ', 2);
        commands.emplace_back(line.substr(2, gap - 2), line.substr(line.find_first_not_of(' ', gap)));
    }
    return commands;
}

TEST_F(HostProgram, HelpDescribesTheProgramAndEachCommandInWholeSentences) {
    const ProgramResult help = RunFoldgrid({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    const auto commands = ListedCommands(help.out);
    // Has to be raised with every new command. It also keeps the loop below from passing on a list
    // that was read as empty.
    EXPECT_EQ(commands.size(), 10u) << help.out;
    for (const auto& [command, summary] : commands) {
        // A summary cut off at the end of its line would lack the full stop.
        EXPECT_EQ(summary.back(), '.') << "the summary of " << command << " stops mid-sentence: " << summary;
        const ProgramResult commandHelp = RunFoldgrid({command, "--help"});
        EXPECT_EQ(commandHelp.exitCode, 0) << command;
        EXPECT_EQ(commandHelp.out.rfind("usage: foldgrid " + command + " ", 0), 0u) << command;
        // The command's own help: its usage, then the summary the list shows and the rest of it.
        const std::string text = commandHelp.out.substr(commandHelp.out.find("\n\n") + 2);
        // The newline after the summary makes sure that it is the whole first line there and not
        // just its beginning.
        EXPECT_EQ(text.rfind(summary + "\n", 0), 0u) << command << ": " << text;
        EXPECT_EQ(text.substr(text.size() - 2), ".\n") << command << ": " << text;
    }
    // A call without a command is an error, while --help alone succeeds.
    EXPECT_EQ(RunFoldgrid({}).exitCode, 2);
    EXPECT_EQ(RunFoldgrid({"frobnicate"}).err, "foldgrid: unknown command 'frobnicate' (foldgrid --help lists them)\n");
}

}  // namespace
