#pragma once
// Local rows as the table body, or as the rows of a JSON array for the table script:
// each row cut into cells at one separator character (outside quotes, for quoted
// fields), a cell holding a link written as one when asked.
#include <cstddef>
#include <string_view>

#include "platform/text.h"
#include "readers/row_list.h"
#include "readers/separator.h"

enum class RowForm {
    kBodyRows,  // <tr> elements, the cells' text as it is
    kData,      // ["cell", ...] arrays joined by commas, each cell a JSON string
};

struct CellStyle {
    Separator separator;
    bool detectUrls;
    std::u16string_view target;  // of the links, ready to stand between the quotes of an attribute
    RowForm form = RowForm::kBodyRows;
    std::size_t columns = 0;  // every row is written with this many cells
    bool quoted = false;      // rows are CSV records of quoted fields
    bool text = false;        // cells are text, not markup (a spreadsheet's): escaped as fetched cells are
};

// Appends every row and leaves rows empty. Room for trailing more characters is
// reserved with the rows', so that a large page never grows by copying at its end.
void AppendRows(Text& out, RowList& rows, const CellStyle& style, std::size_t trailing);
