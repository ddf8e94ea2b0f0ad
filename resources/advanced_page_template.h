/*
 * Numbers the page's controls from 1200 upwards and declares the template that uses them.
 */
#pragma once
// The "Advanced" page template and its control ids.
#include "platform/ui/dialog_template.h"

enum AdvancedPageControl : int {
    IDC_HEADER_ROW = 1200,
    IDC_QUOTED_FIELDS,
    IDC_LARGE_TABLES_LABEL,
    IDC_LARGE_TABLES,
    IDC_COLUMN_FILTERS,
    IDC_READ_COLUMNS,
    IDC_READ_COLUMNS_NOTE,
    // 1207, though it is the third check box on the page: numbers follow this list, not the
    // layout.
    IDC_CELLS_AS_TEXT,
    IDC_COLUMN_FILTER_PLACE_LABEL,
    IDC_COLUMN_FILTER_PLACE,
    IDC_FIXED_HEADER,
    IDC_FIXED_HEADER_OFFSET_LABEL,
    IDC_FIXED_HEADER_OFFSET,
    IDC_FIXED_HEADER_OFFSET_NOTE,
};

extern const DialogTemplate kAdvancedPageTemplate;
