#pragma once
// .ods workbooks (OpenDocument spreadsheets): the tables' names, and one table's rows as
// the file shows them: each cell's displayed text (its paragraphs joined by line feeds),
// its value type for the kind, repeated rows and cells as often as they stand (trailing
// empty ones left off), covered cells of a merged range empty.
#include <string>

#include "platform/text.h"
#include "readers/sheet_rows.h"
#include "readers/zip_archive.h"

// True when the archive is an OpenDocument spreadsheet (or any OpenDocument with content).
bool IsOdsPackage(const ZipArchive& archive);

// The tables in the document's order; false (error says why) when it cannot be read.
bool ListOdsSheets(const ZipArchive& archive, TextList& names, std::string& error);

// Reads the table of that name, the first one when sheet is empty, into rows.
bool ReadOdsSheet(const ZipArchive& archive, const Text& sheet, SheetRowBuilder& rows, std::string& error);
