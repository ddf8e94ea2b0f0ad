// The document-ready script: creates the DataTables table from the settings, with the
// loader for an online CSV file in front of it and the row-selection handler after it.
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "core/data_sources.h"
#include "core/extension.h"
#include "core/helpers.h"
#include "output/character_references.h"
#include "output/column_filters.h"
#include "output/js_literal.h"

namespace {

using Ext = CCorvaneExtension;

std::u16string_view Bool(int flag) { return flag ? u"true" : u"false"; }

void TrimTrailing(Text& text, std::u16string_view characters) {
    const std::size_t keep = text.find_last_not_of(characters);
    text.erase(keep == Text::npos ? 0 : keep + 1);
}

struct LineSplit {
    LineEnding ending;
    std::u16string_view line;
};

constexpr std::u16string_view kSplitAtLf = u"      var linesArray = data.split('\\n');\r\n";

constexpr LineSplit kLineSplits[] = {
    {kLineEndCrLf, u"      var linesArray = data.split('\\r\\n');\r\n"},
    {kLineEndCr, u"      var linesArray = data.split('\\r');\r\n"},
    {kLineEndLf, kSplitAtLf},
};

// A stored value not listed splits at LF.
std::u16string_view LineSplitFor(int stored) {
    for (const LineSplit& split : kLineSplits)
        if (split.ending == stored) return split.line;
    return kSplitAtLf;
}

// The separator's first character, a surrogate pair kept whole.
std::u16string_view SeparatorCharacter(const Text& separator) {
    if (separator.empty()) return u";";
    const bool pair = separator.size() > 1 && separator[0] >= 0xD800 && separator[0] <= 0xDBFF &&
                      separator[1] >= 0xDC00 && separator[1] <= 0xDFFF;
    return std::u16string_view(separator).substr(0, pair ? 2 : 1);
}

void AppendCsvLoader(const Ext& table, Text& out) {
    out += u"   $.ajaxSetup({async: false});\r\n";
    if (table.m_bDetectUrls) {
        // The link is built through the DOM so that a fetched cell is never parsed as markup.
        out += u"   function formatLink(url)\r\n"
               u"   {\r\n"
               u"      if (url)\r\n"
               u"      {\r\n"
               u"         return $('<a></a>').attr('href', url).attr('target', '";
        AppendJsLiteral(out, table.m_strUrlTarget);
        out += u"').text(url);\r\n"
               u"      }\r\n"
               u"      else\r\n"
               u"      {\r\n"
               u"         return \"\";\r\n"
               u"      }\r\n"
               u"   }\r\n\r\n";
    }
    out += u"   var csvfile = '";
    AppendJsLiteral(out, table.m_strUrl);
    out += u"';\r\n"
           u"   $.get(csvfile, function(data)\r\n"
           u"   {\r\n";
    out += LineSplitFor(table.m_nLineEnding);
    out += u"      for (var i=0; i<linesArray.length; i++)\r\n"
           u"      {\r\n"
           u"         if (linesArray[i].length > ";
    out += IntToStr(int(table.m_arrColumns.size()));
    out += u")\r\n"
           u"         {\r\n"
           u"            var rowArray = linesArray[i].split('";
    AppendJsLiteral(out, SeparatorCharacter(table.m_strSeparator));
    out += u"');\r\n"
           u"            var $row = $('<tr></tr>');\r\n"
           u"            for (var j=0; j<rowArray.length; j++)\r\n"
           u"            {\r\n";
    if (table.m_bDetectUrls) {
        out += u"               if ((rowArray[j].indexOf('http:') != -1) || (rowArray[j].indexOf('https:') != -1))\r\n"
               u"               {\r\n"
               u"                  rowArray[j] = formatLink(rowArray[j]);\r\n"
               u"                  $('<td></td>').append(rowArray[j]).appendTo($row);\r\n"
               u"               }\r\n"
               u"               else\r\n";
    }
    out += u"               $('<td></td>').text(rowArray[j]).appendTo($row);\r\n"
           u"            }\r\n"
           u"            $('#$ID$ tbody').append($row);\r\n"
           u"         }\r\n"
           u"      }\r\n"
           u"   });\r\n";
}

// The column editor stores "true" or "false"; any other text (a typo, a missing field)
// takes the plug-in's own default, which is also the editor's.
std::u16string_view ColumnFlag(std::u16string_view field) { return field == u"false" ? u"false" : u"true"; }

// A minus sign and decimal digits within the int range; anything else, blanks included, is none.
std::optional<int> WholeNumber(std::u16string_view text) {
    std::string digits;
    for (const char16_t c : text) {
        if (c >= 0x80) return std::nullopt;
        digits += char(c);
    }
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

void AppendColumns(const Ext& table, Text& out) {
    out += u"      columns: [";
    bool first = true;
    for (const Text& column : table.m_arrColumns) {
        if (!first) out += u",\r\n                ";
        first = false;
        const Text type = ExtractField(column, 1, u'|');
        out += u"{ type: ";
        if (type == u"auto") {
            out += u"null";
        } else {
            out += u'\'';
            AppendJsLiteral(out, type);
            out += u'\'';
        }
        out += u", orderable: ";
        out += ColumnFlag(ExtractField(column, 2, u'|'));
        out += u", searchable: ";
        out += ColumnFlag(ExtractField(column, 3, u'|'));
        out += u", visible: ";
        out += ColumnFlag(ExtractField(column, 4, u'|'));
        out += u"}";
    }
    out += u"],\r\n";
}

void AppendColumnDefs(const Ext& table, Text& out) {
    out += u"      columnDefs: [";
    for (std::size_t i = 0; i < table.m_arrColumns.size(); ++i) {
        const std::optional<int> priority = WholeNumber(ExtractField(table.m_arrColumns[i], 5, u'|'));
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
    if (data == PageData::kCsvLoader) AppendCsvLoader(*this, out);
    out += u"   $('#$ID$').DataTable(\r\n"
           u"   {\r\n"
           u"      responsive: true,\r\n";
    AppendColumns(*this, out);
    AppendColumnDefs(*this, out);
    AppendButtons(*this, out);
    if (data == PageData::kServer) AppendServerSide(*this, out);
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
    return out;
}
