#pragma once
// Reads one table of a local Access database for publishing: one row per record, its
// values joined by kAccessValueSeparator.
#include <cstddef>

#include "platform/record_source.h"
#include "platform/text.h"
#include "readers/row_list.h"

class CDBException;

constexpr char16_t kAccessValueSeparator = u';';

// The connection string that opens the database file at path.
Text AccessConnectionString(const Text& path);
// The query for every record of table; the name is bracketed, so any name stays a name.
Text AccessTableQuery(const Text& table);

// What a database error box says: the driver's message, or one naming the file (and the
// table, once connected) when the driver gives none that can be read.
Text AccessErrorMessage(const CDBException& error, const Text& path, const Text& table, bool connected);

// Appends every record of table to rows. A database error is shown in an exclamation
// box (the driver's message, or one naming the file when the driver gives none that
// can be read) and gives false; rows read before it stay.
bool ReadAccessRows(const Text& path, const Text& table, RowList& rows);
bool ReadAccessRows(RecordSource& source, const Text& path, const Text& table, RowList& rows);

// How many rows ReadAccessRows would append, fetched no further than atMost. Shows no
// box: a database error ends the count where it happens, as it ends the reading.
std::size_t CountAccessRows(const Text& path, const Text& table, std::size_t atMost);
std::size_t CountAccessRows(RecordSource& source, const Text& path, const Text& table, std::size_t atMost);
