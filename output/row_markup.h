#pragma once
// Local rows as the table body: each row cut into cells at one separator character,
// a cell holding a link written as one when asked.
#include <cstddef>
#include <string_view>

#include "output/row_list.h"
#include "platform/text.h"

struct CellStyle {
    char16_t separator;
    bool detectUrls;
    std::u16string_view target;  // of the links
};

// Appends every row and leaves rows empty. Room for trailing more characters is
// reserved with the rows', so that a large page never grows by copying at its end.
void AppendRows(Text& out, RowList& rows, const CellStyle& style, std::size_t trailing);
