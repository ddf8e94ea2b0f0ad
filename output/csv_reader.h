#pragma once
// Reads a local CSV file for publishing: its non-empty lines, trimmed, one row each.
#include <cstddef>

#include "output/row_list.h"
#include "platform/file_reader.h"
#include "platform/text.h"

// Appends the file's non-empty lines to rows. A file with the FF FE mark is UTF-16LE,
// any other is 8-bit text up to its first zero byte. False when the file cannot be
// read whole (nothing appended) or memory runs out (the rows so far stay).
bool ReadCsvRows(const Text& path, RowList& rows);
bool ReadCsvRows(FileReader& files, const Text& path, RowList& rows);

// How many rows ReadCsvRows would append, counted no further than atMost; reads only
// as much of the file as that takes. An unreadable file has none.
std::size_t CountCsvRows(const Text& path, std::size_t atMost);
std::size_t CountCsvRows(FileReader& files, const Text& path, std::size_t atMost);
