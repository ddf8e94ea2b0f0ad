#pragma once
// The column list of the General page: one row of six cells per column definition,
// and the conversions between those rows, the Edit Field dialog's values and the
// stored "|"-separated definitions.
#include <array>

#include "platform/text.h"

class QTreeWidget;

inline constexpr int kColumnCellCount = 6;
using ColumnCells = std::array<Text, kColumnCellCount>;

// What the Edit Field dialog shows for one column.
struct ColumnField {
    Text m_strTitle;
    int m_nType = 0;
    int m_bOrderable = 1;
    int m_bSearchable = 1;
    int m_bVisible = 1;
    Text m_strPriority;
};

Text TypeIndexToText(int index);
int TypeTextToIndex(const Text& text);

// Missing fields come back as empty cells; no escaping, so a "|" in a title splits it.
ColumnCells ColumnDefToCells(const Text& columnDef);
// Always six fields, an empty priority leaving a trailing "|".
Text CellsToColumnDef(const ColumnCells& cells);
ColumnCells FieldToCells(const ColumnField& field);
ColumnField CellsToField(const ColumnCells& cells);

// Operations on the report-style list; rows are addressed by index, -1 meaning none.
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
