/*
 * Turns a table's stored colour rules into the data and the styles its page applies.
 * PublishedRules parses the rules and drops those with no effect, and both outputs start from its
 * result: AppendColorRuleOption hands rules, column types and number marks to the page program,
 * and AppendColorRuleStyles writes one style rule for each. The two meet in the class name from
 * ClassOf, so both must keep using it.
 */
#include "output/color_rules.h"

#include <string_view>

#include "core/colors.h"
#include "core/column_definition.h"
#include "core/extension.h"
#include "output/comma_sort_types.h"
#include "output/css_declaration.h"
#include "output/json_string.h"
#include "output/position_list.h"
#include "platform/int_text.h"

using namespace std::string_view_literals;

namespace {

void AppendJsonString(Text& out, std::u16string_view text) {
    out += u'"';
    AppendJsonContent(out, text);
    out += u'"';
}

// Numbered by the place in the stored list, not among the published rules: when rule 0 is dropped,
// rule 1 is still fg-rule-1 in both the data and the styles.
Text ClassOf(const PublishedRule& published) { return u"fg-rule-" + IntToStr(int(published.place)); }

// Columns that share a title are all tested. An empty result means the rule names no column of
// this table, and PublishedRules then drops it.
std::vector<int> ColumnsTested(const ColorRule& rule, const TextList& columns) {
    std::vector<int> positions;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (rule.AnyColumn() || ColumnDefinition::Parse(columns[i]).Title() == rule.Column())
            positions.push_back(int(i));
    }
    return positions;
}

// { "columns": [3], "test": "lt", "value": "0", "high": "", "row": false, "name": "fg-rule-0" }
void AppendRuleData(Text& out, const PublishedRule& published) {
    const ColorRule& rule = published.rule;
    // Only a between test has two bounds: the lower goes out as value and the upper as high. For
    // other tests high is an empty string.
    const bool range = rule.Test() == RuleTest::kBetween;
    out += u"{ \"columns\": ["sv;
    out += PositionList(published.columns);
    out += u"], \"test\": "sv;
    AppendJsonString(out, rule.Field(RuleField::kTest));
    out += u", \"value\": "sv;
    AppendJsonString(out, range ? rule.Range().first : rule.Value());
    out += u", \"high\": "sv;
    AppendJsonString(out, range ? rule.Range().second : Text());
    out += u", \"row\": "sv;
    out += rule.Scope() == RuleScope::kRow ? u"true"sv : u"false"sv;
    out += u", \"name\": "sv;
    AppendJsonString(out, ClassOf(published));
    out += u" }"sv;
}

Text RulesData(const std::vector<PublishedRule>& rules) {
    Text out = u"[";
    for (std::size_t i = 0; i < rules.size(); ++i) {
        if (i) out += u",\r\n         "sv;
        AppendRuleData(out, rules[i]);
    }
    out += u']';
    return out;
}

// [["num-fmt", 'comma-num-$ID$'], ["string", null]]: each column's type, and the table's own
// sort type it sorts by, as the columns option names it (our own text: the host fills in its id).
Text TypesData(const CCorvaneExtension& table) {
    Text out = u"[";
    for (std::size_t i = 0; i < table.m_arrColumns.size(); ++i) {
        if (i) out += u", "sv;
        // One entry for each column in stored order, so the positions in a rule's columns also
        // find their entry here.
        const ColumnType type = ColumnDefinition::Parse(table.m_arrColumns[i]).Type();
        out += u'[';
        AppendJsonString(out, NameOf(kColumnTypes, type));
        out += u", "sv;
        // The sort type comes with its quotes, while null must stay bare to be the script's null
        // and not a word.
        out += QuotedCommaSortType(table, type).value_or(u"null");
        out += u']';
    }
    out += u']';
    return out;
}

Text JsonText(std::u16string_view text) {
    Text out;
    AppendJsonString(out, text);
    return out;
}

void AppendImportant(Text& out, std::u16string_view property, std::u16string_view value) {
    AppendCssDeclaration(out, property, value, u" !important"sv);
}

}  // namespace

std::vector<PublishedRule> PublishedRules(const CCorvaneExtension& table) {
    std::vector<PublishedRule> published;
    for (std::size_t i = 0; i < table.m_arrColorRules.size(); ++i) {
        ColorRule rule = ColorRule::Parse(table.m_arrColorRules[i]);
        if (!rule.Fault().empty() || !rule.ChangesAnything()) continue;
        std::vector<int> columns = ColumnsTested(rule, table.m_arrColumns);
        // The columns are worked out before this line because the rule is moved from here. The
        // place i also counts the skipped rules, as ClassOf needs.
        if (!columns.empty()) published.push_back({i, std::move(rule), std::move(columns)});
    }
    return published;
}

bool HasColorRules(const CCorvaneExtension& table) { return !PublishedRules(table).empty(); }

std::vector<ProgramValue> ColorRuleValues(const CCorvaneExtension& table) {
    return {{u"rules"sv, RulesData(PublishedRules(table))},
            {u"types"sv, TypesData(table)},
            {u"decimal"sv, JsonText(table.m_strLangDecimal)},
            {u"thousands"sv, JsonText(table.m_strLangThousands)}};
}

void AppendColorRuleOption(Text& out, const CCorvaneExtension& table) {
    AppendProgram(out, PageProgram(u"color_rules.js"), {}, ColorRuleValues(table));
}

void AppendColorRuleStyles(Text& out, const CCorvaneExtension& table) {
    const std::vector<PublishedRule> rules = PublishedRules(table);
    for (auto published = rules.rbegin(); published != rules.rend(); ++published) {
        const ColorRule& rule = published->rule;
        // A row rule's class sits on the row and its style reaches the cells: tr.fg-rule-0 > *. A
        // cell rule's class sits on the cell itself: tr > .fg-rule-0.
        out += rule.Scope() == RuleScope::kRow ? u"#$ID$ tbody tr."sv : u"#$ID$ tbody tr > ."sv;
        out += ClassOf(*published);
        out += rule.Scope() == RuleScope::kRow ? u" > *\r\n"sv : u"\r\n"sv;
        out += u"{\r\n"sv;
        // A property the rule does not set is left out, so another matching rule can still supply
        // it.
        if (const auto color = rule.TextColor()) AppendImportant(out, u"color"sv, ColorToHex(*color));
        if (const auto color = rule.Background()) AppendImportant(out, u"background-color"sv, ColorToHex(*color));
        if (rule.Bold()) AppendImportant(out, u"font-weight"sv, u"bold"sv);
        out += u"}\r\n"sv;
    }
}
