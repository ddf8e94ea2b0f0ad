#include "output/read_rows.h"

#include "core/extension.h"
#include "output/access_reader.h"
#include "output/csv_reader.h"

namespace {

using Table = CCorvaneExtension;

struct ReaderCall {
    RowReader reader;
    void (*read)(const Table& table, RowList& rows);
    std::size_t (*count)(const Table& table, std::size_t atMost);
};

// A reader's errors are its own to show or swallow: publishing goes on with the rows read.
constexpr ReaderCall kReaderCalls[] = {
    {RowReader::kCsvFile, [](const Table& table, RowList& rows) { ReadCsvRows(table.m_strFileName, rows); },
     [](const Table& table, std::size_t atMost) { return CountCsvRows(table.m_strFileName, atMost); }},
    {RowReader::kAccessTable,
     [](const Table& table, RowList& rows) { ReadAccessRows(table.m_strFileName, table.m_strDbTable, rows); },
     [](const Table& table, std::size_t atMost) {
         return CountAccessRows(table.m_strFileName, table.m_strDbTable, atMost);
     }},
};

}  // namespace

void ReadRows(RowReader reader, const CCorvaneExtension& table, RowList& rows) {
    for (const ReaderCall& call : kReaderCalls)
        if (call.reader == reader) call.read(table, rows);
}

std::size_t CountRows(RowReader reader, const CCorvaneExtension& table, std::size_t atMost) {
    for (const ReaderCall& call : kReaderCalls)
        if (call.reader == reader) return call.count(table, atMost);
    return 0;
}
