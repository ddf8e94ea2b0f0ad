// The document-ready script: creates the DataTables table from the settings, with the
// loader of an online CSV file, the renderer of fetched cells and the export buttons'
// programs in front of it and the column search fields and the row-selection handler after
// it. Those are programs of their own (resources/page/), written out with the table's
// values in them.
#include <optional>
#include <string_view>

#include "core/column_definition.h"
#include "core/data_sources.h"
#include "core/extension.h"
#include "output/character_references.h"
#include "output/color_rules.h"
#include "output/comma_sort_types.h"
#include "output/column_filters.h"
#include "output/fast_exports.h"
#include "output/js_literal.h"
#include "output/page_program.h"
#include "output/publishes_rows_as_data.h"
#include "output/row_groups.h"
#include "output/server_exports.h"
#include "platform/int_text.h"
#include "readers/csv_fields.h"
#include "readers/separator.h"

namespace {

using Ext = CCorvaneExtension;

std::u16string_view Bool(int flag) { return flag ? u"true" : u"false"; }

void TrimTrailing(Text& text, std::u16string_view characters) {
    const std::size_t keep = text.find_last_not_of(characters);
    text.erase(keep == Text::npos ? 0 : keep + 1);
}

// The character an online file's records end at, as a script string. The cutter reads a
// file as the local reader does, which ends lines at LF and drops every CR, so that a file
// with either line end reads right; only lines that end in CR alone need their setting.
struct LineEnd {
    LineEnding ending;
    std::u16string_view literal;
};

constexpr std::u16string_view kLf = u"'\\n'";

constexpr LineEnd kLineEnds[] = {
    {kLineEndCrLf, kLf},
    {kLineEndCr, u"'\\r'"},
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
    return std::u16string_view(separator).substr(0, IsPairSeparator(FirstCharacter(separator)) ? 2 : 1);
}

constexpr std::u16string_view kLoaderFile = u"csv_loader.js";

// In front of the table's creation: where the online file is and the cutter of its rows.
void AppendCsvCutter(Text& out, const Ext& table) {
    const std::u16string_view separator = SeparatorCharacter(table.m_strSeparator);
    AppendProgram(out, PageProgram(kLoaderFile),
                  {{u"cutter", true},
                   {u"quoted", QuotesGroupFields(table.m_bQuotedFields, separator.front())},
                   {u"titles", table.m_bHeaderRow != 0}},
                  {{u"url", QuotedJsLiteral(table.m_strUrl)},
                   {u"separator", QuotedJsLiteral(separator)},
                   {u"lineEnd", Text(LineEndFor(table.m_nLineEnding))},
                   {u"columns", IntToStr(int(table.m_arrColumns.size()))}});
}

// Among the table's options: the table asks for the file itself.
void AppendCsvFetch(Text& out) { AppendProgram(out, PageProgram(kLoaderFile), {{u"fetch", true}}, {}); }

constexpr std::u16string_view kOwnScopeOpen = u"   (function()\r\n   {\r\n";
constexpr std::u16string_view kOwnScopeClose = u"   })();\r\n";

void AppendCellRenderer(Text& out, const Ext& table) {
    AppendProgram(out, PageProgram(u"cell_renderer.js"), {{u"links", table.m_bDetectUrls != 0}},
                  {{u"target", QuotedJsLiteral(table.m_strUrlTarget)}});
}

void AppendColumns(Text& out, const Ext& table) {
    out += u"      columns: [";
    bool first = true;
    for (const Text& column : table.m_arrColumns) {
        if (!first) out += u",\r\n                ";
        first = false;
        const ColumnDefinition definition = ColumnDefinition::Parse(column);
        out += u"{ type: ";
        if (const std::optional<Text> own = QuotedCommaSortType(table, definition.Type())) {
            out += *own;
        } else if (definition.TypeName() == NameOf(kColumnTypes, ColumnType::kAuto)) {
            out += u"null";
        } else {
            out += u'\'';
            AppendJsLiteral(out, definition.TypeName());
            out += u'\'';
        }
        out += u", orderable: ";
        out += Bool(definition.IsOn(ColumnSwitch::kOrderable) && !OrdersOnlyByGroup(table));
        out += u", searchable: ";
        out += Bool(definition.IsOn(ColumnSwitch::kSearchable));
        out += u", visible: ";
        out += Bool(definition.IsOn(ColumnSwitch::kVisible));
        out += u"}";
    }
    out += u"],\r\n";
}

void AppendColumnDefs(Text& out, const Ext& table, bool renderCells) {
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
    bool limited = false;  // refuses a table too large for it
};

// Written in this order whatever the order of the switches on the General page.
constexpr ExportButton kExportButtons[] = {
    {&Ext::m_bButtonColVis, u"               { extend: 'colvis', text: '", &Ext::m_strButtonColVis},
    {&Ext::m_bButtonCopy, u"               { extend: 'copy', text: '", &Ext::m_strButtonCopy},
    // The byte-order mark tells spreadsheet programs that the file is UTF-8.
    {&Ext::m_bButtonCsv, u"               { extend: 'csv', bom: true, text: '", &Ext::m_strButtonCsv},
    {&Ext::m_bButtonExcel, u"               { extend: 'excel', text: '", &Ext::m_strButtonExcel},
    {&Ext::m_bButtonPdf, u"               { extend: 'pdf', text: '", &Ext::m_strButtonPdf, true},
    {&Ext::m_bButtonPrint, u"               { extend: 'print', text: '", &Ext::m_strButtonPrint, true},
};

void AppendButtons(Text& out, const Ext& table) {
    bool any = false;
    for (const ExportButton& button : kExportButtons) any = any || table.*button.enabled;
    if (!any) return;
    // The length menu beside the buttons: a layout without "l" would drop it.
    out += table.m_bLengthChange ? u"      dom: 'Blfrtip',\r\n" : u"      dom: 'Bfrtip',\r\n";
    out += u"      buttons: [\r\n";
    for (const ExportButton& button : kExportButtons) {
        if (!(table.*button.enabled)) continue;
        out += button.opening;
        AppendJsMarkupLiteral(out, table.*button.caption);
        out += u'\'';
        if (button.limited) AppendExportTooLarge(out, table);
        out += u" },\r\n";
    }
    TrimTrailing(out, u",\r\n");
    out += u"],\r\n";
}

// The rows the markup wrote after the table, as data, drawn only when a page shows them.
void AppendLocalData(Text& out) {
    out += u"      deferRender: true,\r\n"
           u"      data: JSON.parse(document.getElementById('$ID$_rows').textContent),\r\n";
}

void AppendServerSide(Text& out, const Ext& table) {
    out += u"      processing: true,\r\n"
           u"      serverSide: true,\r\n"
           u"      ajax: '";
    AppendJsLiteral(out, table.m_strUrl);
    out += u"',\r\n";
}

// Colour rules and grouped rows: both read cells as text, in a scope of the table's own.
bool HasRowLooks(const Ext& table) { return HasColorRules(table) || GroupColumn(table); }

void AppendCellText(Text& out, PageData data) {
    AppendProgram(out, PageProgram(u"cell_text.js"), {{u"markup", !CellsAreFetched(data)}}, {});
}

void AppendRowLookOptions(Text& out, const Ext& table) {
    if (GroupColumn(table)) AppendRowGroupOptions(out, table);
    if (HasColorRules(table)) AppendColorRuleOption(out, table);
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

void AppendLanguageText(Text& out, const Text& text, Shown shown) {
    switch (shown) {
        case Shown::kAsMarkup: AppendJsMarkupLiteral(out, text); return;
        case Shown::kAsAttribute: AppendJsLiteral(out, text); return;
        case Shown::kAsDecodedAttribute: AppendJsLiteral(out, DecodeCharacterReferences(text)); return;
    }
}

void AppendLanguage(Text& out, const Ext& table) {
    for (const LanguageLine& line : kLanguageLines) {
        out += line.opening;
        if (line.text) AppendLanguageText(out, table.*line.text, line.shown);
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

void AppendOptionLine(Text& out, std::u16string_view opening, std::u16string_view value, std::u16string_view closing) {
    out += opening;
    out += value;
    out += closing;
}

void AppendFlagLine(Text& out, std::u16string_view opening, int flag, std::u16string_view closing) {
    AppendOptionLine(out, opening, Bool(flag), closing);
}

void AppendPaging(Text& out, const Ext& table) {
    const int type = table.m_nPagingType;
    AppendFlagLine(out, u"      paging: ", type != kPagingNone, u",\r\n");
    // A stored value not listed keeps paging on with the plug-in's own control.
    for (const PagingControl& control : kPagingControls) {
        if (control.type == type) AppendOptionLine(out, u"      pagingType: '", control.option, u"',\r\n");
    }
}

// Titles that sort on a click, with filters under them that never do; the header that
// stays on screen, below the site's own bar of that height.
void AppendHeaderOptions(Text& out, const Ext& table) {
    if (HasFiltersUnderTitles(table)) out += u"      orderCellsTop: true,\r\n";
    if (!table.m_bFixedHeader) return;
    const Text offset = IntToStr(table.m_nFixedHeaderOffset);
    AppendOptionLine(out, u"      fixedHeader: { header: true, headerOffset: ", offset, u" },\r\n");
}

// Before the table is made, which sends its first request for rows as it is made.
void AppendBeforeTable(Text& out, const Ext& table, PageData data) {
    if ((data == PageData::kServer || data == PageData::kPhpQuery) && HasListsOrRanges(table))
        AppendFilterRequestScript(out, table);
}

}  // namespace

Text CCorvaneExtension::GetDocumentReadyScript() {
    const PageData data = DataSourceOf(m_nDataSource).data;
    Text out;
    const bool fetched = CellsAreFetched(data);
    const bool rowLooks = HasRowLooks(*this);
    // A host may put several tables' scripts into one ready function: the names the
    // fetching tables and those with row looks declare are each table's own.
    const bool ownScope = fetched || rowLooks;
    if (ownScope) out += kOwnScopeOpen;
    if (data == PageData::kCsvLoader) AppendCsvCutter(out, *this);
    if (fetched) AppendCellRenderer(out, *this);
    AppendCommaSortTypes(out, *this);
    if (rowLooks) AppendCellText(out, data);
    if (ExportsRows(*this)) AppendExportPrograms(out);
    AppendBeforeTable(out, *this, data);
    out += u"   $('#$ID$').DataTable(\r\n"
           u"   {\r\n"
           u"      responsive: true,\r\n";
    AppendColumns(out, *this);
    AppendColumnDefs(out, *this, fetched);
    AppendButtons(out, *this);
    AppendHeaderOptions(out, *this);
    if (data == PageData::kCsvLoader) AppendCsvFetch(out);
    if (data == PageData::kServer) AppendServerSide(out, *this);
    if (PublishesRowsAsData(*this)) AppendLocalData(out);
    if (rowLooks) AppendRowLookOptions(out, *this);
    AppendFlagLine(out, u"      info: ", m_bShowInfo, u",\r\n");
    AppendLanguage(out, *this);
    AppendFlagLine(out, u"      lengthChange: ", m_bLengthChange, u",\r\n");
    AppendFlagLine(out, u"      ordering: ", m_bOrdering || OrdersOnlyByGroup(*this), u",\r\n");
    AppendOptionLine(out, u"      pageLength: ", IntToStr(m_nPageLength), u",\r\n");
    AppendPaging(out, *this);
    AppendFlagLine(out, u"      searching: ", m_bSearching, u",\r\n");
    AppendFlagLine(out, u"      stateSave: ", m_bStateSave, u"\r\n");
    if (!m_strExtraOptions.empty()) {
        // Script by design: the designer's own options go in untouched.
        out += u",\r\n";
        out += m_strExtraOptions;
    }
    out += u"   });\r\n";
    if (HasColumnFilters(*this)) AppendColumnFilterScript(out, *this);
    if (m_bFixedHeader) AppendProgram(out, PageProgram(u"fixed_header.js"), {}, {});
    if (m_bSelectableRows) AppendProgram(out, PageProgram(u"row_selection.js"), {}, {});
    if (HasServerExports(*this)) AppendServerExportScript(out);
    if (ownScope) out += kOwnScopeClose;
    return out;
}
