#pragma once
// A table's colour rules on its page: the tester among the table's options (the program
// resources/page/color_rules.js), which gets every rule as data, and one style rule per
// colour rule, whose class the tester puts on what the rule matches.
#include <cstddef>
#include <vector>

#include "core/color_rule.h"
#include "output/page_program.h"
#include "platform/text.h"

class CCorvaneExtension;

// A rule the page applies: one this build knows (no fault) that changes something and
// tests at least one of the table's columns.
struct PublishedRule {
    std::size_t place;  // in m_arrColorRules; names the rule's class
    ColorRule rule;
    std::vector<int> columns;  // the positions it tests: those of its title, or all for "*"
};

std::vector<PublishedRule> PublishedRules(const CCorvaneExtension& table);
bool HasColorRules(const CCorvaneExtension& table);

// What the tester is written with: the rules, each column's type (with the table's own sort
// type it sorts by), and the table's decimal and thousands marks; the rules' texts as JSON.
std::vector<ProgramValue> ColorRuleValues(const CCorvaneExtension& table);
// Among the table's options; needs cellText (resources/page/cell_text.js), and the table's
// own sort types (output/comma_sort_types.h), in front of the table.
void AppendColorRuleOption(Text& out, const CCorvaneExtension& table);
// After the table's own style rules: the last colour rule first, so that the first rule
// that matches wins each property (the selectors weigh the same). Their declarations are
// important, so that they win over striping, ordering, hover and selection.
void AppendColorRuleStyles(Text& out, const CCorvaneExtension& table);
