/*
 * Reads a workbook's sheet names, finds a stored name among them and words the message for one
 * that is missing.
 */
#include "dialogs/sheet_list.h"

#include <algorithm>

#include "platform/message_box.h"
#include "readers/spreadsheet_reader.h"

TextList ListSheetNames(const Text& fileName) {
    SpreadsheetSheets sheets = ListSpreadsheetSheets(fileName);
    if (!sheets.error.empty()) ShowMessageBox(sheets.error, MB_ICONEXCLAMATION);
    // The explicit move matters: returning a member of a local would otherwise copy the list.
    return std::move(sheets.names);
}

int FindSheet(const TextList& names, const Text& sheet) {
    const auto found = std::find(names.begin(), names.end(), sheet);
    // An empty name gives -1 without regard to the list.
    return sheet.empty() || found == names.end() ? -1 : int(found - names.begin());
}

Text MissingSheetText(const Text& fileName, const Text& sheet) {
    return u"The spreadsheet file \"" + fileName + u"\" has no sheet \"" + sheet +
           u"\"; the table shows no rows until you pick one of its sheets.";
}
