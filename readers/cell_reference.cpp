/*
 * Turns sheet references into 0-based positions, rejecting whatever lies outside the sheet; a
 * range is parsed as two references. The output argument is written only on success.
 */
#include "readers/cell_reference.h"

#include <algorithm>

bool ParseCellReference(std::string_view text, CellReference& reference) {
    std::size_t at = 0, column = 0, row = 0;
    for (; at < text.size() && at < 4; ++at) {
        char c = text[at];
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        if (c < 'A' || c > 'Z') break;
        // Letters count from A = 1, so "AB" is 1 * 26 + 2 = 28, stored as column 27.
        column = column * 26 + std::size_t(c - 'A' + 1);
    }
    if (at == 0 || column > kMaxSheetColumns || at == text.size()) return false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c < '0' || c > '9') return false;
        row = row * 10 + std::size_t(c - '0');
        // Checked after each digit, so a long run of digits cannot overflow row.
        if (row > kMaxSheetRows) return false;
    }
    if (row == 0) return false;
    reference = {row - 1, column - 1};
    return true;
}

bool ParseCellRange(std::string_view text, CellRange& range) {
    const std::size_t colon = text.find(':');
    CellReference first, last;
    if (!ParseCellReference(text.substr(0, colon), first)) return false;
    last = first;
    if (colon != text.npos && !ParseCellReference(text.substr(colon + 1), last)) return false;
    // Sorting rows and columns separately makes "C1:A3" the same range as "A1:C3".
    range = {std::min(first.row, last.row), std::min(first.column, last.column), std::max(first.row, last.row),
             std::max(first.column, last.column)};
    return true;
}
