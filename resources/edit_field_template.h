#pragma once
// The Edit Field dialog's template and its control ids.
#include "platform/ui/dialog_template.h"

enum EditFieldControl {
    IDC_FIELD_TITLE_LABEL = 1200,
    IDC_FIELD_TITLE,
    IDC_FIELD_TYPE_LABEL,
    IDC_FIELD_TYPE,
    IDC_FIELD_ORDERABLE,
    IDC_FIELD_SEARCHABLE,
    IDC_FIELD_VISIBLE,
    IDC_FIELD_PRIORITY_LABEL,
    IDC_FIELD_PRIORITY,
    IDC_FIELD_FILTER_LABEL,
    IDC_FIELD_FILTER,
};

extern const DialogTemplate kEditFieldTemplate;
