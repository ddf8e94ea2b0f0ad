#include "output/comma_sort_types.h"

#include "core/data_sources.h"
#include "output/js_literal.h"
#include "output/page_program.h"
#include "readers/column_type_guess.h"

namespace {

// Each table's own, by the id the host fills in: two tables on a page may have other
// thousands marks. Our own texts, so the program is given them as script strings as they are.
constexpr std::u16string_view kNumberType = u"comma-num-$ID$";
constexpr std::u16string_view kDateType = u"comma-date-$ID$";

Text ScriptString(std::u16string_view own) { return u'\'' + Text(own) + u'\''; }

struct CommaType {
    ColumnType type;
    std::u16string_view sortType;
};

constexpr CommaType kCommaTypes[] = {
    {ColumnType::kNum, kNumberType},
    {ColumnType::kNumFmt, kNumberType},
    {ColumnType::kDate, kDateType},
};

// A server sorts its own rows, whatever the page would.
bool SortsInThePage(const TableSettings& table) {
    return DataSourceOf(table.m_nDataSource).data != PageData::kServer &&
           DecimalMarkOf(table.m_strLangDecimal) == DecimalMark::kComma;
}

}  // namespace

std::optional<std::u16string_view> CommaSortType(const TableSettings& table, ColumnType type) {
    if (!SortsInThePage(table)) return std::nullopt;
    for (const CommaType& entry : kCommaTypes)
        if (entry.type == type) return entry.sortType;
    return std::nullopt;
}

std::optional<Text> QuotedCommaSortType(const TableSettings& table, ColumnType type) {
    if (const std::optional<std::u16string_view> own = CommaSortType(table, type)) return ScriptString(*own);
    return std::nullopt;
}

void AppendCommaSortTypes(Text& out, const TableSettings& table) {
    bool used = false;
    for (const Text& column : table.m_arrColumns)
        used = used || CommaSortType(table, ColumnDefinition::Parse(column).Type()).has_value();
    if (!used) return;
    AppendProgram(out, PageProgram(u"comma_sort_types.js"), {},
                  {{u"thousands", QuotedJsLiteral(table.m_strLangThousands)},
                   {u"numberType", ScriptString(kNumberType)},
                   {u"dateType", ScriptString(kDateType)}});
}
