#pragma once
// Cell references of a sheet as its XML writes them: "B7", "XFD1048576"; ranges "A1:C3".
#include <cstddef>
#include <string_view>

#include "readers/sheet_rows.h"

struct CellReference {
    std::size_t row, column;  // 0-based
};

// False unless text is one to three letters and a row number that lie within the sheet.
bool ParseCellReference(std::string_view text, CellReference& reference);
// "A1:C3", or one cell; the corners in either order.
bool ParseCellRange(std::string_view text, CellRange& range);
