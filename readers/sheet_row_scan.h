#pragma once
// One <row> of a worksheet's <sheetData>, read straight from its bytes instead of through
// the general XML reader: the bulk of a sheet is rows of plain cells (<c r s t> holding a
// <v> and perhaps an <f>), which this reads several times faster. Whatever is not of that
// plain form (inline strings, references in values, prefixes, namespace declarations,
// comments) it leaves to the general reader, which reads it exactly as before.
#include <cstddef>
#include <string_view>
#include <vector>

struct ScannedCell {
    std::string_view reference, style, type, value;  // empty when not there
};

struct ScannedRow {
    std::string_view number;  // its r, empty when it has none
    std::vector<ScannedCell> cells;
};

enum class RowScan {
    kRow,       // a plain row, of that length
    kNotPlain,  // what the bytes begin with is for the general reader
    kCut,       // the bytes end inside the row's start tag or before its end
};

// The row that bytes begin with; its views point into bytes.
RowScan ScanPlainRow(std::string_view bytes, ScannedRow& row, std::size_t& length);
