#pragma once
// The colour rule list of the Rows page: one row per rule, shown in words ("Amount less than
// 0: text red"), the rule's own text kept with the row, and the Color Rule dialog's values
// of one rule.
#include "core/color_rule.h"
#include "platform/text.h"

class QTreeWidget;

// What the Color Rule dialog shows for one rule.
struct RuleDialogValues {
    int m_nColumn = 0;  // in the dialog's column choices: 0 is any column
    int m_nTest = 0;    // in kRuleTests' order
    Text m_strValue;
    Text m_strHigh;  // a range's high end
    COLORREF m_clrText = CLR_DEFAULT;  // the colour buttons' default: none
    COLORREF m_clrBackground = CLR_DEFAULT;
    int m_bBold = 0;
    int m_nScope = 0;  // in kRuleScopes' order
};

// The words the dialog's test list shows, in kRuleTests' order.
Text TestLabel(RuleTest test);
// The test at a position of the dialog's list; kEquals at any other.
RuleTest TestAtIndex(int index);

// What the dialog's column list offers, as rules name columns: "*" (any column), the table's
// titles once each, and the rule's own column when the table has none of that title.
TextList ColumnChoices(const TextList& columns, const ColorRule& rule);
// The labels of those choices, "(any column)" for "*".
TextList ColumnChoiceLabels(const TextList& choices);

// A test or scope this build does not know shows as the first in its list.
RuleDialogValues ValuesOf(const ColorRule& rule, const TextList& choices);
// Every field the dialog edits, written over rule, whose fields beyond them stay.
ColorRule EditedRule(const RuleDialogValues& values, const TextList& choices, ColorRule rule = {});

// "Amount less than 0: text red", "Any column is empty: background #FFBF00, bold (whole row)";
// a text that is no rule this build applies shows as stored.
Text RuleWords(const ColorRule& rule);

// The report-style list: rows by index, -1 meaning none; the rule texts in list order.
void SetUpRuleList(QTreeWidget* list, const TextList& rules);
TextList ReadRuleList(QTreeWidget* list);
void InsertRule(QTreeWidget* list, int row, const Text& rule);
void SetRule(QTreeWidget* list, int row, const Text& rule);
Text RuleAt(QTreeWidget* list, int row);
