/*
 * Maps a table object's members onto the settings the readers take.
 */
#include "output/source_settings_of.h"

#include "core/extension.h"

SourceSettings SourceSettingsOf(const CCorvaneExtension& table) {
    // Values are matched by position, so their order must follow SourceSettings.
    return {table.m_nDataSource, table.m_strFileName,      table.m_strSeparator,         table.m_strDbTable,
            table.m_bHeaderRow != 0, table.m_bQuotedFields != 0, table.m_strLangDecimal};
}
