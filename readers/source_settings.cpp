/*
 * Copies the reading-related part of a table's settings, in SourceSettings' member order, turning
 * integer flags into bools.
 */
#include "readers/source_settings.h"

SourceSettings SourceSettingsOf(const TableSettings& settings) {
    return {settings.m_nDataSource,     settings.m_strFileName,         settings.m_strSeparator,
            settings.m_strDbTable,      settings.m_bHeaderRow != 0,     settings.m_bQuotedFields != 0,
            settings.m_strLangDecimal,  settings.m_bCellsAsText != 0};
}
