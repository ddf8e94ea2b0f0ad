#pragma once
// --columns-from-data of new and set: the column list replaced by the columns read from
// the table's own local data, as the property sheet's Advanced page reads them.
#include <string_view>

#include "core/table_settings.h"

inline constexpr std::string_view kColumnsFromDataOption = "--columns-from-data";

// From the data source, file, separator, table and header row the table holds now;
// HostError with the reader's sentence when nothing can be read, the settings unchanged.
void ReadColumnsFromTableData(TableSettings& settings);
