#pragma once
// Reads a local CSV file for publishing: its non-empty lines, trimmed, one row each; or,
// with quoted fields, its records, which may span lines.
#include <cstddef>

#include "platform/file_reader.h"
#include "platform/text.h"
#include "readers/row_list.h"
#include "readers/separator.h"

// How a file's text becomes rows, from the table's settings.
struct CsvRules {
    Separator separator = u',';  // where quoting starts a field; the rows are cut later
    bool headerRow = false;     // m_bHeaderRow: the first row holds the titles, not data
    bool quotedFields = false;  // m_bQuotedFields: a line feed inside quotes is no row's end
};

// Appends the file's rows to rows; with a header row the first goes to titles instead,
// when given. A file with the FF FE mark is UTF-16LE, any other is 8-bit text up to its
// first zero byte. False when the file cannot be read whole (nothing appended) or memory
// runs out (the rows so far stay).
bool ReadCsvRows(const Text& path, RowList& rows, const CsvRules& rules = {}, Text* titles = nullptr);
bool ReadCsvRows(FileReader& files, const Text& path, RowList& rows, const CsvRules& rules = {},
                 Text* titles = nullptr);

// How many rows ReadCsvRows would append, counted no further than atMost; reads only
// as much of the file as that takes. An unreadable file has none.
std::size_t CountCsvRows(const Text& path, std::size_t atMost, const CsvRules& rules = {});
std::size_t CountCsvRows(FileReader& files, const Text& path, std::size_t atMost, const CsvRules& rules = {});
