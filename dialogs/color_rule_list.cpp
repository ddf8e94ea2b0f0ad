/*
 * Translates colour rules between three forms: the stored text, the positions and values the
 * dialog edits, and the sentence a list row shows. Each row carries its stored text as item data
 * beside the sentence, and reading the list back uses that text only, so the wording can change
 * without touching what is saved. ValuesOf and EditedRule are a pair and must be given the same
 * choices list, because the column passes between them as a position in it.
 */
#include "dialogs/color_rule_list.h"

#include <QTreeWidget>
#include <algorithm>
#include <iterator>

#include "controls/named_colors.h"
#include "core/colors.h"
#include "dialogs/column_list.h"

namespace {

// Pairs a test with its words, so that TestLabel can search by value and does not depend on the
// position.
struct TestWords {
    RuleTest test;
    const char16_t* label;
};

// In kRuleTests' order.
constexpr TestWords kTestWords[] = {
    {RuleTest::kEquals, u"equals"},         {RuleTest::kNotEquals, u"does not equal"},
    {RuleTest::kContains, u"contains"},     {RuleTest::kBegins, u"begins with"},
    {RuleTest::kEmpty, u"is empty"},        {RuleTest::kNotEmpty, u"is not empty"},
    {RuleTest::kLess, u"less than"},        {RuleTest::kAtMost, u"at most"},
    {RuleTest::kGreater, u"greater than"},  {RuleTest::kAtLeast, u"at least"},
    {RuleTest::kBetween, u"between"},
};
// Catches a test added to one table and not to the other, by count alone; the order is not
// compared.
static_assert(std::size(kTestWords) == std::size(kRuleTests));

constexpr char16_t kAnyColumnLabel[] = u"(any column)";
// The rule's own text goes with its row.
constexpr int kRuleRole = Qt::UserRole;

// A named colour by its name in lower case, any other as #RRGGBB.
Text ColorWords(COLORREF color) {
    // The first entry with the same colour wins when several names share one. Lowercasing covers A
    // to Z only.
    for (const NamedColor& named : NamedColors) {
        if (named.color != color) continue;
        Text name = named.name;
        for (char16_t& c : name)
            if (c >= u'A' && c <= u'Z') c = char16_t(c - u'A' + u'a');
        return name;
    }
    return ColorToHex(color);
}

// CLR_DEFAULT is how a picker says "none"; in a rule that is an absent colour. ValuesOf makes the
// opposite turn with value_or.
std::optional<COLORREF> Chosen(COLORREF color) {
    if (color == CLR_DEFAULT) return std::nullopt;
    return color;
}

// Sets words and stored text together, so that a row never shows one rule and holds another.
void Fill(QTreeWidgetItem* item, const Text& rule) {
    item->setText(0, QString::fromStdU16String(RuleWords(ColorRule::Parse(rule))));
    item->setData(0, kRuleRole, QString::fromStdU16String(rule));
}

QTreeWidgetItem* MakeItem(const Text& rule) {
    auto* item = new QTreeWidgetItem;
    Fill(item, rule);
    return item;
}

}  // namespace

Text TestLabel(RuleTest test) {
    for (const TestWords& words : kTestWords)
        if (words.test == test) return words.label;
    return kTestWords[0].label;
}

RuleTest TestAtIndex(int index) { return ValueAtIndex(kRuleTests, index); }

// Columns titled Name, Amount, Name and a rule on Total give "*", Name, Amount, Total. Adding the
// rule's own column keeps it selectable, so editing another field does not silently move the rule
// to a different column.
TextList ColumnChoices(const TextList& columns, const ColorRule& rule) {
    TextList choices = {Text(kAnyColumn)};
    for (const Text& column : columns) {
        const Text title = ColumnDefinition::Parse(column).Title();
        if (std::find(choices.begin(), choices.end(), title) == choices.end()) choices.push_back(title);
    }
    if (std::find(choices.begin(), choices.end(), rule.Column()) == choices.end()) choices.push_back(rule.Column());
    return choices;
}

TextList ColumnChoiceLabels(const TextList& choices) {
    TextList labels;
    for (const Text& choice : choices) labels.push_back(choice == kAnyColumn ? Text(kAnyColumnLabel) : choice);
    return labels;
}

