/*
 * Writes the page's column filters: the empty cells that hold them and the values for the two page
 * programs behind them. HasColumnFilters is the condition the other Has functions build on.
 * ShownFilters reduces each column to the filter kind and comparison the page uses, and the checks
 * and both scripts read that result, so they agree about every column. Lists and ranges need more
 * than text filters do, which HasListsOrRanges and HasFilterFields decide.
 */
#include "output/column_filters.h"

#include <string_view>
#include <vector>

#include "core/data_sources.h"
#include "core/extension.h"
#include "output/js_literal.h"
#include "output/page_program.h"
#include "output/position_list.h"
#include "platform/int_text.h"

using namespace std::string_view_literals;

namespace {

// How a column's values compare in a range and order in a list.
struct Comparison {
    ColumnType type;
    std::u16string_view compared;
};

constexpr std::u16string_view kAsText = u"text"sv;

// A column type without an entry here compares as text, and so cannot have a range filter.
constexpr Comparison kComparisons[] = {
    {ColumnType::kNum, u"number"sv},
    {ColumnType::kNumFmt, u"number"sv},
    {ColumnType::kDate, u"date"sv},
};

std::u16string_view ComparedAs(const ColumnDefinition& column) {
    for (const Comparison& comparison : kComparisons)
        if (comparison.type == column.Type()) return comparison.compared;
    return kAsText;
}

// One quoted name per column, as a script array's items.
template <class Name>
Text NamesOfColumns(const std::vector<ShownFilter>& filters, Name name) {
    // Names go between the quotes unescaped, so name must return fixed words such as number or
    // date, not a text someone typed.
    Text list;
    for (const ShownFilter& filter : filters) {
        if (!list.empty()) list += u", "sv;
        list += u'\'';
        list += name(filter);
        list += u'\'';
    }
    return list;
}

// Gives every column a cell, searchable or not, so that the cells stay in line with the columns.
// The row's opening tag comes with open, and its end is added here.
Text RowOfEmptyCells(const CCorvaneExtension& table, std::u16string_view open, std::u16string_view cell) {
    Text out{open};
    for (std::size_t i = 0; i < table.m_arrColumns.size(); ++i) out += cell;
    out += u"   </tr>\r\n"sv;
    return out;
}

}  // namespace

// Without searching the plug-in ignores every column's search too.
bool HasColumnFilters(const CCorvaneExtension& table) {
    // With no searchable column there would be a row of cells without a single filter.
    return table.m_bColumnFilters && table.m_bSearching &&
           !ColumnsSwitchedOn(table.m_arrColumns, ColumnSwitch::kSearchable).empty();
}

// Only a searchable column has a filter.
ColumnFilterKind FilterKindShown(const ColumnDefinition& column) {
    // Text is the kind that asks for nothing extra, so an unsearchable column stored as a list or
    // range does not bring in the scripts' additional parts.
    if (!column.IsOn(ColumnSwitch::kSearchable)) return ColumnFilterKind::kText;
    const ColumnFilterKind kind = column.FilterKind();
    // A range needs values with an order of their own: a date column keeps its range, while a
    // column compared as text falls back to a text filter.
    if (kind == ColumnFilterKind::kRange && ComparedAs(column) == kAsText) return ColumnFilterKind::kText;
    return kind;
}

std::vector<ShownFilter> ShownFilters(const TextList& columns) {
    std::vector<ShownFilter> filters;
    filters.reserve(columns.size());
    for (const Text& text : columns) {
        const ColumnDefinition column = ColumnDefinition::Parse(text);
        // No column is skipped, so an index into the result is the column's position, which the
        // request script relies on.
        filters.push_back({FilterKindShown(column), ComparedAs(column)});
    }
    return filters;
}

bool HasListsOrRanges(const CCorvaneExtension& table) {
    if (!HasColumnFilters(table)) return false;
    for (const ShownFilter& filter : ShownFilters(table.m_arrColumns))
        if (filter.kind != ColumnFilterKind::kText) return true;
    return false;
}

bool HasFiltersUnderTitles(const CCorvaneExtension& table) {
    return HasColumnFilters(table) && table.m_nColumnFilterPlace == kColumnFilterPlaceHeader;
}

