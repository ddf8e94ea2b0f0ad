#include "host/data_columns.h"

#include <algorithm>
#include <string>

#include "host/host_error.h"
#include "readers/columns_from_data.h"

namespace {

StoredValue& ValueOf(StoredTable& table, std::string_view name) { return table[FindStoredSetting(name)]; }

}  // namespace

bool TakeColumnsFromDataOption(CommandArgs& args) { return std::erase(args, std::string(kColumnsFromDataOption)) > 0; }

void ReadColumnsFromTableData(StoredTable& table) {
    const DataColumns read = ReadColumnsFromData({ValueOf(table, "m_nDataSource").number,
                                                  ValueOf(table, "m_strFileName").text,
                                                  ValueOf(table, "m_strSeparator").text,
                                                  ValueOf(table, "m_strDbTable").text,
                                                  ValueOf(table, "m_bHeaderRow").number != 0,
                                                  ValueOf(table, "m_bQuotedFields").number != 0,
                                                  ValueOf(table, "m_strLangDecimal").text});
    if (!read.error.empty()) throw HostError(ToUtf8(read.error));
    ValueOf(table, "m_arrColumns").list = read.columns;
}
