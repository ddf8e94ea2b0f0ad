// GetHtml: the table element the host places on the page, with the rows of a local
// source, or the calls to the PHP object that serves the rows of a MySQL table.
#include <new>
#include <string_view>

#include "core/data_sources.h"
#include "core/extension.h"
#include "core/helpers.h"
#include "output/column_filters.h"
#include "output/csv_reader.h"
#include "output/php_page.h"
#include "output/read_rows.h"
#include "output/row_list.h"
#include "output/row_markup.h"
#include "platform/trim_space.h"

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

void AppendTableStart(Text& out, const CCorvaneExtension& table, PageData data) {
    out += u"<table class=\""sv;
    for (const ClassSwitch& entry : kClassSwitches)
        if (table.*entry.member) out += entry.name;
    out.resize(TrimSpace(std::u16string_view(out), TrimEnds::kBack).size());
    out += u" responsive\" id=\"$ID$\" width=\"100%\""sv;
    if (data == PageData::kPhpQuery) AppendPhpOpenCall(out);
    out += u">\r\n"sv;
}

void AppendHeader(Text& out, const TextList& columns) {
    out += u"<thead>\r\n"
           u"   <tr>\r\n"sv;
    for (const Text& column : columns) {
        out += u"      <th>"sv;
        out += ExtractField(column, 0, u'|');
        out += u"</th>\r\n"sv;
    }
    out += u"   </tr>\r\n"
           u"</thead>\r\n"
           u"<tbody>\r\n"sv;
}

Text BuildMarkup(const CCorvaneExtension& table, const DataSourceTraits& source, RowList& rows) {
    Text out;
    AppendTableStart(out, table, source.data);
    AppendHeader(out, table.m_arrColumns);
    const Text footer = HasColumnFilters(table) ? ColumnFilterFooter(table) : Text();
    if (source.data == PageData::kMarkup) {
        const CellStyle style = {RowSeparator(source.separator, table.m_strSeparator), table.m_bDetectUrls != 0,
                                 table.m_strUrlTarget};
        AppendRows(out, rows, style, kBodyEnd.size() + footer.size() + kTableEnd.size());
    } else if (source.data == PageData::kPhpQuery) {
        AppendPhpRowsCall(out);
    }
    out += kBodyEnd;
    out += footer;
    out += kTableEnd;
    return out;
}

}  // namespace

Text CCorvaneExtension::GetHtml(const char16_t*) {
    const DataSourceTraits& source = DataSourceOf(m_nDataSource);
    RowList rows;
    ReadRows(source.reader, *this, rows);
    try {
        return BuildMarkup(*this, source, rows);
    } catch (const std::bad_alloc&) {
        // Too many rows for the memory there is: the table without them still works.
        rows.Clear();
        try {
            return BuildMarkup(*this, source, rows);
        } catch (const std::bad_alloc&) {
            return {};
        }
    }
}
