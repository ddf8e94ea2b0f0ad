#pragma once
// The rows a local data source yields at publish time.
#include <cstddef>

#include "core/data_sources.h"
#include "platform/text.h"
#include "readers/csv_reader.h"
#include "readers/row_list.h"
#include "readers/separator.h"
#include "readers/source_settings.h"

// Appends what the reader reads from the table's file; no reader, no rows.
void ReadRows(RowReader reader, const SourceSettings& settings, RowList& rows);

// How many rows ReadRows would append, counted no further than atMost and without
// reading more than that takes; errors are left for ReadRows to show.
std::size_t CountRows(RowReader reader, const SourceSettings& settings, std::size_t atMost);

// How the rows that ReadRows appends are cut into cells.
struct RowCut {
    Separator separator;
    bool quoted;  // quotes group a field, as a CSV file's quoted fields do
    bool text;    // the cells are text, not markup: a spreadsheet's, or a CSV file's when asked
};
RowCut RowCutOf(const DataSourceTraits& source, const SourceSettings& settings);

// How a local CSV file's text becomes rows under the table's settings, for publishing and
// for reading its columns alike.
CsvRules CsvRulesOf(const SourceSettings& settings);
