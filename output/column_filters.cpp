#include "output/column_filters.h"

#include <string_view>

#include "core/column_definition.h"
#include "core/extension.h"
#include "output/js_literal.h"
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

// A server is asked only once typing pauses, as the table's own search box asks it; in the
// browser a search of one column costs 20-35 ms at 100,000 rows here (a phone takes several
// times that), so a table above 20,000 rows waits for a shorter pause and the rest follow
// every keystroke.
void AppendColumnFilterScript(Text& out, const CCorvaneExtension& table) {
    out += u"   (function(table)\r\n"
           u"   {\r\n"
           u"      function pause()\r\n"
           u"      {\r\n"
           u"         var info = table.page.info();\r\n"
           u"         return info.serverSide ? 400 : info.recordsTotal > 20000 ? 200 : 0;\r\n"
           u"      }\r\n"
           u"      table.columns(["sv;
    out += PositionList(ColumnsSwitchedOn(table.m_arrColumns, ColumnSwitch::kSearchable));
    out += u"]).every(function()\r\n"
           u"      {\r\n"
           u"         var column = this;\r\n"
           u"         var timer = null;\r\n"
           u"         $('<input type=\"search\">')\r\n"
           u"            .attr('placeholder', '"sv;
    AppendJsLiteral(out, table.m_strLangColumnFilter);
    out += u"')\r\n"
           u"            .attr('aria-label', $(column.header()).text())\r\n"
           u"            .val(column.search())\r\n"
           u"            .on('input', function()\r\n"
           u"            {\r\n"
           u"               var value = this.value;\r\n"
           u"               clearTimeout(timer);\r\n"
           u"               timer = setTimeout(function()\r\n"
           u"               {\r\n"
           u"                  if (column.search() !== value) column.search(value).draw();\r\n"
           u"               }, pause());\r\n"
           u"            })\r\n"
           u"            .appendTo(column.footer());\r\n"
           u"      });\r\n"
           u"   })($('#$ID$').DataTable());\r\n"sv;
}
