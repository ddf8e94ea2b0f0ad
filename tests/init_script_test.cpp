/*
 * Checks the jQuery DataTables start-up script that the extension object writes, both as text and
 * by running it. Each test adjusts a fresh extension object, reads its script as UTF-8 and
 * compares it with expected text. Whole-script tests start from one default script and patch in
 * the lines a setting adds; table-driven tests look for fragments that must or must not occur. A
 * further table runs the script in Node against a simulated fetch and reads back the options and
 * rendered cells, which shows that escaped texts arrive as typed. The expected strings and case
 * tables are namespace-scope objects built from one another, so their order of definition matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/extension.h"
#include "core/stored_values.h"
#include "tests/support/large_csv.h"
#include "tests/support/ready_script_run.h"
#include "tests/support/temp_folder.h"

namespace {

using Adjust = std::function<void(CCorvaneExtension&)>;

std::string Script(CCorvaneExtension& table) { return ToUtf8(table.GetDocumentReadyScript()); }

// Each call builds its own object, so no setting carries over from one case to another.
std::string Script(const Adjust& setup) {
    CCorvaneExtension table;
    // An empty std::function tests false, so Adjust{} or a nullptr setup leaves the default
    // settings; calling an empty one would throw.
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

// A local table of more than 1,000 rows gets them as data, in front of the information
// line; the rest of the script is the same.
TEST(InitScriptTest, LargeLocalTableTakesItsRowsAsData) {
    TempFolder folder;
    const auto file = folder.path() / "rows.csv";
    // 1001 is the smallest row count above the limit of 1,000, so this file just crosses it.
    WriteLargeCsv(file, 1001);
    std::string expected = kDefaultScript;
    const std::string info = "      info: true,\r\n";
    // The new lines go in front of the match. Were the info line not in the default script, find
    // would give npos and insert would throw, so a stale search string shows up as a failed test
    // and not as a wrong expectation.
    expected.insert(expected.find(info),
                    "      deferRender: true,\r\n"
                    "      data: JSON.parse(document.getElementById('$ID$_rows').textContent),\r\n");
    EXPECT_EQ(Script([&](CCorvaneExtension& t) {
                  t.m_nDataSource = kCsvLocal;
                  // The file has to exist by the time the script is asked for, because its row
                  // count decides the expected text; it is therefore written before this setup
                  // runs. The TempFolder object lives until the end of the test.
                  t.m_strFileName = FromUtf8(file.string());
              }),
              expected);
}

// What the fetched sources write: the renderer (and for a CSV file its cutter) in front
// of the table creation, the renderer's entry first in columnDefs, and the fetch options
// where the server-side lines stand; all of it in a function of its own, so that two
// tables' names on one page stay apart.
std::string WithFetchedCells(const std::string& front, const std::string& options) {
    // The default script already ends in CRLF, so the closing line of the wrapper follows
    // directly. The front part lands inside the wrapper, where the table creation can see its
    // functions and variables.
    std::string script = "   (function()\r\n   {\r\n" + front + kDefaultScript + "   })();\r\n";
    const std::string defs = "      columnDefs: [],\r\n";
    // The empty list is replaced as a whole line, because the renderer's entry goes between the
    // brackets.
    script.replace(script.find(defs), defs.size(), "      columnDefs: [{ targets: '_all', render: renderCell }],\r\n");
    // The position is looked up again here, after the replacement above has made the text longer;
    // a position taken earlier would point into the wrong line.
    script.insert(script.find("      info: true,\r\n"), options);
    return script;
}

// Script that turns the fetched bytes into rows. csvText reads FF FE as UTF-16 and drops an odd
// last byte; otherwise it cuts at the first zero byte and tries strict UTF-8. If that throws,
// mixedText decodes piece by piece, keeping valid UTF-8 sequences and taking other bytes as single
// characters. For E9 20, E9 announces three bytes, 20 is no continuation byte, so value becomes
// -1, the length check fails and E9 stands for itself as one character. csvRows skips blank lines,
// pads short records with '' and ignores fields beyond the column count.
const char kCsvRows[] =
    "   var csvfile = 'https://example.test/data.csv';\r\n"
    "   var cp1252 = [0x20AC, 0x81, 0x201A, 0x192, 0x201E, 0x2026, 0x2020, 0x2021, 0x2C6, 0x2030, 0x160, 0x2039, 0x152,\r\n"
    "      0x8D, 0x17D, 0x8F, 0x90, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x2DC, 0x2122, 0x161, 0x203A,\r\n"
    "      0x153, 0x9D, 0x17E, 0x178];\r\n"
    "   function mixedText(bytes)\r\n"
    "   {\r\n"
    "      var units = new Uint16Array(bytes.length), count = 0;\r\n"
    "      for (var i = 0; i < bytes.length; )\r\n"
    "      {\r\n"
    "         var code = bytes[i], length = 1;\r\n"
    "         if (code >= 0x80)\r\n"
    "         {\r\n"
    "            length = code < 0xC0 || code >= 0xF8 ? 0 : code < 0xE0 ? 2 : code < 0xF0 ? 3 : 4;\r\n"
    "            var value = code & (0xFF >> (length + 1));\r\n"
    "            for (var k = 1; k < length && value >= 0; k++)\r\n"
    "               value = i + k < bytes.length && (bytes[i + k] & 0xC0) === 0x80 ? (value << 6) | (bytes[i + k] & 0x3F) : -1;\r\n"
    "            if (length === 0 || value < [0, 0, 0x80, 0x800, 0x10000][length] || value > 0x10FFFF ||\r\n"
    "                (value >= 0xD800 && value <= 0xDFFF))\r\n"
    "            {\r\n"
    "               value = code < 0xA0 ? cp1252[code - 0x80] : code;\r\n"
    "               length = 1;\r\n"
    "            }\r\n"
    "            code = value;\r\n"
    "         }\r\n"
    "         if (code >= 0x10000)\r\n"
    "         {\r\n"
    "            units[count++] = 0xD800 + ((code - 0x10000) >> 10);\r\n"
    "            code = 0xDC00 + ((code - 0x10000) & 0x3FF);\r\n"
    "         }\r\n"
    "         units[count++] = code;\r\n"
    "         i += length;\r\n"
    "      }\r\n"
    "      var text = '';\r\n"
    "      for (var at = 0; at < count; at += 8192) text += String.fromCharCode.apply(null, units.subarray(at, Math.min(count, at + 8192)));\r\n"
    "      return text;\r\n"
    "   }\r\n"
    "   function csvText(bytes)\r\n"
    "   {\r\n"
    "      if (bytes.length >= 2 && bytes[0] === 0xFF && bytes[1] === 0xFE)\r\n"
    "      {\r\n"
    "         return new TextDecoder('utf-16le', { ignoreBOM: true }).decode(bytes.subarray(0, bytes.length - bytes.length % 2));\r\n"
    "      }\r\n"
    "      var zero = bytes.indexOf(0);\r\n"
    "      if (zero >= 0) bytes = bytes.subarray(0, zero);\r\n"
    "      try\r\n"
    "      {\r\n"
    "         return new TextDecoder('utf-8', { fatal: true, ignoreBOM: true }).decode(bytes);\r\n"
    "      }\r\n"
    "      catch (e)\r\n"
    "      {\r\n"
    "         return mixedText(bytes);\r\n"
    "      }\r\n"
    "   }\r\n"
    "   function csvRows(text)\r\n"
    "   {\r\n"
    "      var separator = ';', lineEnd = '\\n', columns = 3;\r\n"
    "      var dropped = lineEnd === '\\n' ? '\\r' : '\\n';\r\n"
    "      if (text.indexOf(dropped) >= 0) text = text.split(dropped).join('');\r\n"
    "      var recordSpace = /[\\t-\\r \\x85\\xa0\\u1680\\u2000-\\u200a\\u2028\\u2029\\u202f\\u205f\\u3000\\ufeff]/;\r\n"
    "      var cellSpace = /[\\t-\\r \\u1680\\u2000-\\u200a\\u2028\\u2029\\u202f\\u205f\\u3000\\ufeff]/;\r\n"
    "      function isSpace(text, at, space)\r\n"
    "      {\r\n"
    "         var c = text.charCodeAt(at);\r\n"
    "         return c <= 32 ? c === 32 || (c >= 9 && c <= 13) : c >= 0x80 && space.test(text[at]);\r\n"
    "      }\r\n"
    "      function trimmed(text, space)\r\n"
    "      {\r\n"
    "         var start = 0, end = text.length;\r\n"
    "         while (start < end && isSpace(text, start, space)) start++;\r\n"
    "         while (end > start && isSpace(text, end - 1, space)) end--;\r\n"
    "         return end - start === text.length ? text : text.slice(start, end);\r\n"
    "      }\r\n"
    "      var rows = [];\r\n"
    "      function take(fields)\r\n"
    "      {\r\n"
    "         var cells = [];\r\n"
    "         for (var j = 0; j < columns; j++) cells.push(j < fields.length ? trimmed(fields[j], cellSpace) : '');\r\n"
    "         rows.push(cells);\r\n"
    "      }\r\n"
    "      var lines = text.split(lineEnd);\r\n"
    "      for (var i = 0; i < lines.length; i++)\r\n"
    "      {\r\n"
    "         var record = trimmed(lines[i], recordSpace);\r\n"
    "         if (record) take(record.split(separator));\r\n"
    "      }\r\n"
    "      return rows;\r\n"
    "   }\r\n";

// The replacement runs over the original text once, so the & of a freshly written &lt; is not
// escaped again. A value with nothing to escape is returned as it came, which also keeps its type:
// the number 12 stays a number and null stays null.
const char kEscapeHtml[] =
    "   var htmlEscapes = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '\"': '&quot;', \"'\": '&#39;' };\r\n"
    "   function escapeHtml(text)\r\n"
    "   {\r\n"
    "      return /[&<>\"']/.test(text) ? text.replace(/[&<>\"']/g, function(c) { return htmlEscapes[c]; }) : text;\r\n"
    "   }\r\n";

// The renderer is held in two halves so that the link branch can be placed between them, inside
// the block for 'display'. Sorting and type detection never enter that block and get the raw
// value.
const char kRenderCellStart[] =
    "   function renderCell(value, type)\r\n"
    "   {\r\n"
    "      if (type === 'display')\r\n"
    "      {\r\n";

// A filter value is escaped only when it holds an &, since DataTables decodes entities in such
// search text before it matches. So "A & B" is searched as typed, and "<img>" without an & passes
// unchanged.
const char kRenderCellEnd[] =
    "         return escapeHtml(value);\r\n"
    "      }\r\n"
    "      return type === 'filter' && value.indexOf('&') !== -1 ? escapeHtml(value) : value;\r\n"
    "   }\r\n";

// Used when link detection is off: no link branch and no linkTarget variable.
const std::string kRendererPlain = std::string(kEscapeHtml) + kRenderCellStart + kRenderCellEnd;

const std::string kRendererWithLinks =
    std::string(kEscapeHtml) + "   var linkTarget = escapeHtml('_top');\r\n" + kRenderCellStart +
    "         if (/^[\\s\\x00-\\x1f\\x7f-\\x9f]*https?:\\/\\//i.test(value))\r\n"
    "         {\r\n"
    "            var address = value.replace(/^[\\s\\x00-\\x1f\\x7f-\\x9f]+/, '').trim();\r\n"
    "            return '<a href=\"' + escapeHtml(address) + '\" target=\"' + linkTarget + '\">' + escapeHtml(value) + '</a>';\r\n"
    "         }\r\n" +
    kRenderCellEnd;

// The onloadend event follows a failed request as well as a finished one, so callback runs either
// way and the table stops waiting. A status outside 200 to 299 or an empty response gives an empty
// data list, not an error.
const char kCsvFetch[] =
    "      deferRender: true,\r\n"
    "      ajax: function(data, callback)\r\n"
    "      {\r\n"
    "         var request = new XMLHttpRequest();\r\n"
    "         request.open('GET', csvfile);\r\n"
    "         request.responseType = 'arraybuffer';\r\n"
    "         request.onloadend = function()\r\n"
    "         {\r\n"
    "            var fetched = request.status >= 200 && request.status < 300 && request.response;\r\n"
    "            callback({ data: fetched ? csvRows(csvText(new Uint8Array(request.response))) : [] });\r\n"
    "         };\r\n"
    "         request.send();\r\n"
    "      },\r\n";

// Here DataTables makes the request itself from the address, so no decoder or row cutter is
// needed, only the cell renderer.
const char kServerSide[] =
    "      processing: true,\r\n"
    "      serverSide: true,\r\n"
    "      ajax: 'https://example.test/rows',\r\n";

// Compares whole scripts, so a line too many fails as surely as one left out.
TEST(InitScriptTest, FetchedSourcesRenderTheirCellsAsText) {
    struct Case {
        int source;
        const char16_t* url;
        int detectUrls;
        std::string front;
        const char* options;
    };
    // Two sources, each with link detection off and on. The CSV source needs both the cutter and a
    // renderer in front; the server-side source needs the renderer alone.
    const Case cases[] = {
        {kCsvOnline, u"https://example.test/data.csv", 0, kCsvRows + kRendererPlain, kCsvFetch},
        {kCsvOnline, u"https://example.test/data.csv", 1, kCsvRows + kRendererWithLinks, kCsvFetch},
        {kAjaxJson, u"https://example.test/rows", 0, kRendererPlain, kServerSide},
        {kAjaxJson, u"https://example.test/rows", 1, kRendererWithLinks, kServerSide},
    };
    for (const Case& c : cases) {
        CCorvaneExtension table;
        table.m_nDataSource = c.source;
        table.m_strUrl = c.url;
        table.m_bDetectUrls = c.detectUrls;
        // The target is set in all four cases. With detection off, the exact comparison also
        // proves that it is not written anywhere.
        table.m_strUrlTarget = u"_top";
        EXPECT_EQ(Script(table), WithFetchedCells(c.front, c.options)) << c.source << " " << c.detectUrls;
    }
}

// One change to the default settings and what it does to the script. The entries of present and
// absent are plain substrings, and either list may be empty. The name becomes part of the test's
// name, so it must be unique in its table and hold only letters, digits and underscores.
struct FragmentCase {
    const char* name;
    Adjust setup;
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

// GoogleTest finds this by the type's namespace, so it has to stay beside FragmentCase. Without
// it, a failing case would be reported as a dump of the object's bytes.
void PrintTo(const FragmentCase& c, std::ostream* os) { *os << c.name; }

// Takes the value for the flags as an int, 0 or 1, since the flags are int members.
void SetAllButtons(CCorvaneExtension& t, int on) {
    t.m_bButtonColVis = t.m_bButtonCopy = t.m_bButtonCsv = on;
    t.m_bButtonExcel = t.m_bButtonPdf = t.m_bButtonPrint = on;
}

// Each setup starts from three default columns, which is why indexes 0 to 2 can be assigned
// directly. A column is one text cut at bars: name, type, orderable, searchable, visible and an
// optional priority. "Day|date|true|false|true" thus gives type 'date', orderable, not searchable,
// visible. The type 'auto' is written as null, but only in lower case. Fragments often run over a
// line break to pin down which line follows which.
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
         // The entries follow the column order, not the priority: column 0 with priority 2 comes
         // before column 2 with priority 1. Column 1 has no priority and gets no entry, yet the
         // targets still count it.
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
         // With no columns the list must be empty brackets, and the row cutter gets columns = 0.
         // The renderer's entry stays, since it aims at '_all' and not at a column number.
         t.m_arrColumns.clear();
         t.m_nDataSource = kCsvOnline;
     },
     {"      columns: [],\r\n      columnDefs: [{ targets: '_all', render: renderCell }],\r\n",
      "      var separator = ';', lineEnd = '\\n', columns = 0;\r\n"},
     {}},
    {"RendererGoesBeforeThePriorities",
     [](auto& t) {
         // The entry for '_all' and the one for column 2 both apply to that column; they set
         // different options, so neither hides the other.
         t.m_nDataSource = kCsvOnline;
         t.m_arrColumns[2] = u"C|num|true|true|true|1";
     },
     {"      columnDefs: [{ targets: '_all', render: renderCell },\r\n"
      "                { responsivePriority: 1, targets: 2}],\r\n"},
     {}},
    {"NoButtonNoDom", [](auto& t) { SetAllButtons(t, 0); }, {}, {"dom:", "buttons:"}},
    // The length menu keeps its place beside the buttons.
    {"PrintAndCopyInTableOrder",
     [](auto& t) { t.m_bButtonPrint = t.m_bButtonCopy = 1; },
     {"      columnDefs: [],\r\n"
      "      dom: 'Blfrtip',\r\n"
      "      buttons: [\r\n"
      "               { extend: 'copy', text: 'Copy' },\r\n"
      "               { extend: 'print', text: 'Print', exportTooLarge: 'Too many rows for this export: at most _MAX_.' }],\r\n"
      "      info: true,\r\n"},
     {}},
    {"ButtonsWithoutTheLengthMenu",
     [](auto& t) {
         // In the dom text B stands for the buttons and l for the length menu. Switching the menu
         // off turns 'Blfrtip' into 'Bfrtip'; leaving the l in place would ask for a control that
         // is turned off.
         t.m_bButtonCsv = 1;
         t.m_bLengthChange = 0;
     },
     {"      columnDefs: [],\r\n"
      "      dom: 'Bfrtip',\r\n"
      "      buttons: [\r\n"
      "               { extend: 'csv', bom: true, text: 'CSV' }],\r\n"
      "      info: true,\r\n"},
     {}},
    {"AllButtons",
     [](auto& t) { SetAllButtons(t, 1); },
     {"      buttons: [\r\n"
      "               { extend: 'colvis', text: 'Columns' },\r\n"
      "               { extend: 'copy', text: 'Copy' },\r\n"
      "               { extend: 'csv', bom: true, text: 'CSV' },\r\n"
      "               { extend: 'excel', text: 'Excel' },\r\n"
      "               { extend: 'pdf', text: 'PDF', exportTooLarge: 'Too many rows for this export: at most _MAX_.' },\r\n"
      "               { extend: 'print', text: 'Print', exportTooLarge: 'Too many rows for this export: at most _MAX_.' }],\r\n"},
     {}},
    // Installed before the table is made, so that its buttons take the programs' actions.
    {"ExportProgramsBeforeTheTable",
     [](auto& t) { t.m_bButtonCsv = 1; },
     {"      if (!Buttons || Buttons.stripData.quick) return;\r\n",
      "      if (!button || button.action.quick) return;\r\n",
      "         if (base && !base.action.guarded) base.action = guarded(kinds[i], base.action);\r\n"
      "      }\r\n"
      "   })($.fn.dataTable);\r\n"
      "   $('#$ID$').DataTable(\r\n"},
     {"//@"}},
    {"ColumnButtonAloneExportsNothing", [](auto& t) { t.m_bButtonColVis = 1; }, {"{ extend: 'colvis', "}, {"stripData", "exportTooLarge"}},
    {"AjaxWritesServerSideLinesOnly",
     [](auto& t) {
         // A relative address is written as it was typed. The export button is on as well, which
         // fixes the order: buttons first, then the server-side lines, then info.
         t.m_nDataSource = kAjaxJson;
         t.m_strUrl = u"data/rows.json";
         t.m_bButtonCsv = 1;
     },
     {"               { extend: 'csv', bom: true, text: 'CSV' }],\r\n"
      "      processing: true,\r\n"
      "      serverSide: true,\r\n"
      "      ajax: 'data/rows.json',\r\n"
      "      info: true,\r\n"},
     {"$.ajax(", "csvRows", "deferRender"}},
    {"LocalCsvNeitherLoaderNorServer", [](auto& t) { t.m_nDataSource = kCsvLocal; }, {}, {"$.ajax", "serverSide", "renderCell"}},
    {"AccessNeitherLoaderNorServer", [](auto& t) { t.m_nDataSource = kAccessLocal; }, {}, {"$.ajax", "serverSide", "renderCell"}},
    {"UnknownSourceNeitherLoaderNorServer", [](auto& t) { t.m_nDataSource = kSpreadsheetLocal + 1; }, {}, {"$.ajax", "serverSide", "renderCell"}},
    {"MySqlNeitherLoaderNorServer", [](auto& t) { t.m_nDataSource = kMySql; }, {}, {"$.ajax", "serverSide", "renderCell"}},
    {"CommaSeparator",
     [](auto& t) {
         // The default separator is a semicolon, so this shows that the setting reaches the
         // script.
         t.m_nDataSource = kCsvOnline;
         t.m_strSeparator = u",";
     },
     {"      var separator = ',', lineEnd = '\\n', columns = 3;\r\n"},
     {}},
    {"EmptySeparatorSplitsAtSemicolon",
     [](auto& t) {
         // An empty separator cannot be passed on: in JavaScript, split('') would cut a record
         // into single characters. The semicolon takes its place.
         t.m_nDataSource = kCsvOnline;
         t.m_strSeparator.clear();
     },
     {"      var separator = ';', lineEnd = '\\n', columns = 3;\r\n"},
     {}},
    {"OnlyFirstSeparatorCharacter",
     [](auto& t) {
         // Of "|;" only the bar is used. First character does not mean first UTF-16 unit: a later
         // case uses an emoji of two units and expects both to be kept.
         t.m_nDataSource = kCsvOnline;
         t.m_strSeparator = u"|;";
     },
     {"      var separator = '|', lineEnd = '\\n', columns = 3;\r\n"},
     {}},
    {"TitleLineIsTheFirstThatIsNotBlank",
     [](auto& t) {
         // The titles flag is used up by the first call of take. Blank lines are skipped before
         // take is called, so empty lines at the top of a file do not count as the title line.
         t.m_nDataSource = kCsvOnline;
         t.m_bHeaderRow = 1;
     },
     {"      var rows = [];\r\n"
      "      var titles = true;\r\n"
      "      function take(fields)\r\n"
      "      {\r\n"
      "         if (titles)\r\n"
      "         {\r\n"
      "            titles = false;\r\n"
      "            return;\r\n"
      "         }\r\n"},
     {}},
    {"QuotedFieldsAreCutInOnePassByTheLineEnding",
     [](auto& t) {
         // With quoted fields a separator or line end may stand inside a cell, so the script must
         // scan for the end of a record. The absent fragment makes sure the simple split is not
         // written as well.
         t.m_nDataSource = kCsvOnline;
         t.m_bQuotedFields = 1;
         t.m_nLineEnding = kLineEndLf;
         t.m_strSeparator = u",";
     },
     {"      var separator = ',', lineEnd = '\\n', columns = 3;\r\n", "      function recordEnd(at)\r\n"},
     {"record.split(separator)", "titles"}},
    {"QuoteAsSeparatorCutsLinesOnly",
     [](auto& t) {
         // One character cannot both enclose a field and part two fields. When the separator is
         // the quote itself, quoting is given up and the plain split comes back.
         t.m_nDataSource = kCsvOnline;
         t.m_bQuotedFields = 1;
         t.m_strSeparator = u"\"";
     },
     {"      var separator = '\"', lineEnd = '\\n', columns = 3;\r\n", "record.split(separator)"},
     {"recordEnd"}},
    {"CarriageReturnLines",
     [](auto& t) {
         // The script removes whichever of CR and LF is not the line end. With '\r' chosen,
         // "a\r\nb" loses its LF and is still cut into two records, so CRLF files work under
         // either setting.
         t.m_nDataSource = kCsvOnline;
         t.m_nLineEnding = kLineEndCr;
     },
     {"      var separator = ';', lineEnd = '\\r', columns = 3;\r\n"},
     {}},
    {"LineFeedLines",
     [](auto& t) {
         t.m_nDataSource = kCsvOnline;
         t.m_nLineEnding = kLineEndLf;
     },
     {"      var separator = ';', lineEnd = '\\n', columns = 3;\r\n"},
     {}},
    {"UnknownLineEndingSplitsAtLineFeed",
     [](auto& t) {
         // A value outside the known line endings falls back to the line feed, so lineEnd is
         // always written as a valid one-character string.
         t.m_nDataSource = kCsvOnline;
         t.m_nLineEnding = -4;
     },
     {"      var separator = ';', lineEnd = '\\n', columns = 3;\r\n"},
     {}},
    {"FlagsOff",
     [](auto& t) {
         // The flags are turned away from their defaults together, and the three fragments take in
         // neighbouring lines, so a flag written under another option's name would be noticed.
         t.m_bShowInfo = t.m_bLengthChange = t.m_bOrdering = t.m_bSearching = 0;
         t.m_bStateSave = 1;
         // DataTables takes -1 as a page that holds all rows, so the negative number must go
         // through unchanged.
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
         // Texts without references are the same in both places. The longer fragments reach to the
         // closing brace and so tell the paging block from the aria block.
         t.m_strLangFirst = u"Erste";
         t.m_strLangLast = u"Letzte";
     },
     {"            first:    'Erste',\r\n", "               first:    'Erste',\r\n",
      "            last:     'Letzte'\r\n         },\r\n", "               last:     'Letzte'\r\n            }\r\n"},
     {}},
};

class InitScriptFragmentTest : public testing::TestWithParam<FragmentCase> {};

// The order of the fragments within the script is not checked here; where order matters, a single
// fragment spans the lines in question.
TEST_P(InitScriptFragmentTest, WritesFragment) {
    const std::string script = Script(GetParam().setup);
    // The whole script goes into the message, since a fragment that is not found says nothing
    // about what was written in its place.
    for (const std::string& fragment : GetParam().present) EXPECT_NE(script.find(fragment), std::string::npos) << fragment << "\nin\n" << script;
    for (const std::string& fragment : GetParam().absent) EXPECT_EQ(script.find(fragment), std::string::npos) << fragment << "\nin\n" << script;
}

// Names each test after its case, so that one can be picked with a filter such as
// Cases/InitScriptFragmentTest.WritesFragment/PagingOff.
INSTANTIATE_TEST_SUITE_P(Cases, InitScriptFragmentTest, testing::ValuesIn(kFragmentCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Describes a table with this single column, so a priority always aims at column 0.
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

// A priority is written as the number that was read, never as the typed text, so "007" comes out
// as 7 and text with script behind the digit gives no entry at all. The accepted range is that of
// a 32-bit int: -2147483648 is kept and 2147483648 is not. A leading space, a plus sign, a lone
// minus and the full-width digit one are refused as well.
TEST(InitScriptTest, ColumnFlagsAndPriorities) {
    for (const ColumnCase& c : kColumnCases) {
        const std::string script = Script([&](auto& t) { t.m_arrColumns = {c.column}; });
        // A null priority leaves defs empty, so the text expected below ends in "columnDefs: []".
        const std::string defs = c.priority ? std::string("{ responsivePriority: ") + c.priority + ", targets: 0}" : "";
        // Both lines are searched as one piece, which leaves no room for stray text between the
        // column list and columnDefs. For priority "7" it ends in "columnDefs: [{
        // responsivePriority: 7, targets: 0}],".
        const std::string expected = std::string("      columns: [") + c.entry + "],\r\n      columnDefs: [" + defs + "],\r\n";
        EXPECT_NE(script.find(expected), std::string::npos) << ToUtf8(c.column) << "\nin\n" << script;
    }
}

// Every text the script quotes carries all the characters that could break out of it.
const Text kHostile = u"It's C:\\x </script>\r\nnext\u2028line";
// The quote and the backslash would end or alter the string literal, CR and LF may not stand in
// one, and older JavaScript engines treat U+2028 as a line end too. "<" becomes \x3C because an
// HTML parser ends the script element at "</script" even inside a string. The doubled backslashes
// are C++ escapes: the script itself contains one backslash before the quote.
const std::string kHostileInScript = "It\\'s C:\\\\x \\x3C/script>\\r\\nnext\\u2028line";
// Texts the plug-in shows as markup carry a typed "<" as an entity, so it shows as typed.
const std::string kHostileAsMarkupInScript = "It\\'s C:\\\\x &lt;/script>\\r\\nnext\\u2028line";

// Every text setting the script quotes.
void SetQuotedTexts(CCorvaneExtension& t, const Text& value) {
    for (Text* text : {&t.m_strLangPrevious, &t.m_strLangNext, &t.m_strLangFirst, &t.m_strLangLast,
                       &t.m_strLangEmptyTable, &t.m_strLangInfo, &t.m_strLangInfoEmpty, &t.m_strLangInfoFiltered,
                       &t.m_strLangLengthMenu, &t.m_strLangLoadingRecords, &t.m_strLangSearch,
                       &t.m_strLangZeroRecords, &t.m_strLangProcessing, &t.m_strLangSortAscending,
                       &t.m_strLangSortDescending, &t.m_strLangThousands, &t.m_strLangDecimal,
                       &t.m_strButtonColVis, &t.m_strButtonPrint, &t.m_strButtonCopy, &t.m_strButtonExcel,
                       &t.m_strButtonPdf, &t.m_strButtonCsv, &t.m_strUrl, &t.m_strUrlTarget,
                       &t.m_strLangExportTooLarge}) {
        *text = value;
    }
}

// Leaves the data source to the caller. It overwrites the address and the link target, so a caller
// that needs a usable value for either must set it afterwards.
void MakeHostile(CCorvaneExtension& t) {
    SetQuotedTexts(t, kHostile);
    // Button texts appear in the script only for buttons that are on, so all six are switched on.
    SetAllButtons(t, 1);
    // The link target is written only when links are detected; without this flag its escaping
    // would go untested.
    t.m_bDetectUrls = 1;
    t.m_strSeparator = u"'";
    t.m_arrColumns[0] = u"A|x'y|true|true|true";
}

// Runs over the two fetched sources because only they write an address and a link target.
TEST(InitScriptTest, QuotedSettingsAreEscaped) {
    for (int source : {kCsvOnline, kAjaxJson}) {
        CCorvaneExtension table;
        MakeHostile(table);
        table.m_nDataSource = source;
        const std::string script = Script(table);
        // The list mixes both kinds of text: decimal and the button texts are shown as markup and
        // carry &lt;, while the aria label and the link target carry \x3C. The column type shows
        // that a quote inside a column's text is escaped too.
        std::vector<std::string> lines = {
            "         decimal: '" + kHostileAsMarkupInScript + "',\r\n",
            "               last:     '" + kHostileInScript + "'\r\n",
            "               { extend: 'print', text: '" + kHostileAsMarkupInScript + "', exportTooLarge: '" +
                kHostileAsMarkupInScript + "' }],\r\n",
            "      columns: [{ type: 'x\\'y', orderable: ",
            "   var linkTarget = escapeHtml('" + kHostileInScript + "');\r\n",
        };
        // The address stands in a different place for each source: a variable for the CSV file,
        // the ajax option for the server.
        if (source == kCsvOnline) {
            lines.push_back("   var csvfile = '" + kHostileInScript + "';\r\n");
            lines.push_back("      var separator = '\\'', lineEnd = '\\n', columns = 3;\r\n");
        } else {
            lines.push_back("      ajax: '" + kHostileInScript + "',\r\n");
        }
        for (const std::string& line : lines) EXPECT_NE(script.find(line), std::string::npos) << line;
        // These look at the whole script, so they also cover quoted texts that the list above does
        // not name. A raw U+2028 must not occur, and neither may a call of jQuery's html, which
        // would read a text as markup.
        EXPECT_EQ(script.find("</script"), std::string::npos);
        EXPECT_EQ(script.find("\u2028"), std::string::npos);
        EXPECT_EQ(script.find(".html("), std::string::npos);
    }
}

// Computed from kHostile when the program starts. Objects in one source file are initialised in
// order of definition, so this must stay below kHostile and above kNodeCases, which copies it.
const std::string kHostileUtf8 = ToUtf8(kHostile);
// What the plug-in receives for a text it shows as markup: the typed "<" as an entity.
const std::string kHostileMarkupUtf8 = "It's C:\\x &lt;/script>\r\nnext\u2028line";

// One run of the script in Node. Unlike in FragmentCase, the entries of present are whole lines of
// the output, while those of absent are still substrings of it.
struct NodeCase {
    const char* name;
    Adjust setup;
    std::string data;  // what a fetch answers
    std::vector<std::string> present;
    std::vector<std::string> absent;
    // Comes last and has a default, so a case can leave it out unless its request is to fail.
    bool fetchFails = false;
};

void PrintTo(const NodeCase& c, std::ostream* os) { *os << c.name; }

// The escaped target of MakeHostile, as the renderer writes it into an anchor.
const std::string kHostileTarget = "It&#39;s C:\\x &lt;/script&gt;\r\nnext\u2028line";

// Cutting at tabs lets the cells in these cases hold quotes, semicolons and spaces without being
// split.
void OnlineLinks(CCorvaneExtension& t) {
    t.m_nDataSource = kCsvOnline;
    t.m_bDetectUrls = 1;
    t.m_strUrlTarget = u"_self";
    t.m_strSeparator = u"\t";
}

void AjaxLinks(CCorvaneExtension& t) {
    t.m_nDataSource = kAjaxJson;
    t.m_strUrl = u"https://example.test/rows";
    t.m_bDetectUrls = 1;
    t.m_strUrlTarget = u"_self";
    // The answers in the Ajax case have four cells per row and the default table has three
    // columns, so a fourth is added.
    t.m_arrColumns.push_back(u"D|auto|true|true|true");
}

// The runner prints one "path = JSON" line per option, and cells as cell.row.column.purpose, all
// counted from 0. Option lines show the value after JavaScript has read the literal, so an
// escaping mistake appears as a changed text or as a script that does not run.
const NodeCase kNodeCases[] = {
    {"DefaultSettings",
     nullptr,
     "",
     {"options.columns.2.type = null", "options.language.paginate.previous = \"&laquo; Prev\"",
      "options.language.aria.paginate.previous = \"\u00ab Prev\"",
      "options.pagingType = \"numbers\"", "options.stateSave = false"},
     {"fetch", "rows", "handler", "renderCell"}},
    {"HostileTextsRoundTrip",
     [](auto& t) {
         // Texts shown as markup come back with "<" as &lt;, while the aria texts and the address
         // come back exactly as typed. Button 0 is the column menu and button 5 is print, in the
         // table's fixed order.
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
      "options.buttons.5.text = " + Json(kHostileMarkupUtf8),
      "options.buttons.5.exportTooLarge = " + Json(kHostileMarkupUtf8), "options.ajax = " + Json(kHostileUtf8),
      "options.columns.0.type = \"x'y\"", "options.scrollX = true", "options.paging = false"},
     {"fetch"}},
    {"OnlineCsvCellsAreText",
     [](auto& t) {
         MakeHostile(t);
         t.m_nDataSource = kCsvOnline;
         t.m_bSelectableRows = 1;
     },
     "name'http://e.test/?q=<b>x</b>&r=\"1\"'<img src=x onerror=alert(1)>\r\nab\r\n"
     "second'https://e.test/it's'plain\r\nalone\r\n",
     {"fetch = {\"method\":\"GET\",\"url\":" + Json(kHostileUtf8) + ",\"responseType\":\"arraybuffer\"}",
      "options.deferRender = true",
      "options.ajax = \"function\"", "options.columnDefs.0.targets = \"_all\"", "options.columnDefs.0.render = \"function\"",
      "rows = 4", "cell.0.0.display = \"name\"",
      "cell.0.1.display = " +
          Json("<a href=\"http://e.test/?q=&lt;b&gt;x&lt;/b&gt;&amp;r=&quot;1&quot;\" target=\"" + kHostileTarget +
               "\">http://e.test/?q=&lt;b&gt;x&lt;/b&gt;&amp;r=&quot;1&quot;</a>"),
      "cell.0.1.filter = \"http://e.test/?q=&lt;b&gt;x&lt;/b&gt;&amp;r=&quot;1&quot;\"",
      "cell.0.1.sort = \"http://e.test/?q=<b>x</b>&r=\\\"1\\\"\"",
      "cell.0.2.display = \"&lt;img src=x onerror=alert(1)&gt;\"", "cell.0.2.filter = \"<img src=x onerror=alert(1)>\"",
      "cell.0.2.type = \"<img src=x onerror=alert(1)>\"",
      "cell.1.0.display = \"ab\"",
      "cell.2.1.display = " + Json("<a href=\"https://e.test/it\" target=\"" + kHostileTarget + "\">https://e.test/it</a>"),
      "cell.2.2.display = \"s\"", "cell.3.0.display = \"alone\"", "cell.3.2.display = \"\"", "handler = \"click tr\""},
     {"cell.2.3", "cell.4."}},
    {"OnlyWebAddressesBecomeLinks",
     OnlineLinks,
     "1\tjavascript:alert(1)//http:\tJavaScript:alert('https://x')\r\n"
     "2\t  HTTPS://B.test/x \thttp:/one.test\r\n"
     "3\t\x0b\x01http://c.test\tsee http://d.test\r\n",
     {"cell.0.1.display = \"javascript:alert(1)//http:\"", "cell.0.2.display = \"JavaScript:alert(&#39;https://x&#39;)\"",
      "cell.1.1.display = \"<a href=\\\"HTTPS://B.test/x\\\" target=\\\"_self\\\">HTTPS://B.test/x</a>\"",
      "cell.1.2.display = \"http:/one.test\"",
      "cell.2.1.display = \"<a href=\\\"http://c.test\\\" target=\\\"_self\\\">\\u0001http://c.test</a>\"",
      "cell.2.2.display = \"see http://d.test\""},
     {}},
    {"WithoutLinkDetectionAddressesStayText",
     [](auto& t) {
         // Must come first, because it turns link detection on and the next line turns it off
         // again.
         OnlineLinks(t);
         t.m_bDetectUrls = 0;
     },
     "1\thttps://a.test/?x=1&y=2\tz\r\n",
     {"cell.0.1.display = \"https://a.test/?x=1&amp;y=2\""},
     {"linkTarget", "<a"}},
    {"TitleLineLeftOut",
     [](auto& t) {
         // Two blank lines are skipped, the first "A;B;C" is taken as the title line, and "1;2;3"
         // and the second "A;B;C" remain, which makes two rows. A later line equal to the titles
         // is ordinary data.
         t.m_nDataSource = kCsvOnline;
         t.m_bHeaderRow = 1;
     },
     "\r\n  \r\nA;B;C\r\n1;2;3\r\nA;B;C\r\n",
     {"rows = 2", "cell.0.0.sort = \"1\"", "cell.1.0.sort = \"A\""},
     {"cell.2."}},
    // Every record that is not blank is a row, however few characters it holds.
    {"QuotedRecordsThatSpanLinesAndShortOnes",
     [](auto& t) {
         // The line feed inside the first pair of quotes belongs to the cell. A record of just two
         // quotes is not blank and gives a row of empty cells, as does ";;", whereas the line with
         // a single space is skipped. That leaves five rows.
         t.m_nDataSource = kCsvOnline;
         t.m_bQuotedFields = 1;
     },
     "\"a\nb\"\r\n\"ab\"\r\n\"a\"\r\n\"\"\r\n \r\n;;\r\n",
     {"rows = 5", "cell.0.0.sort = \"a\\nb\"", "cell.0.1.sort = \"\"", "cell.1.0.sort = \"ab\"", "cell.2.0.sort = \"a\"",
      "cell.3.0.sort = \"\"", "cell.4.2.sort = \"\""},
     {"cell.5."}},
    {"QuotedFieldsAtASeparatorOfTwoUnits",
     [](auto& t) {
         t.m_nDataSource = kCsvOnline;
         t.m_bQuotedFields = 1;
         // This character takes two UTF-16 units, so the scanner must compare and step over both;
         // a step of one would leave half a character in the next cell. The last field also shows
         // that a space before the opening quote does not stop it from being read as quoted.
         t.m_strSeparator = u"\U0001F600";
     },
     "\"a\U0001F600b\"\U0001F600c\U0001F600 \"d\"\r\n",
     {"rows = 1", "cell.0.0.sort = \"a\U0001F600b\"", "cell.0.1.sort = \"c\"", "cell.0.2.sort = \"d\""},
     {}},
    {"FailedFetchGivesNoRows", OnlineLinks, "1\ta\tb\r\n", {"rows = 0"}, {"cell."}, true},
    // The runner fills in the id as the host does: only the script's own placeholders.
    {"TypedIdPlaceholdersArriveAsTyped",
     [](auto& t) {
         OnlineLinks(t);
         // Comes after OnlineLinks because it replaces the "_self" target and the address; the
         // expected anchor carries a$ID$b as its target.
         SetQuotedTexts(t, u"a$ID$b");
         SetAllButtons(t, 1);
     },
     "x$ID$y\thttp://e.test/$ID$\r\n",
     {"fetch = {\"method\":\"GET\",\"url\":\"a$ID$b\",\"responseType\":\"arraybuffer\"}",
      "options.language.search = \"a$ID$b\"",
      "options.language.paginate.first = \"a$ID$b\"", "options.language.aria.paginate.last = \"a$ID$b\"",
      "options.language.aria.sortAscending = \"a$ID$b\"", "options.buttons.5.text = \"a$ID$b\"",
      "cell.0.0.display = \"x$ID$y\"",
      "cell.0.1.display = \"<a href=\\\"http://e.test/$ID$\\\" target=\\\"a$ID$b\\\">http://e.test/$ID$</a>\""},
     {"t1b", "t1y", "/t1"}},
    {"AjaxCellsAreText",
     AjaxLinks,
     R"([["<img src=x onerror=alert(1)>", "https://e.test/a?b=1&c=2", 12, null],
         ["javascript:alert(1)//http://x", " http://e.test", "A & B", "x"]])",
     {"options.ajax = \"https://example.test/rows\"", "options.serverSide = true", "rows = 2",
      "cell.0.0.display = \"&lt;img src=x onerror=alert(1)&gt;\"",
      "cell.0.1.display = \"<a href=\\\"https://e.test/a?b=1&amp;c=2\\\" target=\\\"_self\\\">https://e.test/a?b=1&amp;c=2</a>\"",
      "cell.0.2.display = 12", "cell.0.2.sort = 12", "cell.0.3.display = null", "cell.1.0.display = \"javascript:alert(1)//http://x\"",
      "cell.1.1.display = \"<a href=\\\"http://e.test\\\" target=\\\"_self\\\"> http://e.test</a>\"",
      "cell.1.2.display = \"A &amp; B\"", "cell.1.2.sort = \"A & B\""},
     {"fetch", "deferRender", ".filter ="}},
    {"BrokenColumnFieldsStillRun",
     [](auto& t) { t.m_arrColumns = {u"A|auto|ture||true|1'); pwned = 1; ('", u"B|num|false", u"C|auto|true|true|false|2"}; },
     "",
     {"options.columns.0.orderable = true", "options.columns.0.searchable = true", "options.columns.1.orderable = false",
      "options.columns.1.visible = true", "options.columns.2.visible = false", "options.columnDefs.0.responsivePriority = 2",
      "options.columnDefs.0.targets = 2"},
     {"options.columnDefs.1", "syntax error"}},
};

class InitScriptNodeTest : public testing::TestWithParam<NodeCase> {};

// Setup errors in the script, such as broken quoting, stop Node or change its output, which the
// text comparisons above could overlook.
TEST_P(InitScriptNodeTest, RunsAsScript) {
    // A machine without Node skips these cases and does not fail them; the text tests above still
    // run there.
    if (!HaveNode()) GTEST_SKIP() << "node is not installed";
    const auto [status, output] = RunInNode(Script(GetParam().setup), GetParam().data, GetParam().fetchFails);
    // Stops the case here, because after a failed run the output holds an error report and not the
    // lines to compare.
    ASSERT_EQ(status, 0) << output;
    // The added line break lets the very first output line match the search below, which wants a
    // line break on both sides.
    const std::string lines = "\n" + output;
    // Matching whole lines keeps "rows = 2" from being satisfied by "rows = 20".
    for (const std::string& line : GetParam().present) EXPECT_NE(lines.find("\n" + line + "\n"), std::string::npos) << line << "\nin\n" << output;
    // Searched without line ends, so a prefix such as "cell.4." rules out every cell of a fifth
    // row.
    for (const std::string& text : GetParam().absent) EXPECT_EQ(output.find(text), std::string::npos) << text << "\nin\n" << output;
}

INSTANTIATE_TEST_SUITE_P(Cases, InitScriptNodeTest, testing::ValuesIn(kNodeCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A MySQL table with a button that exports rows gets, after the table, the actions that take
// every matching row from the page when the table turns out to be server-side; the column
// menu alone and the other sources do not.
TEST(InitScriptTest, MySqlExportButtonsTakeEveryRowServerSide) {
    // The line that marks the block for server-side tables. It is looked for as a whole, so a
    // rewording in the script must be followed here; otherwise the cases that expect no block
    // would pass without proving anything.
    constexpr const char* kAllRows = "      if (!table.page.info().serverSide)\r\n";
    struct Case {
        int source;
        // A pointer to the flag's member lets each case switch on a single button, so every export
        // button is shown to be enough by itself.
        int CCorvaneExtension::*button;
        bool allRows;
    };
    const Case cases[] = {
        {kMySql, &CCorvaneExtension::m_bButtonCsv, true},     {kMySql, &CCorvaneExtension::m_bButtonCopy, true},
        {kMySql, &CCorvaneExtension::m_bButtonExcel, true},   {kMySql, &CCorvaneExtension::m_bButtonPdf, true},
        {kMySql, &CCorvaneExtension::m_bButtonPrint, true},   {kMySql, &CCorvaneExtension::m_bButtonColVis, false},
        {kAjaxJson, &CCorvaneExtension::m_bButtonCsv, false}, {kCsvLocal, &CCorvaneExtension::m_bButtonCsv, false},
    };
    for (const Case& c : cases) {
        const std::string script = Script([&](CCorvaneExtension& table) {
            table.m_nDataSource = c.source;
            table.*c.button = 1;
            // Turns on the row click handler, which is written after the table is created and
            // serves as the landmark for the order check below.
            table.m_bSelectableRows = 1;
        });
        const std::size_t at = script.find(kAllRows);
        EXPECT_EQ(at != std::string::npos, c.allRows) << c.source;
        // Without the block, at is npos and the order checks below have nothing to compare.
        if (!c.allRows) continue;
        // If the click handler were not in the script, find would return npos, the largest value,
        // and this check would fail too.
        EXPECT_LT(script.find("      $(this).toggleClass('selected');\r\n"), at);
        // The block has to be the end of the script. It takes the finished table as its argument,
        // so it can only follow the table's creation.
        EXPECT_TRUE(script.ends_with("   })($('#$ID$').DataTable());\r\n")) << script.substr(script.size() - 100);
    }
}

}  // namespace
