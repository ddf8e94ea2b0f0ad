#pragma once
// The column list of the General page: one row of seven cells per column definition, each
// cell one field as stored (the seventh the column's filter), and the Edit Field dialog's
// values of one column.
#include <array>

#include <QStringList>

#include "core/column_definition.h"
#include "platform/text.h"

class QTreeWidget;

inline constexpr int kColumnCellCount = 7;
using ColumnCells = std::array<Text, kColumnCellCount>;

// What the Edit Field dialog shows for one column.
struct EditFieldValues {
    Text m_strTitle;
    int m_nType = 0;  // the position in the dialog's list, which is kColumnTypes' order
    int m_bOrderable = 1;
    int m_bSearchable = 1;
    int m_bVisible = 1;
    Text m_strPriority;
    int m_nFilter = 0;  // the position in the dialog's list, which is kColumnFilterKinds' order
};

// A dialog list that shows an enumerated field's table in its order: the value at a position,
// and the position of a value; outside the table, its first.
template <class Value, std::size_t N>
Value ValueAtIndex(const FieldName<Value> (&names)[N], int index) {
    return index >= 0 && index < static_cast<int>(N) ? names[index].value : names[0].value;
}

template <class Value, std::size_t N>
int IndexOfValue(const FieldName<Value> (&names)[N], Value value) {
    for (int i = 0; i < static_cast<int>(N); ++i)
        if (names[i].value == value) return i;
    return 0;
}

// The type at a position of the dialog's list; kAuto at any other.
ColumnType TypeAtIndex(int index);
int IndexOfType(ColumnType type);

// Missing fields come back as empty cells; fields beyond the seventh are not shown.
ColumnCells CellsOf(const ColumnDefinition& column);
// Always six fields, an empty priority leaving a trailing "|"; the filter after them only
// when it is not a search field ("" or "text"), so that such a column is stored as before.
ColumnDefinition DefinitionOf(const ColumnCells& cells);
// Only an exact "true" checks a box, and a type or filter the list does not hold shows as
// its first entry ("auto", "text").
EditFieldValues ValuesOf(const ColumnDefinition& column);
// Every field the dialog edits, as it writes them: a box checked (1) as "true", else "false".
ColumnDefinition EditedDefinition(const EditFieldValues& values);

// Operations on the report-style list; rows are addressed by index, -1 meaning none.
// SetUpReportList, AutoSizeColumns, SelectedRow, DeleteSelectedRow and the two moves serve any
// such list (the Rows page's rule list too).
// Empties the list and makes it one of single whole-row selection under fixed headers.
void SetUpReportList(QTreeWidget* list, const QStringList& headers);
void SetUpColumnList(QTreeWidget* list, const TextList& columns);
TextList ReadColumnList(QTreeWidget* list);
void AutoSizeColumns(QTreeWidget* list);
int SelectedRow(QTreeWidget* list);
ColumnCells RowCells(QTreeWidget* list, int row);
void SetRowCells(QTreeWidget* list, int row, const ColumnCells& cells);
void InsertRow(QTreeWidget* list, int row, const ColumnCells& cells);
void DeleteSelectedRow(QTreeWidget* list);
void MoveSelectedRowUp(QTreeWidget* list);
void MoveSelectedRowDown(QTreeWidget* list);
