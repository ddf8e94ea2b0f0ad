/*
 * Keeps a colour rule as its written fields and interprets them only when asked. Parse takes any
 * text and Format gives it back unchanged, so a faulty rule survives loading and saving; Fault is
 * the separate check, returning the first problem found or an empty string. Reading and writing
 * fields both go through PositionOf, which ties the enumerators to the stored order.
 */
#include "core/color_rule.h"

#include "core/bar_fields.h"
#include "core/colors.h"

namespace {

// The enumerator's value is the field's index in the stored text and in kFieldLabels, so
// reordering RuleField changes how existing rules are read.
std::size_t PositionOf(RuleField field) { return std::size_t(field); }

struct FieldLabel {
    RuleField field;
    const char* name;
};

// How a fault names each field: as the host program's help writes a rule.
constexpr FieldLabel kFieldLabels[] = {
    {RuleField::kColumn, "COLUMN"}, {RuleField::kTest, "TEST"}, {RuleField::kValue, "VALUE"},
    {RuleField::kText, "TEXT"},     {RuleField::kBackground, "BACKGROUND"}, {RuleField::kBold, "BOLD"},
    {RuleField::kScope, "SCOPE"},
};

template <class Value, std::size_t N>
std::string NameList(const FieldName<Value> (&names)[N]) {
    std::string list;
    for (const FieldName<Value>& entry : names) list += (list.empty() ? "" : ", ") + ToUtf8(entry.name);
    return list;
}

}  // namespace

bool TakesValue(RuleTest test) { return test != RuleTest::kEmpty && test != RuleTest::kNotEmpty; }

ColorRule::ColorRule() {
    SetColumn(Text(kAnyColumn));
    SetTest(RuleTest::kEquals);
    SetBold(false);
    SetScope(RuleScope::kCell);
}

ColorRule ColorRule::Parse(std::u16string_view text) {
    ColorRule rule;
    // Replaces the constructor's defaults entirely: a text with too few fields is not filled up,
    // and Fault reports its count.
    rule.m_fields = BarFields::Cut(text);
    return rule;
}

Text ColorRule::Format() const { return m_fields.Joined(); }

const Text& ColorRule::Field(RuleField field) const { return m_fields.At(PositionOf(field)); }

void ColorRule::SetField(RuleField field, Text text) { m_fields.Set(PositionOf(field), std::move(text)); }

std::string ColorRule::Fault() const {
    const auto quoted = [this](RuleField field) { return "'" + ToUtf8(Field(field)) + "'"; };
    const auto label = [](RuleField field) { return std::string(kFieldLabels[PositionOf(field)].name); };
    // The count comes first because At answers empty for a missing field, which the later checks
    // would take for an empty one.
    if (m_fields.Count() != kRuleFieldCount) {
        std::string names;
        for (const FieldLabel& entry : kFieldLabels) names += (names.empty() ? "" : "|") + std::string(entry.name);
        return "a rule has " + std::to_string(kRuleFieldCount) + " fields " + names + ", not " +
               std::to_string(m_fields.Count());
    }
    if (Column().empty()) return "COLUMN is empty: give a column's title, or * for any column";
    const std::optional<RuleTest> test = Test();
    if (!test) return "TEST " + quoted(RuleField::kTest) + " is none of " + NameList(kRuleTests);
    // Only the separator is required here; what stands on either side is not examined.
    if (*test == RuleTest::kBetween && Value().find(kRangeSeparator) == Text::npos)
        return "VALUE " + quoted(RuleField::kValue) + " is no range LOW;HIGH, which between takes";
    for (RuleField field : {RuleField::kText, RuleField::kBackground}) {
        // An empty colour field is valid and means that the rule leaves that colour alone.
        if (!Field(field).empty() && !ReadColorText(ToUtf8(Field(field))))
            return label(field) + " " + quoted(field) + " is no colour (#RRGGBB, 0x00BBGGRR or decimal) and not empty";
    }
    if (Field(RuleField::kBold) != u"0" && Field(RuleField::kBold) != u"1")
        return "BOLD " + quoted(RuleField::kBold) + " is not 0 or 1";
    if (!FindValueNamed(kRuleScopes, Field(RuleField::kScope)))
        return "SCOPE " + quoted(RuleField::kScope) + " is none of " + NameList(kRuleScopes);
    return {};
}

std::optional<RuleTest> ColorRule::Test() const { return FindValueNamed(kRuleTests, Field(RuleField::kTest)); }

// Cuts at the first separator, so "1;5;9" gives "1" and "5;9"; without one the whole value is the
// low end and the high end is empty.
std::pair<Text, Text> ColorRule::Range() const {
    const std::size_t cut = Value().find(kRangeSeparator);
    if (cut == Text::npos) return {Value(), Text()};
    return {Value().substr(0, cut), Value().substr(cut + 1)};
}

bool ColorRule::ChangesAnything() const { return TextColor() || Background() || Bold(); }

std::optional<COLORREF> ColorRule::ColorOf(RuleField field) const {
    const std::optional<COLORREF> color = ReadColorText(ToUtf8(Field(field)));
    // CLR_DEFAULT counts as no colour, just like unreadable text, while black, whose value is 0,
    // remains a colour.
    if (!color || *color == CLR_DEFAULT) return std::nullopt;
    return color;
}

// No colour and CLR_DEFAULT are both written as an empty field, which matches how ColorOf reads
// them back.
void ColorRule::SetColor(RuleField field, std::optional<COLORREF> color) {
    SetField(field, color && *color != CLR_DEFAULT ? ColorToHex(*color) : Text());
}
