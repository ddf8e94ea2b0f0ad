#pragma once
// .xlsx workbooks (SpreadsheetML, transitional and strict): the sheets' names from the
// workbook, and one sheet's rows as the spreadsheet shows them: shared and inline strings
// (rich-text runs joined, phonetic ones left out), numbers through their number formats
// in the workbook's date system, booleans as TRUE and FALSE, errors as their text,
// formulas by their cached value (none: an empty cell), merged ranges by their first cell.
#include <string>

#include "platform/text.h"
#include "readers/sheet_rows.h"
#include "readers/zip_archive.h"

// True when the archive is a SpreadsheetML package.
bool IsXlsxPackage(const ZipArchive& archive);

// The sheets in the workbook's order; false (error says why, after the file's name) when
// the workbook cannot be read.
bool ListXlsxSheets(const ZipArchive& archive, TextList& names, std::string& error);

// Reads the sheet of that name, the first one when sheet is empty, into rows.
bool ReadXlsxSheet(const ZipArchive& archive, const Text& sheet, SheetRowBuilder& rows, std::string& error);
