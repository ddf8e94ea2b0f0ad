// The document-ready script: creates the DataTables table from the settings, with the
// loader of an online CSV file and the renderer of fetched cells in front of it and the
// row-selection handler after it.
#include <optional>
#include <string>
#include <string_view>

#include "core/column_definition.h"
#include "core/data_sources.h"
#include "core/extension.h"
#include "output/character_references.h"
#include "output/column_filters.h"
#include "output/js_literal.h"
#include "output/publishes_rows_as_data.h"
#include "platform/int_text.h"
#include "readers/csv_fields.h"

namespace {

using Ext = CCorvaneExtension;

std::u16string_view Bool(int flag) { return flag ? u"true" : u"false"; }

void TrimTrailing(Text& text, std::u16string_view characters) {
    const std::size_t keep = text.find_last_not_of(characters);
    text.erase(keep == Text::npos ? 0 : keep + 1);
}

struct LineEnd {
    LineEnding ending;
    std::u16string_view literal;  // between the quotes of a script string
};

constexpr std::u16string_view kLf = u"\\n";

constexpr LineEnd kLineEnds[] = {
    {kLineEndCrLf, u"\\r\\n"},
    {kLineEndCr, u"\\r"},
    {kLineEndLf, kLf},
};

// A stored value not listed ends lines at LF.
std::u16string_view LineEndFor(int stored) {
    for (const LineEnd& end : kLineEnds)
        if (end.ending == stored) return end.literal;
    return kLf;
}

// The separator's first character, a surrogate pair kept whole.
std::u16string_view SeparatorCharacter(const Text& separator) {
    if (separator.empty()) return u";";
    const bool pair = separator.size() > 1 && separator[0] >= 0xD800 && separator[0] <= 0xDBFF &&
                      separator[1] >= 0xDC00 && separator[1] <= 0xDFFF;
    return std::u16string_view(separator).substr(0, pair ? 2 : 1);
}

// Every row gets exactly one cell per column, so that the plug-in never warns about a
// short row.
void AppendCells(const Text& columnCount, Text& out) {
    out += u"            while (cells.length < ";
    out += columnCount;
    out += u") cells.push('');\r\n"
           u"            cells.length = ";
    out += columnCount;
    out += u";\r\n"
           u"            rows.push(cells);\r\n";
}

// The title row is the first that holds more than white space; it never becomes a row.
constexpr std::u16string_view kTitlesDeclared = u"      var titles = true;\r\n";

// How a cutter tells its title row, and how long a record is.
struct RecordTests {
    std::u16string_view titleTest;
    std::u16string_view titleStep;  // run in place of using the record while titleTest holds
    std::u16string_view length;
};

// Opens the block of a record that becomes a row: one longer than the number of columns,
// the title row aside.
void AppendRowTest(const Ext& table, const RecordTests& tests, const Text& columnCount, Text& out) {
    out += u"         if (";
    if (table.m_bHeaderRow) {
        out += tests.titleTest;
        out += u")\r\n"
               u"         {\r\n"
               u"            ";
        out += tests.titleStep;
        out += u"\r\n"
               u"         }\r\n"
               u"         else if (";
    }
    out += tests.length;
    out += u" > ";
    out += columnCount;
    out += u")\r\n"
           u"         {\r\n";
}

constexpr std::u16string_view kRowAndLoopClosed = u"         }\r\n      }\r\n";

// The script's cutter of a fetched file, one line a row: a line is used only when it is
// longer than the number of columns.
void AppendLineRows(const Ext& table, std::u16string_view separator, const Text& columnCount, Text& out) {
    out += u"      var lines = text.split('";
    out += LineEndFor(table.m_nLineEnding);
    out += u"');\r\n"
           u"      var rows = [];\r\n";
    if (table.m_bHeaderRow) out += kTitlesDeclared;
    out += u"      for (var i = 0; i < lines.length; i++)\r\n"
           u"      {\r\n";
    AppendRowTest(table, {u"titles && /\\S/.test(lines[i])", u"titles = false;", u"lines[i].length"}, columnCount, out);
    out += u"            var cells = lines[i].split('";
    AppendJsLiteral(out, separator);
    out += u"');\r\n";
    AppendCells(columnCount, out);
    out += kRowAndLoopClosed;
}

// Quoted fields, cut in one pass over the text as the local reader cuts them: a record
// ends at the line ending outside quotes, and is used when it holds more characters than
// the table has columns, counted as they stand in the file (its quotes and the line
// breaks inside them too). A carriage return that ends no record is dropped.
void AppendQuotedRows(const Ext& table, std::u16string_view separator, const Text& columnCount, Text& out) {
    out += u"      var separator = '";
    AppendJsLiteral(out, separator);
    out += u"', lineEnd = '";
    out += LineEndFor(table.m_nLineEnding);
    out += u"';\r\n"
           u"      var rows = [];\r\n";
    if (table.m_bHeaderRow) out += kTitlesDeclared;
    out += u"      var at = 0, nextSeparator = -1, nextEnd = -1;\r\n"
           u"      function next(what, from)\r\n"
           u"      {\r\n"
           u"         var found = text.indexOf(what, from);\r\n"
           u"         return found < 0 ? text.length : found;\r\n"
           u"      }\r\n"
           u"      while (at < text.length)\r\n"
           u"      {\r\n"
           u"         var start = at, end = -1, cells = [];\r\n"
           u"         while (end < 0)\r\n"
           u"         {\r\n"
           u"            var open = at, cell = '', quoted = false;\r\n"
           u"            while ((text[open] === ' ' || text[open] === '\\t') && text[open] !== separator) open++;\r\n"
           u"            if (text[open] === '\"')\r\n"
           u"            {\r\n"
           u"               quoted = true;\r\n"
           u"               for (at = open + 1; ; at++)\r\n"
           u"               {\r\n"
           u"                  var quote = text.indexOf('\"', at);\r\n"
           u"                  if (quote < 0)\r\n"
           u"                  {\r\n"
           u"                     cell += text.slice(at).replace(/\\s+$/, '');\r\n"
           u"                     at = text.length;\r\n"
           u"                     break;\r\n"
           u"                  }\r\n"
           u"                  cell += text.slice(at, quote);\r\n"
           u"                  at = quote + 1;\r\n"
           u"                  if (text[at] !== '\"') break;\r\n"
           u"                  cell += '\"';\r\n"
           u"               }\r\n"
           u"            }\r\n"
           u"            if (nextSeparator < at) nextSeparator = next(separator, at);\r\n"
           u"            if (nextEnd < at) nextEnd = next(lineEnd, at);\r\n"
           u"            var cut = Math.min(nextSeparator, nextEnd);\r\n"
           u"            var rest = text.slice(at, cut);\r\n"
           u"            if (!quoted) cell = rest;\r\n"
           u"            else if (/[^ \\t]/.test(rest)) cell += rest;\r\n"
           u"            cells.push(cell.indexOf('\\r') < 0 ? cell : cell.replace(/\\r/g, ''));\r\n"
           u"            if (cut === nextEnd)\r\n"
           u"            {\r\n"
           u"               end = cut;\r\n"
           u"               at = cut + lineEnd.length;\r\n"
           u"            }\r\n"
           u"            else\r\n"
           u"            {\r\n"
           u"               at = cut + separator.length;\r\n"
           u"            }\r\n"
           u"         }\r\n";
    AppendRowTest(table, {u"titles", u"titles = !/\\S/.test(text.slice(start, end));", u"end - start"}, columnCount,
                  out);
    AppendCells(columnCount, out);
    out += kRowAndLoopClosed;
}

// The script's cutter of a fetched file.
void AppendCsvRows(const Ext& table, Text& out) {
    const Text columnCount = IntToStr(int(table.m_arrColumns.size()));
    const std::u16string_view separator = SeparatorCharacter(table.m_strSeparator);
    out += u"   function csvRows(text)\r\n"
           u"   {\r\n";
    if (QuotesGroupFields(table.m_bQuotedFields, separator.front())) {
        AppendQuotedRows(table, separator, columnCount, out);
    } else {
        AppendLineRows(table, separator, columnCount, out);
    }
    out += u"      return rows;\r\n"
           u"   }\r\n";
}

void AppendCsvLoader(const Ext& table, Text& out) {
    out += u"   var csvfile = '";
    AppendJsLiteral(out, table.m_strUrl);
    out += u"';\r\n";
    AppendCsvRows(table, out);
}

// Asked for while the table is created, so the page never waits for the file; a file that
// cannot be fetched leaves the table with its empty-table text. As text, so that a served
// script type is never run.
constexpr std::u16string_view kCsvFetch =
    u"      deferRender: true,\r\n"
    u"      ajax: function(data, callback)\r\n"
    u"      {\r\n"
    u"         $.ajax({ url: csvfile, dataType: 'text' })\r\n"
    u"            .done(function(text) { callback({ data: csvRows(text) }); })\r\n"
    u"            .fail(function() { callback({ data: [] }); });\r\n"
    u"      },\r\n";

constexpr std::u16string_view kOwnScopeOpen = u"   (function()\r\n   {\r\n";
constexpr std::u16string_view kOwnScopeClose = u"   })();\r\n";

// What browsers skip in front of an address before they read its scheme.
constexpr std::u16string_view kLeadingSkipped = u"[\\s\\x00-\\x1f\\x7f-\\x9f]";

// Only a web address becomes a link, however it is written; "javascript:" and the rest stay text.
void AppendLinkCell(Text& out) {
    out += u"         if (/^";
    out += kLeadingSkipped;
    out += u"*https?:\\/\\//i.test(value))\r\n"
           u"         {\r\n"
           u"            var address = value.replace(/^";
    out += kLeadingSkipped;
    out += u"+/, '').trim();\r\n"
           u"            return '<a href=\"' + escapeHtml(address) + '\" target=\"' + linkTarget + '\">'"
           u" + escapeHtml(value) + '</a>';\r\n"
           u"         }\r\n";
}

// The plug-in calls a column's display renderer for every cell while it sizes the columns,
// so the cell is escaped as a string here: elements built per cell cost seconds on a large
// table. Sorting gets the raw value; searching too, unless it holds "&", which the plug-in
// decodes through markup (only fetched CSV text is searched here: a server searches its own).
void AppendCellRenderer(const Ext& table, Text& out) {
    out += u"   var htmlEscapes = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '\"': '&quot;', \"'\": '&#39;' };\r\n"
           u"   function escapeHtml(text)\r\n"
           u"   {\r\n"
           u"      return /[&<>\"']/.test(text)"
           u" ? text.replace(/[&<>\"']/g, function(c) { return htmlEscapes[c]; }) : text;\r\n"
           u"   }\r\n";
    if (table.m_bDetectUrls) {
        out += u"   var linkTarget = escapeHtml('";
        AppendJsLiteral(out, table.m_strUrlTarget);
        out += u"');\r\n";
    }
    out += u"   function renderCell(value, type)\r\n"
           u"   {\r\n"
           u"      if (type === 'display')\r\n"
           u"      {\r\n";
    if (table.m_bDetectUrls) AppendLinkCell(out);
    out += u"         return escapeHtml(value);\r\n"
           u"      }\r\n"
           u"      return type === 'filter' && value.indexOf('&') !== -1 ? escapeHtml(value) : value;\r\n"
           u"   }\r\n";
}

void AppendColumns(const Ext& table, Text& out) {
    out += u"      columns: [";
    bool first = true;
    for (const Text& column : table.m_arrColumns) {
        if (!first) out += u",\r\n                ";
        first = false;
        const ColumnDefinition definition = ColumnDefinition::Parse(column);
        out += u"{ type: ";
        if (definition.TypeName() == NameOf(kColumnTypes, ColumnType::kAuto)) {
            out += u"null";
        } else {
            out += u'\'';
            AppendJsLiteral(out, definition.TypeName());
            out += u'\'';
        }
        out += u", orderable: ";
        out += Bool(definition.IsOn(ColumnSwitch::kOrderable));
        out += u", searchable: ";
        out += Bool(definition.IsOn(ColumnSwitch::kSearchable));
        out += u", visible: ";
        out += Bool(definition.IsOn(ColumnSwitch::kVisible));
        out += u"}";
    }
    out += u"],\r\n";
}

void AppendColumnDefs(const Ext& table, bool renderCells, Text& out) {
    out += u"      columnDefs: [";
    if (renderCells) out += u"{ targets: '_all', render: renderCell },\r\n                ";
    for (std::size_t i = 0; i < table.m_arrColumns.size(); ++i) {
        const std::optional<int> priority = ColumnDefinition::Parse(table.m_arrColumns[i]).Priority();
        if (!priority) continue;
        out += u"{ responsivePriority: ";
        out += IntToStr(*priority);
        out += u", targets: ";
        out += IntToStr(int(i));
        out += u"},\r\n                ";
    }
    TrimTrailing(out, u",\r\n ");
    out += u"],\r\n";
}

struct ExportButton {
    int Ext::*enabled;
    std::u16string_view opening;
    Text Ext::*caption;
};

// Written in this order whatever the order of the switches on the General page.
constexpr ExportButton kExportButtons[] = {
    {&Ext::m_bButtonColVis, u"               { extend: 'colvis', text: '", &Ext::m_strButtonColVis},
    {&Ext::m_bButtonCopy, u"               { extend: 'copy', text: '", &Ext::m_strButtonCopy},
    // The byte-order mark tells spreadsheet programs that the file is UTF-8.
    {&Ext::m_bButtonCsv, u"               { extend: 'csv', bom: true, text: '", &Ext::m_strButtonCsv},
    {&Ext::m_bButtonExcel, u"               { extend: 'excel', text: '", &Ext::m_strButtonExcel},
    {&Ext::m_bButtonPdf, u"               { extend: 'pdf', text: '", &Ext::m_strButtonPdf},
    {&Ext::m_bButtonPrint, u"               { extend: 'print', text: '", &Ext::m_strButtonPrint},
};

void AppendButtons(const Ext& table, Text& out) {
    bool any = false;
    for (const ExportButton& button : kExportButtons) any = any || table.*button.enabled;
    if (!any) return;
    out += u"      dom: 'Bfrtip',\r\n"
           u"      buttons: [\r\n";
    for (const ExportButton& button : kExportButtons) {
        if (!(table.*button.enabled)) continue;
        out += button.opening;
        AppendJsMarkupLiteral(out, table.*button.caption);
        out += u"' },\r\n";
    }
    TrimTrailing(out, u",\r\n");
    out += u"],\r\n";
}

// The rows the markup wrote after the table, as data, drawn only when a page shows them.
void AppendLocalData(Text& out) {
    out += u"      deferRender: true,\r\n"
           u"      data: JSON.parse(document.getElementById('$ID$_rows').textContent),\r\n";
}

void AppendServerSide(const Ext& table, Text& out) {
    out += u"      processing: true,\r\n"
           u"      serverSide: true,\r\n"
           u"      ajax: '";
    AppendJsLiteral(out, table.m_strUrl);
    out += u"',\r\n";
}

// How the plug-in puts a text on the page.
enum class Shown {
    kAsMarkup,
    kAsAttribute,
    // An attribute value repeating a markup text: the references typed for the markup
    // would be read out as typed, so they go in decoded.
    kAsDecodedAttribute,
};

struct LanguageLine {
    std::u16string_view opening;
    Text Ext::*text;  // null: the line is fixed text only
    std::u16string_view closing;
    Shown shown = Shown::kAsMarkup;
};

constexpr std::u16string_view kMore = u"',\r\n";
constexpr std::u16string_view kLast = u"'\r\n";

constexpr LanguageLine kLanguageLines[] = {
    {u"      language:\r\n      {\r\n", nullptr, u""},
    {u"         decimal: '", &Ext::m_strLangDecimal, kMore},
    {u"         emptyTable: '", &Ext::m_strLangEmptyTable, kMore},
    {u"         info: '", &Ext::m_strLangInfo, kMore},
    {u"         infoEmpty: '", &Ext::m_strLangInfoEmpty, kMore},
    {u"         infoFiltered: '", &Ext::m_strLangInfoFiltered, kMore},
    {u"         lengthMenu: '", &Ext::m_strLangLengthMenu, kMore},
    {u"         loadingRecords: '", &Ext::m_strLangLoadingRecords, kMore},
    {u"         paginate:\r\n         {\r\n", nullptr, u""},
    {u"            first:    '", &Ext::m_strLangFirst, kMore},
    {u"            previous: '", &Ext::m_strLangPrevious, kMore},
    {u"            next:     '", &Ext::m_strLangNext, kMore},
    {u"            last:     '", &Ext::m_strLangLast, kLast},
    {u"         },\r\n", nullptr, u""},
    {u"         processing: '", &Ext::m_strLangProcessing, kMore},
    {u"         search: '", &Ext::m_strLangSearch, kMore},
    {u"         thousands: '", &Ext::m_strLangThousands, kMore},
    {u"         zeroRecords: '", &Ext::m_strLangZeroRecords, kMore},
    {u"         aria: \r\n         {\r\n", nullptr, u""},
    {u"            sortAscending: '", &Ext::m_strLangSortAscending, kMore, Shown::kAsAttribute},
    {u"            sortDescending: '", &Ext::m_strLangSortDescending, kMore, Shown::kAsAttribute},
    {u"            paginate:\r\n            {\r\n", nullptr, u""},
    {u"               first:    '", &Ext::m_strLangFirst, kMore, Shown::kAsDecodedAttribute},
    {u"               previous: '", &Ext::m_strLangPrevious, kMore, Shown::kAsDecodedAttribute},
    {u"               next:     '", &Ext::m_strLangNext, kMore, Shown::kAsDecodedAttribute},
    {u"               last:     '", &Ext::m_strLangLast, kLast, Shown::kAsDecodedAttribute},
    {u"            }\r\n         }\r\n      },\r\n", nullptr, u""},
};

void AppendLanguageText(const Text& text, Shown shown, Text& out) {
    switch (shown) {
        case Shown::kAsMarkup: AppendJsMarkupLiteral(out, text); return;
        case Shown::kAsAttribute: AppendJsLiteral(out, text); return;
        case Shown::kAsDecodedAttribute: AppendJsLiteral(out, DecodeCharacterReferences(text)); return;
    }
}

void AppendLanguage(const Ext& table, Text& out) {
    for (const LanguageLine& line : kLanguageLines) {
        out += line.opening;
        if (line.text) AppendLanguageText(table.*line.text, line.shown, out);
        out += line.closing;
    }
}

struct PagingControl {
    PagingType type;
    std::u16string_view option;
};

constexpr PagingControl kPagingControls[] = {
    {kPagingNumbers, u"numbers"},
    {kPagingSimple, u"simple"},
    {kPagingSimpleNumbers, u"simple_numbers"},
    {kPagingFull, u"full"},
    {kPagingFullNumbers, u"full_numbers"},
    {kPagingFirstLastNumbers, u"first_last_numbers"},
};

void AppendPaging(const Ext& table, Text& out) {
    const int type = table.m_nPagingType;
    out += u"      paging: ";
    out += Bool(type != kPagingNone);
    out += u",\r\n";
    // A stored value not listed keeps paging on with the plug-in's own control.
    for (const PagingControl& control : kPagingControls) {
        if (control.type != type) continue;
        out += u"      pagingType: '";
        out += control.option;
        out += u"',\r\n";
    }
}

void AppendFlagLine(Text& out, std::u16string_view opening, int flag, std::u16string_view closing) {
    out += opening;
    out += Bool(flag);
    out += closing;
}

}  // namespace

