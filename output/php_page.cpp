#include "output/php_page.h"

#include <vector>

#include "core/column_definition.h"
#include "core/extension.h"
#include "output/column_filters.h"
#include "output/page_program.h"
#include "output/position_list.h"
#include "output/row_groups.h"
#include "output/server_exports.h"
#include "platform/id_placeholder.h"
#include "platform/int_text.h"
#include "platform/quoted_name.h"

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

// A name as SQL names it whatever it holds ("order", "order-items").
Text SqlIdentifier(std::u16string_view name) {
    Text out;
    AppendQuotedName(out, name, u'`', u'`');
    return out;
}

Text Fields(const CCorvaneExtension& table) {
    return table.m_strMySqlFields.empty() ? Text(u"*") : table.m_strMySqlFields;
}

// The designer's fields, filter and custom SQL are SQL by design: they go in as typed.
Text Query(const CCorvaneExtension& table) {
    if (!table.m_strCustomSql.empty()) return table.m_strCustomSql;
    Text sql = u"SELECT ";
    sql += Fields(table);
    sql += u" FROM "sv;
    sql += SqlIdentifier(table.m_strMySqlTable);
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

// The list columns' positions, and each range column's position with how it compares.
void AddFilterKinds(std::vector<ProgramValue>& values, const CCorvaneExtension& table) {
    const std::vector<ShownFilter> filters = ShownFilters(table.m_arrColumns);
    std::vector<int> lists;
    Text ranges;
    for (std::size_t i = 0; i < filters.size(); ++i) {
        if (filters[i].kind == ColumnFilterKind::kList) lists.push_back(int(i));
        if (filters[i].kind != ColumnFilterKind::kRange) continue;
        if (!ranges.empty()) ranges += u", "sv;
        ranges += IntToStr(int(i));
        ranges += u" => '"sv;
        ranges += filters[i].compared;
        ranges += u'\'';
    }
    values.push_back({u"lists"sv, PositionList(lists)});
    values.push_back({u"ranges"sv, ranges});
    values.push_back({u"decimal"sv, Quoted(table.m_strLangDecimal)});
}

// The column titles as the table's header holds them, for the header of an exported file.
Text Titles(const CCorvaneExtension& table) {
    Text out;
    for (const Text& column : table.m_arrColumns) {
        if (!out.empty()) out += u", "sv;
        out += Quoted(ColumnDefinition::Parse(column).Title());
    }
    return out;
}

std::vector<ProgramValue> Settings(const CCorvaneExtension& table) {
    std::vector<ProgramValue> values;
    for (const TextSetting& setting : kConnectionSettings) values.push_back({setting.name, Quoted(table.*setting.member)});
    values.push_back({u"sql"sv, Quoted(Query(table))});
    // A plain table is read directly; custom SQL only as a whole.
    const bool plain = table.m_strCustomSql.empty();
    values.push_back({u"table"sv, plain ? Quoted(SqlIdentifier(table.m_strMySqlTable)) : Text(u"null")});
    values.push_back({u"fields"sv, Quoted(plain ? Fields(table) : Text(u"*"))});
    values.push_back({u"filter"sv, Quoted(plain ? table.m_strMySqlFilter : Text())});
    values.push_back({u"orderable"sv, PositionList(ColumnsSwitchedOn(table.m_arrColumns, ColumnSwitch::kOrderable))});
    values.push_back({u"searchable"sv, PositionList(ColumnsSwitchedOn(table.m_arrColumns, ColumnSwitch::kSearchable))});
    values.push_back({u"target"sv, LinkTarget(table)});
    if (HasServerExports(table)) values.push_back({u"titles"sv, Titles(table)});
    values.push_back({u"groupColumn"sv, IntToStr(GroupColumn(table).value_or(0))});
    if (HasListsOrRanges(table)) AddFilterKinds(values, table);
    return values;
}

}  // namespace

void AppendPhpTableObject(Text& out, const CCorvaneExtension& table) {
    AppendProgram(out, PageProgram(u"table_object.php"),
                  {{u"columnSearch"sv, HasColumnFilters(table)},
                   {u"exports"sv, HasServerExports(table)},
                   {u"grouped"sv, GroupColumn(table).has_value()},
                   {u"kinds"sv, HasListsOrRanges(table)}},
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