RuleDialogValues ValuesOf(const ColorRule& rule, const TextList& choices) {
    RuleDialogValues values;
    const auto column = std::find(choices.begin(), choices.end(), rule.Column());
    // Position 0 is "*" in a list made by ColumnChoices, so a column that is not found shows as
    // any column.
    values.m_nColumn = column == choices.end() ? 0 : int(column - choices.begin());
    const RuleTest test = rule.Test().value_or(RuleTest::kEquals);
    values.m_nTest = IndexOfValue(kRuleTests, test);
    if (test == RuleTest::kBetween) {
        std::tie(values.m_strValue, values.m_strHigh) = rule.Range();
    } else {
        values.m_strValue = rule.Value();
    }
    values.m_clrText = rule.TextColor().value_or(CLR_DEFAULT);
    values.m_clrBackground = rule.Background().value_or(CLR_DEFAULT);
    values.m_bBold = rule.Bold() ? 1 : 0;
    values.m_nScope = IndexOfValue(kRuleScopes, rule.Scope());
    return values;
}

ColorRule EditedRule(const RuleDialogValues& values, const TextList& choices, ColorRule rule) {
    // A combo box with nothing selected reports -1, which ends up as any column, as does a
    // position past the end.
    const bool chosen = values.m_nColumn >= 0 && std::size_t(values.m_nColumn) < choices.size();
    rule.SetColumn(chosen ? choices[values.m_nColumn] : Text(kAnyColumn));
    const RuleTest test = TestAtIndex(values.m_nTest);
    rule.SetTest(test);
    if (test == RuleTest::kBetween) {
        rule.SetRange(values.m_strValue, values.m_strHigh);
    } else {
        // Text left in the disabled value box is dropped for the tests that take no value, so it
        // does not reach the stored rule.
        rule.SetValue(TakesValue(test) ? values.m_strValue : Text());
    }
    rule.SetTextColor(Chosen(values.m_clrText));
    rule.SetBackground(Chosen(values.m_clrBackground));
    rule.SetBold(values.m_bBold == 1);
    rule.SetScope(ValueAtIndex(kRuleScopes, values.m_nScope));
    return rule;
}

Text RuleWords(const ColorRule& rule) {
    // This return must stay first: the code below dereferences rule.Test() without looking,
    // relying on a rule without a fault having a known test.
    if (!rule.Fault().empty()) return rule.Format() + u" (not a rule this version applies)";
    const RuleTest test = *rule.Test();
    Text words = rule.AnyColumn() ? Text(u"Any column") : rule.Column();
    words += u' ';
    words += TestLabel(test);
    // A range from 5 to 10 on Amount with no colours and no bold reads "Amount between 5 and 10:
    // no change".
    if (test == RuleTest::kBetween) {
        const auto [low, high] = rule.Range();
        words += u' ' + low + u" and " + high;
    } else if (TakesValue(test)) {
        words += u' ' + rule.Value();
    }
    Text effects;
    // Puts the comma before every effect but the first, so callers need not know which effects
    // came earlier.
    const auto add = [&effects](const Text& effect) { effects += (effects.empty() ? u"" : u", ") + effect; };
    if (const auto color = rule.TextColor()) add(u"text " + ColorWords(*color));
    if (const auto color = rule.Background()) add(u"background " + ColorWords(*color));
    if (rule.Bold()) add(u"bold");
    words += u": " + (effects.empty() ? Text(u"no change") : effects);
    if (rule.Scope() == RuleScope::kRow) words += u" (whole row)";
    return words;
}

void SetUpRuleList(QTreeWidget* list, const TextList& rules) {
    SetUpReportList(list, {QStringLiteral("Rule")});
    for (const Text& rule : rules) list->addTopLevelItem(MakeItem(rule));
    // Sizing comes last because it measures the rows just added.
    AutoSizeColumns(list);
}

// Rules come back in row order, so moving a row changes the order in which they are stored.
TextList ReadRuleList(QTreeWidget* list) {
    TextList rules;
    for (int row = 0; row < list->topLevelItemCount(); ++row) rules.push_back(RuleAt(list, row));
    return rules;
}

void InsertRule(QTreeWidget* list, int row, const Text& rule) { list->insertTopLevelItem(row, MakeItem(rule)); }

void SetRule(QTreeWidget* list, int row, const Text& rule) {
    // A row outside the list, -1 included, yields a null item and nothing is changed.
    if (QTreeWidgetItem* item = list->topLevelItem(row)) Fill(item, rule);
}

Text RuleAt(QTreeWidget* list, int row) {
    const QTreeWidgetItem* item = list->topLevelItem(row);
    return item ? item->data(0, kRuleRole).toString().toStdU16String() : Text();
}
