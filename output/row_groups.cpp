/*
 * Turns a table's group column into script options and a CSS rule for the heading rows.
 * GroupColumn alone decides whether the table is grouped. The two Append functions don't stop when
 * it isn't: the options then name column 0 and the style is written all the same, so asking first
 * is up to the caller.
 */
#include "output/row_groups.h"

#include <string_view>

#include "core/colors.h"
#include "core/extension.h"
#include "output/css_declaration.h"
#include "output/font_style.h"
#include "output/page_program.h"
#include "platform/int_text.h"

using namespace std::string_view_literals;

std::optional<int> GroupColumn(const CCorvaneExtension& table) {
    const int column = table.m_nGroupColumn;
    // With three columns, 0 to 2 pass; -1 and 3 give nothing, so a position past the last column
    // means no grouping.
    if (column < 0 || std::size_t(column) >= table.m_arrColumns.size()) return std::nullopt;
    return column;
}

bool OrdersOnlyByGroup(const CCorvaneExtension& table) { return GroupColumn(table) && !table.m_bOrdering; }

void AppendRowGroupOptions(Text& out, const CCorvaneExtension& table) {
    AppendProgram(out, PageProgram(u"row_groups.js"),
                  {{u"count"sv, table.m_bGroupCount != 0}, {u"unordered"sv, OrdersOnlyByGroup(table)}},
                  {{u"column"sv, IntToStr(GroupColumn(table).value_or(0))}});
}

void AppendRowGroupStyle(Text& out, const CCorvaneExtension& table) {
    const COLORREF text = table.m_clrGroupText != kDefaultColor ? table.m_clrGroupText : table.m_clrHeaderText;
    out += u"#$ID$ tbody tr.dtrg-group > th\r\n"
           u"{\r\n"sv;
    AppendCssDeclaration(out, u"color"sv, ColorToHex(text));
    if (table.m_clrGroupBackground != kDefaultColor)
        AppendCssDeclaration(out, u"background-color"sv, ColorToHex(table.m_clrGroupBackground));
    AppendCssDeclaration(out, u"font-weight"sv, FontWeight(table.m_nHeaderFontStyle));
    AppendCssDeclaration(out, u"font-style"sv, FontStyle(table.m_nHeaderFontStyle));
    out += u"}\r\n"sv;
}
