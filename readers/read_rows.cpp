#include "readers/read_rows.h"

#include "platform/message_box.h"
#include "readers/access_reader.h"
#include "readers/csv_fields.h"
#include "readers/csv_reader.h"
#include "readers/row_separator.h"
#include "readers/spreadsheet_reader.h"

namespace {

using Settings = SourceSettings;

struct ReaderCall {
    RowReader reader;
    void (*read)(const Settings& settings, RowList& rows);
    std::size_t (*count)(const Settings& settings, std::size_t atMost);
};

// A reader's errors are its own to show or swallow: publishing goes on with the rows read.
constexpr ReaderCall kReaderCalls[] = {
    {RowReader::kCsvFile,
     [](const Settings& settings, RowList& rows) { ReadCsvRows(settings.fileName, rows, CsvRulesOf(settings)); },
     [](const Settings& settings, std::size_t atMost) {
         return CountCsvRows(settings.fileName, atMost, CsvRulesOf(settings));
     }},
    {RowReader::kAccessTable,
     [](const Settings& settings, RowList& rows) { ReadAccessRows(settings.fileName, settings.dbTable, rows); },
     [](const Settings& settings, std::size_t atMost) {
         return CountAccessRows(settings.fileName, settings.dbTable, atMost);
     }},
    {RowReader::kSpreadsheetFile,
     [](const Settings& settings, RowList& rows) {
         Text error;
         if (!ReadSpreadsheetRows(settings.fileName, settings.dbTable, rows, settings.headerRow, nullptr, &error))
             ShowMessageBox(error, MB_ICONEXCLAMATION);
     },
     [](const Settings& settings, std::size_t atMost) {
         return CountSpreadsheetRows(settings.fileName, settings.dbTable, settings.headerRow, atMost);
     }},
};

}  // namespace

void ReadRows(RowReader reader, const SourceSettings& settings, RowList& rows) {
    for (const ReaderCall& call : kReaderCalls)
        if (call.reader == reader) call.read(settings, rows);
}

std::size_t CountRows(RowReader reader, const SourceSettings& settings, std::size_t atMost) {
    for (const ReaderCall& call : kReaderCalls)
        if (call.reader == reader) return call.count(settings, atMost);
    return 0;
}

CsvRules CsvRulesOf(const SourceSettings& settings) {
    const RowCut cut = RowCutOf(DataSourceOf(kCsvLocal), settings);
    return {cut.separator, settings.headerRow, cut.quoted};
}

RowCut RowCutOf(const DataSourceTraits& source, const SourceSettings& settings) {
    const Separator separator = RowSeparator(source.separator, settings.separator);
    // Only a CSV file's fields are quoted; an Access record's values are joined as they are.
    const bool quoted = source.reader == RowReader::kCsvFile && QuotesGroupFields(settings.quotedFields, separator);
    // A spreadsheet's cells are text; a CSV file's are the designer's markup unless the
    // designer says they are text (a file received from elsewhere).
    const bool text = source.reader == RowReader::kSpreadsheetFile ||
                      (source.reader == RowReader::kCsvFile && settings.cellsAsText);
    return {separator, quoted, text};
}
