#include "host/data_columns.h"

#include <algorithm>
#include <string>

#include "host/host_error.h"
#include "readers/columns_from_data.h"

bool TakeColumnsFromDataOption(CommandArgs& args) { return std::erase(args, std::string(kColumnsFromDataOption)) > 0; }

void ReadColumnsFromTableData(TableSettings& settings) {
    const DataColumns read = ReadColumnsFromData(SourceSettingsOf(settings));
    if (!read.error.empty()) throw HostError(ToUtf8(read.error));
    settings.m_arrColumns = read.columns;
}
