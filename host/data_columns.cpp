/*
 * Checks the reader's error text before it assigns the column list, so a failed read changes
 * nothing.
 */
#include "host/data_columns.h"

#include <string>

#include "host/host_error.h"
#include "readers/columns_from_data.h"

void ReadColumnsFromTableData(TableSettings& settings) {
    const DataColumns read = ReadColumnsFromData(SourceSettingsOf(settings));
    if (!read.error.empty()) throw HostError(ToUtf8(read.error));
    settings.m_arrColumns = read.columns;
}