Text CCorvaneExtension::GetDocumentReadyScript() {
    const PageData data = DataSourceOf(m_nDataSource).data;
    Text out;
    const bool fetched = CellsAreFetched(data);
    // A host may put several tables' scripts into one ready function: the names the
    // fetching tables declare are each table's own.
    if (fetched) out += kOwnScopeOpen;
    if (data == PageData::kCsvLoader) AppendCsvLoader(*this, out);
    if (fetched) AppendCellRenderer(*this, out);
    out += u"   $('#$ID$').DataTable(\r\n"
           u"   {\r\n"
           u"      responsive: true,\r\n";
    AppendColumns(*this, out);
    AppendColumnDefs(*this, fetched, out);
    AppendButtons(*this, out);
    if (data == PageData::kCsvLoader) out += kCsvFetch;
    if (data == PageData::kServer) AppendServerSide(*this, out);
    if (PublishesRowsAsData(*this)) AppendLocalData(out);
    AppendFlagLine(out, u"      info: ", m_bShowInfo, u",\r\n");
    AppendLanguage(*this, out);
    AppendFlagLine(out, u"      lengthChange: ", m_bLengthChange, u",\r\n");
    AppendFlagLine(out, u"      ordering: ", m_bOrdering, u",\r\n");
    out += u"      pageLength: ";
    out += IntToStr(m_nPageLength);
    out += u",\r\n";
    AppendPaging(*this, out);
    AppendFlagLine(out, u"      searching: ", m_bSearching, u",\r\n");
    AppendFlagLine(out, u"      stateSave: ", m_bStateSave, u"\r\n");
    if (!m_strExtraOptions.empty()) {
        // Script by design: the designer's own options go in untouched.
        out += u",\r\n";
        out += m_strExtraOptions;
    }
    out += u"   });\r\n";
    if (HasColumnFilters(*this)) AppendColumnFilterScript(out, *this);
    if (m_bSelectableRows) {
        out += u"   $('#$ID$ tbody').on('click', 'tr', function()\r\n"
               u"   {\r\n"
               u"      $(this).toggleClass('selected');\r\n"
               u"   });\r\n";
    }
    if (fetched) out += kOwnScopeClose;
    return out;
}
