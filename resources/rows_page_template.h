#pragma once
// The "Rows" page template and its control ids.
#include "platform/ui/dialog_template.h"

enum RowsPageControl : int {
    IDC_RULES = 1200,
    IDC_RULE_ADD,
    IDC_RULE_EDIT,
    IDC_RULE_DELETE,
    IDC_RULE_UP,
    IDC_RULE_DOWN,
    IDC_GROUP_COLUMN_LABEL,
    IDC_GROUP_COLUMN,
    IDC_GROUP_COUNT,
};

extern const DialogTemplate kRowsPageTemplate;
