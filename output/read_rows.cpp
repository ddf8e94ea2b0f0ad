/*
 * Picks the code that reads or counts a local table's rows and settles how those rows are cut into
 * cells. ReadRows and CountRows look up their reader in one list, so both work on the same file.
 * The CSV entries take separator and quoting from RowCutOf, so that reading and cutting agree.
 */
#include "output/read_rows.h"

#include "core/extension.h"
#include "output/access_reader.h"
#include "output/csv_fields.h"
#include "output/csv_reader.h"
#include "output/row_separator.h"

namespace {

using Table = CCorvaneExtension;

// Only the CSV entries call this, so the source is fixed as kCsvLocal.
CsvRules CsvRulesOf(const Table& table) {
    const RowCut cut = RowCutOf(DataSourceOf(kCsvLocal), table);
    return {cut.separator, table.m_bHeaderRow != 0, cut.quoted};
}

struct ReaderCall {
    RowReader reader;
    void (*read)(const Table& table, RowList& rows);
    std::size_t (*count)(const Table& table, std::size_t atMost);
};

// A reader's errors are its own to show or swallow: publishing goes on with the rows read.
constexpr ReaderCall kReaderCalls[] = {
    {RowReader::kCsvFile,
     [](const Table& table, RowList& rows) { ReadCsvRows(table.m_strFileName, rows, CsvRulesOf(table)); },
     [](const Table& table, std::size_t atMost) {
         return CountCsvRows(table.m_strFileName, atMost, CsvRulesOf(table));
     }},
    {RowReader::kAccessTable,
     [](const Table& table, RowList& rows) { ReadAccessRows(table.m_strFileName, table.m_strDbTable, rows); },
     [](const Table& table, std::size_t atMost) {
         return CountAccessRows(table.m_strFileName, table.m_strDbTable, atMost);
     }},
};

}  // namespace

// The loop does not stop at a match: a second entry for one reader would append the rows twice.
void ReadRows(RowReader reader, const CCorvaneExtension& table, RowList& rows) {
    for (const ReaderCall& call : kReaderCalls)
        if (call.reader == reader) call.read(table, rows);
}

std::size_t CountRows(RowReader reader, const CCorvaneExtension& table, std::size_t atMost) {
    for (const ReaderCall& call : kReaderCalls)
        if (call.reader == reader) return call.count(table, atMost);
    return 0;
}

RowCut RowCutOf(const DataSourceTraits& source, const CCorvaneExtension& table) {
    // Resolved first, since whether quotes group fields depends on the separator.
    const char16_t separator = RowSeparator(source.separator, table.m_strSeparator);
    // Only a CSV file's fields are quoted; an Access record's values are joined as they are.
    const bool quoted = source.reader == RowReader::kCsvFile && QuotesGroupFields(table.m_bQuotedFields, separator);
    return {separator, quoted};
}