bool HasFiltersInFooter(const CCorvaneExtension& table) {
    // Any stored place other than the header value means the footer, so an unknown number still
    // puts the filters in exactly one place.
    return HasColumnFilters(table) && table.m_nColumnFilterPlace != kColumnFilterPlaceHeader;
}

// Filters under the titles need fields even when all are text; in the footer only a list or range
// calls for them.
bool HasFilterFields(const CCorvaneExtension& table) { return HasFiltersUnderTitles(table) || HasListsOrRanges(table); }

// In the footer because the responsive plug-in hides a column's footer cell with its header
// cell, and the export buttons leave the footer out.
Text ColumnFilterFooter(const CCorvaneExtension& table) {
    Text out = u"<tfoot>\r\n";
    out += RowOfEmptyCells(table, u"   <tr>\r\n"sv, u"      <th></th>\r\n"sv);
    out += u"</tfoot>\r\n"sv;
    return out;
}

Text ColumnFilterRow(const CCorvaneExtension& table) {
    return RowOfEmptyCells(table, u"   <tr class=\"column-filters\">\r\n"sv, u"      <td></td>\r\n"sv);
}

// The script is resources/page/filter_requests.js.
void AppendFilterRequestScript(Text& out, const CCorvaneExtension& table) {
    const std::vector<ShownFilter> filters = ShownFilters(table.m_arrColumns);
    Text kinds = u"{ ";
    // A flag is needed because the text already starts with a brace and the first column written
    // may not be column 0.
    bool first = true;
    for (std::size_t i = 0; i < filters.size(); ++i) {
        // Text columns are left out, so the keys can have gaps: with a list only in the third
        // column, the single key is 2.
        if (filters[i].kind == ColumnFilterKind::kText) continue;
        if (!first) kinds += u", "sv;
        first = false;
        kinds += IntToStr(int(i));
        kinds += u": '"sv;
        kinds += NameOf(kColumnFilterKinds, filters[i].kind);
        kinds += u'\'';
    }
    kinds += u" }"sv;
    AppendProgram(out, PageProgram(u"filter_requests.js"), {}, {{u"kinds", kinds}});
}

// The script is resources/page/column_filters.js.
void AppendColumnFilterScript(Text& out, const CCorvaneExtension& table) {
    // These two values go out for every kind of filter. The columns are the positions of the
    // searchable ones only.
    std::vector<ProgramValue> values = {
        {u"columns", PositionList(ColumnsSwitchedOn(table.m_arrColumns, ColumnSwitch::kSearchable))},
        {u"placeholder", QuotedJsLiteral(table.m_strLangColumnFilter)}};
    std::vector<ProgramSwitch> switches;
    if (HasFilterFields(table)) {
        const PageData data = DataSourceOf(table.m_nDataSource).data;
        const std::vector<ShownFilter> filters = ShownFilters(table.m_arrColumns);
        const auto kind = [](const ShownFilter& filter) { return NameOf(kColumnFilterKinds, filter.kind); };
        const auto compared = [](const ShownFilter& filter) { return filter.compared; };
        // Both arrays have an item for each column, unsearchable ones included, so they can be
        // indexed by the positions in columns. The language texts go through QuotedJsLiteral
        // because they are free text.
        values.insert(values.end(), {{u"kinds", u'[' + NamesOfColumns(filters, kind) + u']'},
                                     {u"compared", u'[' + NamesOfColumns(filters, compared) + u']'},
                                     {u"all", QuotedJsLiteral(table.m_strLangFilterAll)},
                                     {u"from", QuotedJsLiteral(table.m_strLangFilterFrom)},
                                     {u"to", QuotedJsLiteral(table.m_strLangFilterTo)},
                                     {u"decimal", QuotedJsLiteral(table.m_strLangDecimal)},
                                     {u"thousands", QuotedJsLiteral(table.m_strLangThousands)}});
        // Set only together with the values above; without filter fields the program gets no
        // switches.
        switches = {{u"fields", true},
                    {u"underTitles", HasFiltersUnderTitles(table)},
                    {u"markup", data == PageData::kMarkup || data == PageData::kPhpQuery}};
    }
    AppendProgram(out, PageProgram(u"column_filters.js"), switches, values);
}
