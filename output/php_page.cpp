#include "output/php_page.h"

#include "core/column_definition.h"
#include "core/extension.h"
#include "output/column_filters.h"
#include "output/php_table_class.h"
#include "output/position_list.h"
#include "platform/id_placeholder.h"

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
    std::u16string_view property;
    Text CCorvaneExtension::*member;
};

constexpr TextSetting kConnectionSettings[] = {
    {u"server"sv, &CCorvaneExtension::m_strMySqlServer},
    {u"user"sv, &CCorvaneExtension::m_strMySqlUser},
    {u"password"sv, &CCorvaneExtension::m_strMySqlPassword},
    {u"database"sv, &CCorvaneExtension::m_strMySqlDatabase},
};

void AppendQuoted(Text& out, std::u16string_view text) {
    out += u'\'';
    AppendPhpSingleQuoted(out, text);
    out += u'\'';
}

void AppendProperty(Text& out, std::u16string_view property, std::u16string_view value) {
    out += u"   private $"sv;
    out += property;
    out += u" = "sv;
    out += value;
    out += u";\r\n"sv;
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

Text PhpPositions(const TextList& columns, ColumnSwitch which) {
    return u"array(" + PositionList(ColumnsSwitchedOn(columns, which)) + u")";
}

Text LinkTarget(const CCorvaneExtension& table) {
    if (!table.m_bDetectUrls) return u"null";
    Text target;
    AppendQuoted(target, table.m_strUrlTarget);
    return target;
}

void AppendSettings(Text& out, const CCorvaneExtension& table) {
    for (const TextSetting& setting : kConnectionSettings) {
        Text value;
        AppendQuoted(value, table.*setting.member);
        AppendProperty(out, setting.property, value);
    }
    Text sql;
    AppendQuoted(sql, Query(table));
    AppendProperty(out, u"sql"sv, sql);
    AppendProperty(out, u"orderable"sv, PhpPositions(table.m_arrColumns, ColumnSwitch::kOrderable));
    AppendProperty(out, u"searchable"sv, PhpPositions(table.m_arrColumns, ColumnSwitch::kSearchable));
    AppendProperty(out, u"target"sv, LinkTarget(table));
}

}  // namespace

void AppendPhpTableObject(Text& out, const CCorvaneExtension& table) {
    out += u"<?php\r\n"sv;
    out += kTableObject;
    out += u" = new class('$ID$')\r\n"
           u"{\r\n"
           u"   const MOST_ROWS_IN_PAGE = 1000;\r\n"
           u"   const MOST_ROWS_PER_REQUEST = 1000;\r\n"sv;
    AppendSettings(out, table);
    AppendPhpTableMembers(out, HasColumnFilters(table));
    out += u"};\r\n"sv;
    out += kTableObject;
    out += u"->Answer();\r\n"
           u"?>\r\n"sv;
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
