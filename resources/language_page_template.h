/*
 * Gives the Language page's edits their ids and declares its template; labels and group boxes have
 * no ids here.
 */
#pragma once
// The "Language" page template and its control ids.
#include "platform/ui/dialog_template.h"

enum LanguagePageControl : int {
    IDC_LANG_EMPTY_TABLE = 1100,
    IDC_LANG_INFO,
    IDC_LANG_INFO_EMPTY,
    IDC_LANG_INFO_FILTERED,
    IDC_LANG_LENGTH_MENU,
    IDC_LANG_LOADING_RECORDS,
    IDC_LANG_SEARCH,
    IDC_LANG_ZERO_RECORDS,
    IDC_LANG_PROCESSING,
    IDC_LANG_SORT_ASCENDING,
    IDC_LANG_SORT_DESCENDING,
    IDC_LANG_THOUSANDS,
    IDC_LANG_DECIMAL,
    IDC_LANG_FIRST,
    IDC_LANG_LAST,
    IDC_LANG_PREVIOUS,
    IDC_LANG_NEXT,
    IDC_BUTTON_COLVIS,
    IDC_BUTTON_CSV,
    IDC_BUTTON_COPY,
    IDC_BUTTON_EXCEL,
    IDC_BUTTON_PRINT,
    IDC_BUTTON_PDF,
    // Stands last, as 1123, though its edit sits in the Text group; inserting it higher up would
    // renumber the ids after it.
    IDC_LANG_COLUMN_FILTER,
};

extern const DialogTemplate kLanguagePageTemplate;
