#include "output/php_page.h"

#include <vector>

#include "core/column_definition.h"
#include "core/extension.h"
#include "output/column_filters.h"
#include "output/page_program.h"
#include "output/position_list.h"
#include "output/row_groups.h"
#include "platform/id_placeholder.h"
#include "platform/int_text.h"

using namespace std::string_view_literals;

// The literal has no escape for "$": a typed "$ID$" is cut in two after its "$" instead.
void AppendPhpSingleQuoted(Text& out, std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'\\' || c == u'\'') out += u'\\';
        out += c;
        if (StartsIdPlaceholder(text, i)) out += u"' . '"sv;
    }
}

namespace {

// Keyed by the id, so that two tables on one page, or the site's own PHP, never meet.
constexpr std::u16string_view kTableObject = u"$GLOBALS['foldgrid']['$ID$']"sv;

struct TextSetting {
    std::u16string_view name;  // of its value in the program
    Text CCorvaneExtension::*member;
};

constexpr TextSetting kConnectionSettings[] = {
    {u"server"sv, &CCorvaneExtension::m_strMySqlServer},
    {u"user"sv, &CCorvaneExtension::m_strMySqlUser},
    {u"password"sv, &CCorvaneExtension::m_strMySqlPassword},
    {u"database"sv, &CCorvaneExtension::m_strMySqlDatabase},
};

Text Quoted(std::u16string_view text) {
    Text out = u"'";
    AppendPhpSingleQuoted(out, text);
    out += u'\'';
    return out;
}

// The designer's fields, filter and custom SQL are SQL by design: they go in as typed.
Text Query(const CCorvaneExtension& table) {
    if (!table.m_strCustomSql.empty()) return table.m_strCustomSql;
    Text sql = u"SELECT ";
    sql += table.m_strMySqlFields.empty() ? Text(u"*") : table.m_strMySqlFields;
    sql += u" FROM "sv;
    sql += table.m_strMySqlTable;
    if (!table.m_strMySqlFilter.empty()) {
        sql += u" WHERE "sv;
        sql += table.m_strMySqlFilter;
    }
    return sql;
}

Text LinkTarget(const CCorvaneExtension& table) {
    if (!table.m_bDetectUrls) return u"null";
    return Quoted(table.m_strUrlTarget);
}

std::vector<ProgramValue> Settings(const CCorvaneExtension& table) {
    std::vector<ProgramValue> values;
    for (const TextSetting& setting : kConnectionSettings) values.push_back({setting.name, Quoted(table.*setting.member)});
    values.push_back({u"sql"sv, Quoted(Query(table))});
    values.push_back({u"orderable"sv, PositionList(ColumnsSwitchedOn(table.m_arrColumns, ColumnSwitch::kOrderable))});
    values.push_back({u"searchable"sv, PositionList(ColumnsSwitchedOn(table.m_arrColumns, ColumnSwitch::kSearchable))});
    values.push_back({u"target"sv, LinkTarget(table)});
    values.push_back({u"groupColumn"sv, IntToStr(GroupColumn(table).value_or(0))});
    return values;
}

}  // namespace

void AppendPhpTableObject(Text& out, const CCorvaneExtension& table) {
    AppendProgram(out, PageProgram(u"table_object.php"),
                  {{u"columnSearch"sv, HasColumnFilters(table)}, {u"grouped"sv, GroupColumn(table).has_value()}},
                  Settings(table));
}

void AppendPhpOpenCall(Text& out) {
    out += u"<?php echo "sv;
    out += kTableObject;
    out += u"->Open(); ?>"sv;
}

void AppendPhpRowsCall(Text& out) {
    out += u"<?php "sv;
    out += kTableObject;
    out += u"->Rows(); ?>\r\n"sv;
}
