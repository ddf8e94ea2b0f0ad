#pragma once
// What reading a table's local data needs of its settings, as the table object or the
// open sheet holds them: the readers never see either.
#include "core/table_settings.h"
#include "platform/text.h"

struct SourceSettings {
    int dataSource = 0;         // m_nDataSource
    Text fileName;              // m_strFileName
    Text separator;             // m_strSeparator
    Text dbTable;               // m_strDbTable
    bool headerRow = false;     // m_bHeaderRow
    bool quotedFields = false;  // m_bQuotedFields
    Text decimalMark = u".";    // m_strLangDecimal: how the page reads numbers
    bool cellsAsText = false;   // m_bCellsAsText: a CSV file's cells are text, not markup
};

// The members above of a table's settings.
SourceSettings SourceSettingsOf(const TableSettings& settings);
