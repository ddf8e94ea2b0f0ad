#include "output/publishes_rows_as_data.h"

#include "core/data_sources.h"
#include "core/extension.h"
#include "core/stored_values.h"
#include "readers/read_rows.h"

namespace {

// rowCount() is asked only when the size decides.
template <class RowCount>
bool Decide(const CCorvaneExtension& table, RowCount rowCount) {
    if (DataSourceOf(table.m_nDataSource).data != PageData::kMarkup) return false;
    switch (table.m_nLargeTables) {
        case kLargeTablesAlwaysRows: return false;
        case kLargeTablesAlwaysData: return true;
        // Automatic, and a value that a later version may store.
        default: return rowCount() > kRowsAsDataAbove;
    }
}

}  // namespace

bool PublishesRowsAsData(const CCorvaneExtension& table, std::size_t rowCount) {
    return Decide(table, [rowCount] { return rowCount; });
}

bool PublishesRowsAsData(const CCorvaneExtension& table) {
    return Decide(table, [&table] {
        return CountRows(DataSourceOf(table.m_nDataSource).reader, SourceSettingsOf(table), kRowsAsDataAbove + 1);
    });
}
