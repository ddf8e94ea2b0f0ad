// GetHtml: the table element the host places on the page, with the rows of a local
// source, or the calls to the PHP object that serves the rows of a MySQL table.
#include "output/markup.h"

#include <new>
#include <string_view>

#include "core/column_definition.h"
#include "core/data_sources.h"
#include "core/extension.h"
#include "output/column_filters.h"
#include "output/html_escaped.h"
#include "output/php_page.h"
#include "output/publishes_rows_as_data.h"
#include "platform/trim_space.h"
#include "readers/read_rows.h"

using namespace std::string_view_literals;

namespace {

struct ClassSwitch {
    int CCorvaneExtension::*member;
    std::u16string_view name;
};

// Written in this order, each followed by one blank.
constexpr ClassSwitch kClassSwitches[] = {
    {&CCorvaneExtension::m_bCellBorders, u"cell-border "sv},
    {&CCorvaneExtension::m_bHover, u"hover "sv},
    {&CCorvaneExtension::m_bOrderColumn, u"order-column "sv},
    {&CCorvaneExtension::m_bRowBorders, u"row-border "sv},
    {&CCorvaneExtension::m_bStripe, u"stripe "sv},
    {&CCorvaneExtension::m_bNoWrap, u"nowrap "sv},
};

constexpr std::u16string_view kBodyEnd = u"</tbody>\r\n"sv;
constexpr std::u16string_view kTableEnd = u"</table>\r\n"sv;
constexpr std::u16string_view kDataOpen = u"<script type=\"application/json\" id=\"$ID$_rows\">[\r\n"sv;
constexpr std::u16string_view kDataClose = u"\r\n]</script>\r\n"sv;

void AppendTableStart(Text& out, const CCorvaneExtension& table, PageData data) {
    out += u"<table class=\""sv;
    for (const ClassSwitch& entry : kClassSwitches)
        if (table.*entry.member) out += entry.name;
    out.resize(TrimSpace(std::u16string_view(out), TrimEnds::kBack).size());
    out += u" responsive\" id=\"$ID$\" width=\"100%\""sv;
    if (data == PageData::kPhpQuery) AppendPhpOpenCall(out);
    out += u">\r\n"sv;
}

// The titles, then the row of filters when they sit under them.
void AppendHeader(Text& out, const TextList& columns, std::u16string_view filterRow) {
    out += u"<thead>\r\n"
           u"   <tr>\r\n"sv;
    for (const Text& column : columns) {
        out += u"      <th>"sv;
        out += ColumnDefinition::Parse(column).Title();
        out += u"</th>\r\n"sv;
    }
    out += u"   </tr>\r\n"sv;
    out += filterRow;
    out += u"</thead>\r\n"
           u"<tbody>\r\n"sv;
}

// The end of the table after the body: the footer row, if any, then the table's close.
void AppendTableEnd(Text& out, std::u16string_view footer) {
    out += kBodyEnd;
    out += footer;
    out += kTableEnd;
}

// The cells are the designer's own markup, unless they are text (a spreadsheet's, or a CSV
// file's when the table says so); the link target is a setting, and stays one attribute
// value whatever it holds.
void AppendLocalRows(Text& out, const CCorvaneExtension& table, const DataSourceTraits& source, RowList& rows,
                     RowForm form, std::u16string_view footer) {
    Text target;
    AppendHtmlEscaped(target, table.m_strUrlTarget);
    const RowCut cut = RowCutOf(source, SourceSettingsOf(table));
    const CellStyle style = {cut.separator, table.m_bDetectUrls != 0, target, form, table.m_arrColumns.size(),
                             cut.quoted, cut.text};
    if (form == RowForm::kBodyRows) {
        AppendRows(out, rows, style, kBodyEnd.size() + footer.size() + kTableEnd.size());
        AppendTableEnd(out, footer);
        return;
    }
    // The body stays empty: the script builds the rows from the data after the table.
    AppendTableEnd(out, footer);
    out += kDataOpen;
    AppendRows(out, rows, style, kDataClose.size());
    out += kDataClose;
}

}  // namespace

Text TableMarkup(const CCorvaneExtension& table, RowList& rows, RowForm form) {
    const DataSourceTraits& source = DataSourceOf(table.m_nDataSource);
    Text out;
    AppendTableStart(out, table, source.data);
    AppendHeader(out, table.m_arrColumns, HasFiltersUnderTitles(table) ? ColumnFilterRow(table) : Text());
    const Text footer = HasFiltersInFooter(table) ? ColumnFilterFooter(table) : Text();
    if (source.data == PageData::kMarkup) {
        AppendLocalRows(out, table, source, rows, form, footer);
        return out;
    }
    if (source.data == PageData::kPhpQuery) AppendPhpRowsCall(out);
    AppendTableEnd(out, footer);
    return out;
}

Text CCorvaneExtension::GetHtml(const char16_t*) {
    RowList rows;
    ReadRows(DataSourceOf(m_nDataSource).reader, SourceSettingsOf(*this), rows);
    // Decided before the rows are written, so that a table written without them keeps its form.
    const RowForm form = PublishesRowsAsData(*this, rows.Count()) ? RowForm::kData : RowForm::kBodyRows;
    try {
        return TableMarkup(*this, rows, form);
    } catch (const std::bad_alloc&) {
        // Too many rows for the memory there is: the table without them still works.
        rows.Clear();
        try {
            return TableMarkup(*this, rows, form);
        } catch (const std::bad_alloc&) {
            return {};
        }
    }
}
