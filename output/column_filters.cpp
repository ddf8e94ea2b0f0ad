#include "output/column_filters.h"

#include <string_view>

#include "core/column_definition.h"
#include "core/extension.h"
#include "output/js_literal.h"
#include "output/page_program.h"
#include "output/position_list.h"

using namespace std::string_view_literals;

// Without searching the plug-in ignores every column's search too.
bool HasColumnFilters(const CCorvaneExtension& table) {
    return table.m_bColumnFilters && table.m_bSearching &&
           !ColumnsSwitchedOn(table.m_arrColumns, ColumnSwitch::kSearchable).empty();
}

// In the footer because the responsive plug-in hides a column's footer cell with its header
// cell, and the export buttons leave the footer out.
Text ColumnFilterFooter(const CCorvaneExtension& table) {
    Text out = u"<tfoot>\r\n"
               u"   <tr>\r\n";
    for (std::size_t i = 0; i < table.m_arrColumns.size(); ++i) out += u"      <th></th>\r\n"sv;
    out += u"   </tr>\r\n"
           u"</tfoot>\r\n"sv;
    return out;
}

// The script is resources/page/column_filters.js.
void AppendColumnFilterScript(Text& out, const CCorvaneExtension& table) {
    AppendProgram(out, PageProgram(u"column_filters.js"), {},
                  {{u"columns", PositionList(ColumnsSwitchedOn(table.m_arrColumns, ColumnSwitch::kSearchable))},
                   {u"placeholder", QuotedJsLiteral(table.m_strLangColumnFilter)}});
}
