#include "output/publishes_rows_as_data.h"

#include "core/data_sources.h"
#include "core/extension.h"
#include "output/read_rows.h"

bool PublishesRowsAsData(const CCorvaneExtension& table, std::size_t rowCount) {
    return DataSourceOf(table.m_nDataSource).data == PageData::kMarkup && rowCount > kRowsAsDataAbove;
}

bool PublishesRowsAsData(const CCorvaneExtension& table) {
    const DataSourceTraits& source = DataSourceOf(table.m_nDataSource);
    if (source.data != PageData::kMarkup) return false;
    return PublishesRowsAsData(table, CountRows(source.reader, table, kRowsAsDataAbove + 1));
}
