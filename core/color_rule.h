#pragma once
// One colour rule as m_arrColorRules stores it: "COLUMN|TEST|VALUE|TEXT|BACKGROUND|BOLD|SCOPE",
// cut at "|" with no escaping. COLUMN is a column's title or "*" for any column; TEXT and
// BACKGROUND a colour as the host program writes one, or empty for none; BOLD "0" or "1";
// SCOPE "cell" or "row". Parse keeps every field as written, so Format gives the stored text
// back byte for byte until a setter writes a field. The host program, the generators and the
// rule dialog all read and write a rule through here; pure data and functions.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/bar_fields.h"
#include "core/column_definition.h"
#include "platform/text.h"

// The fields by position; the positions are on disk.
enum class RuleField : int { kColumn, kTest, kValue, kText, kBackground, kBold, kScope };
inline constexpr std::size_t kRuleFieldCount = 7;

enum class RuleTest {
    kEquals, kNotEquals, kContains, kBegins, kEmpty, kNotEmpty,
    kLess, kAtMost, kGreater, kAtLeast, kBetween,
};

// The stored names, in the order the rule dialog lists the tests.
inline constexpr FieldName<RuleTest> kRuleTests[] = {
    {RuleTest::kEquals, u"eq"},     {RuleTest::kNotEquals, u"ne"},   {RuleTest::kContains, u"contains"},
    {RuleTest::kBegins, u"begins"}, {RuleTest::kEmpty, u"empty"},    {RuleTest::kNotEmpty, u"notempty"},
    {RuleTest::kLess, u"lt"},       {RuleTest::kAtMost, u"le"},      {RuleTest::kGreater, u"gt"},
    {RuleTest::kAtLeast, u"ge"},    {RuleTest::kBetween, u"between"},
};

enum class RuleScope { kCell, kRow };
inline constexpr FieldName<RuleScope> kRuleScopes[] = {{RuleScope::kCell, u"cell"}, {RuleScope::kRow, u"row"}};

inline constexpr std::u16string_view kAnyColumn = u"*";
// Between the two ends of a range: "low;high".
inline constexpr char16_t kRangeSeparator = u';';

// Whether a test reads a value at all (the two emptiness tests do not).
bool TakesValue(RuleTest test);

class ColorRule {
public:
    // "*|eq||||0|cell": any column, equal to the empty text, changing nothing.
    ColorRule();

    static ColorRule Parse(std::u16string_view text);
    Text Format() const;

    // As stored; empty when missing.
    const Text& Field(RuleField field) const;
    void SetField(RuleField field, Text text);

    // Why the text is no rule that this build applies, in one line naming the field; empty
    // for a rule. The generators pass over a rule with a fault (one a later build wrote).
    std::string Fault() const;

    const Text& Column() const { return Field(RuleField::kColumn); }
    bool AnyColumn() const { return Column() == kAnyColumn; }
    // Nothing for a name kRuleTests does not hold.
    std::optional<RuleTest> Test() const;
    const Text& Value() const { return Field(RuleField::kValue); }
    // A range's two ends, cut at its first ";" (the high end empty when there is none).
    std::pair<Text, Text> Range() const;
    // Nothing when the field is empty, holds the colour buttons' default, or is no colour.
    std::optional<COLORREF> TextColor() const { return ColorOf(RuleField::kText); }
    std::optional<COLORREF> Background() const { return ColorOf(RuleField::kBackground); }
    bool Bold() const { return Field(RuleField::kBold) == u"1"; }
    RuleScope Scope() const { return ValueNamed(kRuleScopes, Field(RuleField::kScope)); }
    // What the rule does to what it matches: a colour or bold.
    bool ChangesAnything() const;

    void SetColumn(Text title) { SetField(RuleField::kColumn, std::move(title)); }
    void SetTest(RuleTest test) { SetField(RuleField::kTest, Text(NameOf(kRuleTests, test))); }
    void SetValue(Text value) { SetField(RuleField::kValue, std::move(value)); }
    void SetRange(const Text& low, const Text& high) { SetValue(low + kRangeSeparator + high); }
    // Written as "#RRGGBB"; nothing, or the colour buttons' default, as the empty field.
    void SetTextColor(std::optional<COLORREF> color) { SetColor(RuleField::kText, color); }
    void SetBackground(std::optional<COLORREF> color) { SetColor(RuleField::kBackground, color); }
    void SetBold(bool bold) { SetField(RuleField::kBold, bold ? u"1" : u"0"); }
    void SetScope(RuleScope scope) { SetField(RuleField::kScope, Text(NameOf(kRuleScopes, scope))); }

    bool operator==(const ColorRule&) const = default;

private:
    std::optional<COLORREF> ColorOf(RuleField field) const;
    void SetColor(RuleField field, std::optional<COLORREF> color);

    BarFields m_fields;
};
