#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/extension.h"
#include "core/stored_values.h"

namespace {

using Adjust = std::function<void(CCorvaneExtension&)>;

std::string Script(CCorvaneExtension& table) { return ToUtf8(table.GetDocumentReadyScript()); }

std::string Script(const Adjust& setup) {
    CCorvaneExtension table;
    if (setup) setup(table);
    return Script(table);
}

const char kDefaultScript[] =
    "   $('#$ID$').DataTable(\r\n"
    "   {\r\n"
    "      responsive: true,\r\n"
    "      columns: [{ type: null, orderable: true, searchable: true, visible: true},\r\n"
    "                { type: null, orderable: true, searchable: true, visible: true},\r\n"
    "                { type: null, orderable: true, searchable: true, visible: true}],\r\n"
    "      columnDefs: [],\r\n"
    "      info: true,\r\n"
    "      language:\r\n"
    "      {\r\n"
    "         decimal: '.',\r\n"
    "         emptyTable: 'No data available in table',\r\n"
    "         info: 'Showing _START_ to _END_ of _TOTAL_ entries',\r\n"
    "         infoEmpty: 'Showing 0 to 0 of 0 entries',\r\n"
    "         infoFiltered: '(filtered from _MAX_ total entries)',\r\n"
    "         lengthMenu: 'Show _MENU_ entries',\r\n"
    "         loadingRecords: 'Loading...',\r\n"
    "         paginate:\r\n"
    "         {\r\n"
    "            first:    'First',\r\n"
    "            previous: '&laquo; Prev',\r\n"
    "            next:     'Next &raquo;',\r\n"
    "            last:     'Last'\r\n"
    "         },\r\n"
    "         processing: 'Processing...',\r\n"
    "         search: 'Search:',\r\n"
    "         thousands: ',',\r\n"
    "         zeroRecords: 'No matching records found',\r\n"
    "         aria: \r\n"
    "         {\r\n"
    "            sortAscending: ': activate to sort column ascending',\r\n"
    "            sortDescending: ': activate to sort column descending',\r\n"
    "            paginate:\r\n"
    "            {\r\n"
    "               first:    'First',\r\n"
    "               previous: '\u00ab Prev',\r\n"
    "               next:     'Next \u00bb',\r\n"
    "               last:     'Last'\r\n"
    "            }\r\n"
    "         }\r\n"
    "      },\r\n"
    "      lengthChange: true,\r\n"
    "      ordering: true,\r\n"
    "      pageLength: 10,\r\n"
    "      paging: true,\r\n"
    "      pagingType: 'numbers',\r\n"
    "      searching: true,\r\n"
    "      stateSave: false\r\n"
    "   });\r\n";

TEST(InitScriptTest, DefaultSettingsGiveTheWholeScript) {
    EXPECT_EQ(Script(Adjust{}), kDefaultScript);
}

// The loader of an online CSV file, everything in front of the table creation.
std::string Loader(const std::string& script) {
    return script.substr(0, script.find("   $('#$ID$').DataTable(\r\n"));
}

const char kLoaderPlain[] =
    "   $.ajaxSetup({async: false});\r\n"
    "   var csvfile = 'https://example.test/data.csv';\r\n"
    "   $.get(csvfile, function(data)\r\n"
    "   {\r\n"
    "      var linesArray = data.split('\\r\\n');\r\n"
    "      for (var i=0; i<linesArray.length; i++)\r\n"
    "      {\r\n"
    "         if (linesArray[i].length > 3)\r\n"
    "         {\r\n"
    "            var rowArray = linesArray[i].split(';');\r\n"
    "            var $row = $('<tr></tr>');\r\n"
    "            for (var j=0; j<rowArray.length; j++)\r\n"
    "            {\r\n"
    "               $('<td></td>').text(rowArray[j]).appendTo($row);\r\n"
    "            }\r\n"
    "            $('#$ID$ tbody').append($row);\r\n"
    "         }\r\n"
    "      }\r\n"
    "   });\r\n";

const char kLoaderWithLinks[] =
    "   $.ajaxSetup({async: false});\r\n"
    "   function formatLink(url)\r\n"
    "   {\r\n"
    "      if (url)\r\n"
    "      {\r\n"
    "         return $('<a></a>').attr('href', url).attr('target', '_blank').text(url);\r\n"
    "      }\r\n"
    "      else\r\n"
    "      {\r\n"
    "         return \"\";\r\n"
    "      }\r\n"
    "   }\r\n"
    "\r\n"
    "   var csvfile = 'https://example.test/data.csv';\r\n"
    "   $.get(csvfile, function(data)\r\n"
    "   {\r\n"
    "      var linesArray = data.split('\\r\\n');\r\n"
    "      for (var i=0; i<linesArray.length; i++)\r\n"
    "      {\r\n"
    "         if (linesArray[i].length > 3)\r\n"
    "         {\r\n"
    "            var rowArray = linesArray[i].split(';');\r\n"
    "            var $row = $('<tr></tr>');\r\n"
    "            for (var j=0; j<rowArray.length; j++)\r\n"
    "            {\r\n"
    "               if ((rowArray[j].indexOf('http:') != -1) || (rowArray[j].indexOf('https:') != -1))\r\n"
    "               {\r\n"
    "                  rowArray[j] = formatLink(rowArray[j]);\r\n"
    "                  $('<td></td>').append(rowArray[j]).appendTo($row);\r\n"
    "               }\r\n"
    "               else\r\n"
    "               $('<td></td>').text(rowArray[j]).appendTo($row);\r\n"
    "            }\r\n"
    "            $('#$ID$ tbody').append($row);\r\n"
    "         }\r\n"
    "      }\r\n"
    "   });\r\n";

TEST(InitScriptTest, OnlineCsvLoaderComesFirst) {
    for (int detectUrls : {0, 1}) {
        CCorvaneExtension table;
        table.m_nDataSource = kCsvOnline;
        table.m_strUrl = u"https://example.test/data.csv";
        table.m_bDetectUrls = detectUrls;
        const std::string script = Script(table);
        EXPECT_EQ(Loader(script), detectUrls ? kLoaderWithLinks : kLoaderPlain);
        EXPECT_EQ(script.substr(Loader(script).size()), kDefaultScript);
    }
}

struct FragmentCase {
    const char* name;
    Adjust setup;
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

void PrintTo(const FragmentCase& c, std::ostream* os) { *os << c.name; }

void SetAllButtons(CCorvaneExtension& t, int on) {
    t.m_bButtonColVis = t.m_bButtonCopy = t.m_bButtonCsv = on;
    t.m_bButtonExcel = t.m_bButtonPdf = t.m_bButtonPrint = on;
}

const FragmentCase kFragmentCases[] = {
    {"DateColumnIsQuoted",
     [](auto& t) { t.m_arrColumns[0] = u"Day|date|true|false|true"; },
     {"      columns: [{ type: 'date', orderable: true, searchable: false, visible: true},\r\n"},
     {}},
    {"AutoIsCaseSensitive",
     [](auto& t) { t.m_arrColumns[0] = u"A|Auto|true|true|true"; },
     {"[{ type: 'Auto', orderable: "},
     {}},
    {"SecondOfThreeHasPriority",
     [](auto& t) { t.m_arrColumns[1] = u"Column2|auto|true|true|true|1"; },
     {"      columnDefs: [{ responsivePriority: 1, targets: 1}],\r\n"},
     {}},
    {"PrioritiesAreSeparatedAndTrimmed",
     [](auto& t) {
         t.m_arrColumns[0] = u"A|num|true|true|true|2";
         t.m_arrColumns[2] = u"C|num|true|true|true|1";
     },
     {"      columnDefs: [{ responsivePriority: 2, targets: 0},\r\n"
      "                { responsivePriority: 1, targets: 2}],\r\n"},
     {}},
    {"TrailingBarMeansNoPriority",
     [](auto& t) { t.m_arrColumns = {u"A|auto|true|true|true|"}; },
     {"      columns: [{ type: null, orderable: true, searchable: true, visible: true}],\r\n"
      "      columnDefs: [],\r\n"},
     {}},
    {"NoColumns",
     [](auto& t) {
         t.m_arrColumns.clear();
         t.m_nDataSource = kCsvOnline;
     },
     {"      columns: [],\r\n      columnDefs: [],\r\n", "         if (linesArray[i].length > 0)\r\n"},
     {}},
    {"NoButtonNoDom", [](auto& t) { SetAllButtons(t, 0); }, {}, {"dom:", "buttons:"}},
    {"PrintAndCopyInTableOrder",
     [](auto& t) { t.m_bButtonPrint = t.m_bButtonCopy = 1; },
     {"      columnDefs: [],\r\n"
      "      dom: 'Bfrtip',\r\n"
      "      buttons: [\r\n"
      "               { extend: 'copy', text: 'Copy' },\r\n"
      "               { extend: 'print', text: 'Print' }],\r\n"
      "      info: true,\r\n"},
     {}},
    {"AllButtons",
     [](auto& t) { SetAllButtons(t, 1); },
     {"      buttons: [\r\n"
      "               { extend: 'colvis', text: 'Columns' },\r\n"
      "               { extend: 'copy', text: 'Copy' },\r\n"
      "               { extend: 'csv', bom: true, text: 'CSV' },\r\n"
      "               { extend: 'excel', text: 'Excel' },\r\n"
      "               { extend: 'pdf', text: 'PDF' },\r\n"
      "               { extend: 'print', text: 'Print' }],\r\n"},
     {}},
    {"AjaxWritesServerSideLinesOnly",
     [](auto& t) {
         t.m_nDataSource = kAjaxJson;
         t.m_strUrl = u"data/rows.json";
         t.m_bButtonCsv = 1;
     },
     {"               { extend: 'csv', bom: true, text: 'CSV' }],\r\n"
      "      processing: true,\r\n"
      "      serverSide: true,\r\n"
      "      ajax: 'data/rows.json',\r\n"
      "      info: true,\r\n"},
     {"$.ajaxSetup", "$.get"}},
    {"LocalCsvNeitherLoaderNorServer", [](auto& t) { t.m_nDataSource = kCsvLocal; }, {}, {"$.get", "serverSide"}},
    {"AccessNeitherLoaderNorServer", [](auto& t) { t.m_nDataSource = kAccessLocal; }, {}, {"$.get", "serverSide"}},
    {"UnknownSourceNeitherLoaderNorServer", [](auto& t) { t.m_nDataSource = 5; }, {}, {"$.get", "serverSide"}},
    {"CommaSeparator",
     [](auto& t) {
         t.m_nDataSource = kCsvOnline;
         t.m_strSeparator = u",";
     },
     {".split(',');\r\n"},
     {}},
    {"EmptySeparatorSplitsAtSemicolon",
     [](auto& t) {
         t.m_nDataSource = kCsvOnline;
         t.m_strSeparator.clear();
     },
     {".split(';');\r\n"},
     {}},
    {"OnlyFirstSeparatorCharacter",
     [](auto& t) {
         t.m_nDataSource = kCsvOnline;
         t.m_strSeparator = u"|;";
     },
     {"linesArray[i].split('|');\r\n"},
     {}},
    {"CarriageReturnLines",
     [](auto& t) {
         t.m_nDataSource = kCsvOnline;
         t.m_nLineEnding = kLineEndCr;
     },
     {"      var linesArray = data.split('\\r');\r\n"},
     {}},
    {"LineFeedLines",
     [](auto& t) {
         t.m_nDataSource = kCsvOnline;
         t.m_nLineEnding = kLineEndLf;
     },
     {"      var linesArray = data.split('\\n');\r\n"},
     {}},
    {"UnknownLineEndingSplitsAtLineFeed",
     [](auto& t) {
         t.m_nDataSource = kCsvOnline;
         t.m_nLineEnding = -4;
     },
     {"      var linesArray = data.split('\\n');\r\n"},
     {}},
    {"FlagsOff",
     [](auto& t) {
         t.m_bShowInfo = t.m_bLengthChange = t.m_bOrdering = t.m_bSearching = 0;
         t.m_bStateSave = 1;
         t.m_nPageLength = -1;
     },
     {"      info: false,\r\n      language:\r\n",
      "      lengthChange: false,\r\n      ordering: false,\r\n      pageLength: -1,\r\n",
      "      searching: false,\r\n      stateSave: true\r\n   });\r\n"},
     {}},
    {"PagingOff",
     [](auto& t) { t.m_nPagingType = kPagingNone; },
     {"      pageLength: 10,\r\n      paging: false,\r\n      searching: true,\r\n"},
     {"pagingType"}},
    {"PagingSimple", [](auto& t) { t.m_nPagingType = kPagingSimple; }, {"      pagingType: 'simple',\r\n"}, {}},
    {"PagingSimpleNumbers", [](auto& t) { t.m_nPagingType = kPagingSimpleNumbers; }, {"      pagingType: 'simple_numbers',\r\n"}, {}},
    {"PagingFull", [](auto& t) { t.m_nPagingType = kPagingFull; }, {"      pagingType: 'full',\r\n"}, {}},
    {"PagingFullNumbers", [](auto& t) { t.m_nPagingType = kPagingFullNumbers; }, {"      pagingType: 'full_numbers',\r\n"}, {}},
    {"PagingFirstLastNumbers",
     [](auto& t) { t.m_nPagingType = kPagingFirstLastNumbers; },
     {"      pagingType: 'first_last_numbers',\r\n"},
     {}},
    {"PagingIndexBeyondListKeepsPagingOn",
     [](auto& t) { t.m_nPagingType = 7; },
     {"      paging: true,\r\n      searching: true,\r\n"},
     {"pagingType"}},
    {"ExtraOptionsRaw",
     [](auto& t) { t.m_strExtraOptions = u"scrollX: true"; },
     {"      stateSave: false\r\n,\r\nscrollX: true   });\r\n"},
     {}},
    {"ExtraOptionsAreScriptNotText",
     [](auto& t) { t.m_strExtraOptions = u"initComplete: function() { alert('it\\'s'); }"; },
     {",\r\ninitComplete: function() { alert('it\\'s'); }   });\r\n"},
     {}},
    {"SelectableRows",
     [](auto& t) { t.m_bSelectableRows = 1; },
     {"   });\r\n"
      "   $('#$ID$ tbody').on('click', 'tr', function()\r\n"
      "   {\r\n"
      "      $(this).toggleClass('selected');\r\n"
      "   });\r\n"},
     {}},
    {"AriaPagingCarriesTheCharactersTheReferencesStandFor",
     [](auto& t) {
         t.m_strLangPrevious = u"&lsaquo; Zur&uuml;ck";
         t.m_strLangNext = u"Vor&#xE4;rts &#8250;";
         t.m_strLangFirst = u"&lt;&lt; Erste";
     },
     {"            previous: '&lsaquo; Zur&uuml;ck',\r\n", "            next:     'Vor&#xE4;rts &#8250;',\r\n",
      "            first:    '&lt;&lt; Erste',\r\n", "               previous: '\u2039 Zur\u00fcck',\r\n",
      "               next:     'Vor\u00e4rts \u203a',\r\n", "               first:    '\\x3C\\x3C Erste',\r\n"},
     {}},
    {"AriaPagingRepeatsPagingTexts",
     [](auto& t) {
         t.m_strLangFirst = u"Erste";
         t.m_strLangLast = u"Letzte";
     },
     {"            first:    'Erste',\r\n", "               first:    'Erste',\r\n",
      "            last:     'Letzte'\r\n         },\r\n", "               last:     'Letzte'\r\n            }\r\n"},
     {}},
};

class InitScriptFragmentTest : public testing::TestWithParam<FragmentCase> {};

TEST_P(InitScriptFragmentTest, WritesFragment) {
    const std::string script = Script(GetParam().setup);
    for (const std::string& fragment : GetParam().present) EXPECT_NE(script.find(fragment), std::string::npos) << fragment << "\nin\n" << script;
    for (const std::string& fragment : GetParam().absent) EXPECT_EQ(script.find(fragment), std::string::npos) << fragment << "\nin\n" << script;
}

INSTANTIATE_TEST_SUITE_P(Cases, InitScriptFragmentTest, testing::ValuesIn(kFragmentCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct ColumnCase {
    const char16_t* column;
    const char* entry;     // its entry in the columns line
    const char* priority;  // its columnDefs entry, or null for none
};

// A flag field other than "true" or "false" reads as true; a priority that is no whole number is none.
const ColumnCase kColumnCases[] = {
    {u"A|num|true|false|true|3", "{ type: 'num', orderable: true, searchable: false, visible: true}", "3"},
    {u"A|auto|false|false|false|", "{ type: null, orderable: false, searchable: false, visible: false}", nullptr},
    {u"A|auto|ture|True|FALSE|-2", "{ type: null, orderable: true, searchable: true, visible: true}", "-2"},
    {u"Only", "{ type: '', orderable: true, searchable: true, visible: true}", nullptr},
    {u"A|auto|false||x|007", "{ type: null, orderable: false, searchable: true, visible: true}", "7"},
    {u"A|auto|true|true|true|1'); window.pwned = 1; ('", "{ type: null, orderable: true, searchable: true, visible: true}",
     nullptr},
    {u"A|auto|true|true|true|1.5", "{ type: null, orderable: true, searchable: true, visible: true}", nullptr},
    {u"A|auto|true|true|true| 1", "{ type: null, orderable: true, searchable: true, visible: true}", nullptr},
    {u"A|auto|true|true|true|+1", "{ type: null, orderable: true, searchable: true, visible: true}", nullptr},
    {u"A|auto|true|true|true|-", "{ type: null, orderable: true, searchable: true, visible: true}", nullptr},
    {u"A|auto|true|true|true|2147483648", "{ type: null, orderable: true, searchable: true, visible: true}", nullptr},
    {u"A|auto|true|true|true|-2147483648", "{ type: null, orderable: true, searchable: true, visible: true}",
     "-2147483648"},
    {u"A|auto|true|true|true|\uFF11", "{ type: null, orderable: true, searchable: true, visible: true}", nullptr},
};

TEST(InitScriptTest, ColumnFlagsAndPriorities) {
    for (const ColumnCase& c : kColumnCases) {
        const std::string script = Script([&](auto& t) { t.m_arrColumns = {c.column}; });
        const std::string defs = c.priority ? std::string("{ responsivePriority: ") + c.priority + ", targets: 0}" : "";
        const std::string expected = std::string("      columns: [") + c.entry + "],\r\n      columnDefs: [" + defs + "],\r\n";
        EXPECT_NE(script.find(expected), std::string::npos) << ToUtf8(c.column) << "\nin\n" << script;
    }
}

// Every text the script quotes carries all the characters that could break out of it.
const Text kHostile = u"It's C:\\x </script>\r\nnext\u2028line";
const std::string kHostileInScript = "It\\'s C:\\\\x \\x3C/script>\\r\\nnext\\u2028line";
// Texts the plug-in shows as markup carry a typed "<" as an entity, so it shows as typed.
const std::string kHostileAsMarkupInScript = "It\\'s C:\\\\x &lt;/script>\\r\\nnext\\u2028line";

void MakeHostile(CCorvaneExtension& t) {
    for (Text* text : {&t.m_strLangPrevious, &t.m_strLangNext, &t.m_strLangFirst, &t.m_strLangLast,
                       &t.m_strLangEmptyTable, &t.m_strLangInfo, &t.m_strLangInfoEmpty, &t.m_strLangInfoFiltered,
                       &t.m_strLangLengthMenu, &t.m_strLangLoadingRecords, &t.m_strLangSearch,
                       &t.m_strLangZeroRecords, &t.m_strLangProcessing, &t.m_strLangSortAscending,
                       &t.m_strLangSortDescending, &t.m_strLangThousands, &t.m_strLangDecimal,
                       &t.m_strButtonColVis, &t.m_strButtonPrint, &t.m_strButtonCopy, &t.m_strButtonExcel,
                       &t.m_strButtonPdf, &t.m_strButtonCsv, &t.m_strUrl, &t.m_strUrlTarget}) {
        *text = kHostile;
    }
    SetAllButtons(t, 1);
    t.m_bDetectUrls = 1;
    t.m_strSeparator = u"'";
    t.m_arrColumns[0] = u"A|x'y|true|true|true";
}

TEST(InitScriptTest, QuotedSettingsAreEscaped) {
    for (int source : {kCsvOnline, kAjaxJson}) {
        CCorvaneExtension table;
        MakeHostile(table);
        table.m_nDataSource = source;
        const std::string script = Script(table);
        std::vector<std::string> lines = {
            "         decimal: '" + kHostileAsMarkupInScript + "',\r\n",
            "               last:     '" + kHostileInScript + "'\r\n",
            "               { extend: 'print', text: '" + kHostileAsMarkupInScript + "' }],\r\n",
            "      columns: [{ type: 'x\\'y', orderable: ",
        };
        if (source == kCsvOnline) {
            lines.push_back("   var csvfile = '" + kHostileInScript + "';\r\n");
            lines.push_back(".attr('target', '" + kHostileInScript + "').text(url);\r\n");
            lines.push_back("            var rowArray = linesArray[i].split('\\'');\r\n");
        } else {
            lines.push_back("      ajax: '" + kHostileInScript + "',\r\n");
        }
        for (const std::string& line : lines) EXPECT_NE(script.find(line), std::string::npos) << line;
        EXPECT_EQ(script.find("</script"), std::string::npos);
        EXPECT_EQ(script.find("\u2028"), std::string::npos);
        EXPECT_EQ(script.find(".html("), std::string::npos);
    }
}

bool HaveNode() { return std::system("command -v node >/dev/null 2>&1") == 0; }

struct NodeRun {
    int status = -1;
    std::string output;
};

// Runs the script in node against a recording jQuery stand-in (tests/fixtures).
NodeRun RunInNode(const std::string& script, const std::string& csv) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("foldgrid_script_" + std::to_string(::getpid()) + "_" +
                         testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "script.js", std::ios::binary) << script;
    std::ofstream(folder / "data.csv", std::ios::binary) << csv;
    const std::string command = "node " FOLDGRID_FIXTURES "/run_ready_script.js '" +
                                (folder / "script.js").string() + "' '" + (folder / "data.csv").string() + "' 2>&1";
    NodeRun run;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
        run.status = pclose(pipe);
    }
    std::filesystem::remove_all(folder);
    return run;
}

// JSON.stringify's form of the texts used here.
std::string Json(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\\' || c == '"') out += {'\\', c};
        else if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else out += c;
    }
    return out + "\"";
}

const std::string kHostileUtf8 = ToUtf8(kHostile);
// What the plug-in receives for a text it shows as markup: the typed "<" as an entity.
const std::string kHostileMarkupUtf8 = "It's C:\\x &lt;/script>\r\nnext\u2028line";

struct NodeCase {
    const char* name;
    Adjust setup;
    std::string csv;
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

void PrintTo(const NodeCase& c, std::ostream* os) { *os << c.name; }

const NodeCase kNodeCases[] = {
    {"DefaultSettings",
     nullptr,
     "",
     {"options.columns.2.type = null", "options.language.paginate.previous = \"&laquo; Prev\"",
      "options.language.aria.paginate.previous = \"\u00ab Prev\"",
      "options.pagingType = \"numbers\"", "options.stateSave = false"},
     {"get.url", "handler"}},
    {"HostileTextsRoundTrip",
     [](auto& t) {
         MakeHostile(t);
         t.m_nDataSource = kAjaxJson;
         t.m_strExtraOptions = u"scrollX: true";
         t.m_nPagingType = kPagingNone;
     },
     "",
     {"options.language.decimal = " + Json(kHostileMarkupUtf8),
      "options.language.zeroRecords = " + Json(kHostileMarkupUtf8),
      "options.language.aria.sortDescending = " + Json(kHostileUtf8),
      "options.language.aria.paginate.last = " + Json(kHostileUtf8),
      "options.buttons.0.text = " + Json(kHostileMarkupUtf8), "options.buttons.5.extend = \"print\"",
      "options.buttons.5.text = " + Json(kHostileMarkupUtf8), "options.ajax = " + Json(kHostileUtf8),
      "options.columns.0.type = \"x'y\"", "options.scrollX = true", "options.paging = false"},
     {"get.url"}},
    {"OnlineCsvCellsAreNeverMarkup",
     [](auto& t) {
         MakeHostile(t);
         t.m_nDataSource = kCsvOnline;
         t.m_bSelectableRows = 1;
     },
     "name'http://e.test/?q=<b>x</b>&r=\"1\"'<img src=x onerror=alert(1)>\r\nab\r\n"
     "second'https://e.test/it's'plain\r\n",
     {"get.url = " + Json(kHostileUtf8), "row.0.0.text = \"name\"",
      "row.0.1.a.href = \"http://e.test/?q=<b>x</b>&r=\\\"1\\\"\"", "row.0.1.a.target = " + Json(kHostileUtf8),
      "row.0.1.a.text = \"http://e.test/?q=<b>x</b>&r=\\\"1\\\"\"", "row.0.2.text = \"<img src=x onerror=alert(1)>\"",
      "row.1.0.text = \"second\"", "row.1.1.a.href = \"https://e.test/it\"", "row.1.2.text = \"s\"",
      "handler = \"click tr\""},
     {"markup parsed", "row.2."}},
    {"BrokenColumnFieldsStillRun",
     [](auto& t) { t.m_arrColumns = {u"A|auto|ture||true|1'); pwned = 1; ('", u"B|num|false", u"C|auto|true|true|false|2"}; },
     "",
     {"options.columns.0.orderable = true", "options.columns.0.searchable = true", "options.columns.1.orderable = false",
      "options.columns.1.visible = true", "options.columns.2.visible = false", "options.columnDefs.0.responsivePriority = 2",
      "options.columnDefs.0.targets = 2"},
     {"options.columnDefs.1", "syntax error"}},
};

class InitScriptNodeTest : public testing::TestWithParam<NodeCase> {};

TEST_P(InitScriptNodeTest, RunsAsScript) {
    if (!HaveNode()) GTEST_SKIP() << "node is not installed";
    const auto [status, output] = RunInNode(Script(GetParam().setup), GetParam().csv);
    ASSERT_EQ(status, 0) << output;
    const std::string lines = "\n" + output;
    for (const std::string& line : GetParam().present) EXPECT_NE(lines.find("\n" + line + "\n"), std::string::npos) << line << "\nin\n" << output;
    for (const std::string& text : GetParam().absent) EXPECT_EQ(output.find(text), std::string::npos) << text << "\nin\n" << output;
}

INSTANTIATE_TEST_SUITE_P(Cases, InitScriptNodeTest, testing::ValuesIn(kNodeCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
