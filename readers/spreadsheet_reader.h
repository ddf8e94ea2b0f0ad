#pragma once
// Spreadsheet files (.xlsx and .ods, told apart by what their package holds) as a local
// data source: the names of their sheets, and one sheet's rows with the cells as the
// spreadsheet shows them. A file that cannot be read gives one line naming it and why,
// and no rows.
#include <cstddef>

#include "platform/text.h"
#include "readers/row_list.h"
#include "readers/sheet_rows.h"
#include "readers/zip_archive.h"

struct SpreadsheetSheets {
    TextList names;  // in the workbook's order
    Text error;      // empty when read
};
SpreadsheetSheets ListSpreadsheetSheets(const Text& path);

// Hands the rows of the sheet (empty: the first) to sink; false, with error set, when
// the file cannot be read. The sink may have had rows by then.
bool ReadSpreadsheet(const Text& path, const Text& sheet, SheetRowSink& sink, Text& error);
// As ReadSpreadsheet, over bytes from elsewhere; the reason stands after a file's name.
bool ReadSpreadsheet(std::unique_ptr<ZipFile> file, const Text& sheet, SheetRowSink& sink, std::string& reason);
// The sheets' names, or false with the reason.
bool ListSpreadsheetSheets(std::unique_ptr<ZipFile> file, TextList& names, std::string& reason);

// For publishing: appends each row of the sheet to rows, its cells' texts joined by
// kSheetCellSeparator; with a header row the first goes to titles instead, when given.
// On failure nothing is appended and error, when given, says why.
bool ReadSpreadsheetRows(const Text& path, const Text& sheet, RowList& rows, bool headerRow,
                         TextList* titles = nullptr, Text* error = nullptr);

// How many rows ReadSpreadsheetRows would append, counted no further than atMost and
// reading no further than that takes; an unreadable file has none.
std::size_t CountSpreadsheetRows(const Text& path, const Text& sheet, bool headerRow, std::size_t atMost);
