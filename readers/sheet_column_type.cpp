/*
 * Gathers kind flags and shown texts cell by cell; the flags can overrule the type guessed from
 * the texts.
 */
#include "readers/sheet_column_type.h"

void SheetColumnType::Add(const SheetCell& cell) {
    switch (cell.kind) {
        case CellKind::kEmpty: return;
        case CellKind::kNumber:
        case CellKind::kFormattedNumber: m_number = true; break;
        case CellKind::kDate: m_date = true; break;
        case CellKind::kText:
        case CellKind::kBoolean:
        case CellKind::kError: m_text = true; return;
    }
    // Text, boolean and error cells return before this, as m_text alone settles the type.
    m_shown.Add(cell.text);
}

ColumnType SheetColumnType::Type() const {
    if (m_text || (m_number && m_date)) return ColumnType::kString;
    return m_shown.Type();
}
