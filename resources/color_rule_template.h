/*
 * Numbers the Color Rule controls and declares their template.
 */
#pragma once
// The Color Rule dialog's template and its control ids.
#include "platform/ui/dialog_template.h"

// Starts at 1200 like the Edit Field ids; equal numbers do no harm because an id is looked up
// within one dialog.
enum ColorRuleControl {
    IDC_RULE_COLUMN_LABEL = 1200,
    IDC_RULE_COLUMN,
    IDC_RULE_TEST_LABEL,
    IDC_RULE_TEST,
    IDC_RULE_VALUE_LABEL,
    IDC_RULE_VALUE,
    IDC_RULE_HIGH_LABEL,
    IDC_RULE_HIGH,
    IDC_RULE_TEXT_LABEL,
    IDC_RULE_TEXT,
    IDC_RULE_BACKGROUND_LABEL,
    IDC_RULE_BACKGROUND,
    IDC_RULE_BOLD,
    IDC_RULE_SCOPE_LABEL,
    IDC_RULE_SCOPE,
};

extern const DialogTemplate kColorRuleTemplate;
