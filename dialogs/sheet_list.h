#pragma once
// The sheets of a spreadsheet file as the General page lists them in place of an Access
// database's tables.
#include "platform/text.h"

// In the workbook's order. A file that cannot be read shows the reader's line in a box,
// as the Access listing shows a database's error, and lists none.
TextList ListSheetNames(const Text& fileName);
// The sheet of exactly that name (the one publishing reads); -1 for none.
int FindSheet(const TextList& names, const Text& sheet);
// The box's text when the table names a sheet that the file does not hold.
Text MissingSheetText(const Text& fileName, const Text& sheet);
