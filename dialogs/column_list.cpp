/*
 * Shows column definitions as rows of text cells and turns rows and dialog values back into
 * definitions. The cells themselves hold the data: ReadColumnList rebuilds each definition from
 * what its row displays, so a cell must contain the field as stored and not a prettier wording.
 * The lower half works on any report-style list by row number; it takes the selection from the
 * widget each time and keeps no state of its own.
 */
#include "dialogs/column_list.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <algorithm>

namespace {

struct ListColumn {
    ColumnField field;
    const char* header;
};

// The order here is the order of the cells in a row, and the filter has to stay last: DefinitionOf
// writes the first six in a loop and takes the filter from index kAlwaysWritten.
constexpr ListColumn kListColumns[kColumnCellCount] = {
    {ColumnField::kTitle, "Title"},          {ColumnField::kType, "Type"},       {ColumnField::kOrderable, "Orderable"},
    {ColumnField::kSearchable, "Searchable"}, {ColumnField::kVisible, "Visible"}, {ColumnField::kPriority, "Priority"},
    {ColumnField::kFilter, "Filter"},
};
// The cells every definition writes; the filter's follows only when it says something.
constexpr int kAlwaysWritten = 6;
// In pixels; keeps a column with hardly any content from shrinking out of sight.
constexpr int kMinColumnWidth = 10;

// Ties a switch to the dialog value that holds its tick, so ValuesOf and EditedDefinition loop
// over one table and cannot pair them differently.
struct SwitchBox {
    ColumnSwitch which;
    int EditFieldValues::*checked;
};

constexpr SwitchBox kSwitchBoxes[] = {
    {ColumnSwitch::kOrderable, &EditFieldValues::m_bOrderable},
    {ColumnSwitch::kSearchable, &EditFieldValues::m_bSearchable},
    {ColumnSwitch::kVisible, &EditFieldValues::m_bVisible},
};

// The new item has no parent yet; the tree it is inserted into takes ownership.
QTreeWidgetItem* MakeItem(const ColumnCells& cells) {
    auto* item = new QTreeWidgetItem;
    for (int i = 0; i < kColumnCellCount; ++i)
        item->setText(i, QString::fromStdU16String(cells[i]));
    return item;
}

}  // namespace

ColumnType TypeAtIndex(int index) { return ValueAtIndex(kColumnTypes, index); }

int IndexOfType(ColumnType type) { return IndexOfValue(kColumnTypes, type); }

ColumnCells CellsOf(const ColumnDefinition& column) {
    ColumnCells cells;
    for (int i = 0; i < kColumnCellCount; ++i) cells[i] = column.Field(kListColumns[i].field);
    return cells;
}

ColumnDefinition DefinitionOf(const ColumnCells& cells) {
    ColumnDefinition column;
    for (int i = 0; i < kAlwaysWritten; ++i) column.SetField(kListColumns[i].field, cells[i]);
    const Text& filter = cells[kAlwaysWritten];
    // An empty filter cell and the text kind's name both leave six fields; another filter name is
    // written as the seventh.
    if (!filter.empty() && filter != NameOf(kColumnFilterKinds, ColumnFilterKind::kText))
        column.SetField(ColumnField::kFilter, filter);
    return column;
}

EditFieldValues ValuesOf(const ColumnDefinition& column) {
    EditFieldValues values;
    values.m_strTitle = column.Title();
    values.m_nType = IndexOfType(column.Type());
    for (const SwitchBox& box : kSwitchBoxes) values.*box.checked = column.IsWrittenOn(box.which) ? 1 : 0;
    values.m_strPriority = column.PriorityText();
    values.m_nFilter = IndexOfValue(kColumnFilterKinds, column.FilterKind());
    return values;
}

ColumnDefinition EditedDefinition(const EditFieldValues& values) {
    ColumnDefinition column(values.m_strTitle, TypeAtIndex(values.m_nType));
    // Only the value 1 counts as ticked; everything else is written as off.
    for (const SwitchBox& box : kSwitchBoxes) column.SetSwitch(box.which, values.*box.checked == 1);
    column.SetPriority(values.m_strPriority);
    column.SetFilterKind(ValueAtIndex(kColumnFilterKinds, values.m_nFilter));
    return column;
}

void SetUpReportList(QTreeWidget* list, const QStringList& headers) {
    list->setColumnCount(int(headers.size()));
    list->setHeaderLabels(headers);
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    // Sorting stays off, and the headers do not react to clicks, because the row order is the
    // order that gets stored.
    list->setSortingEnabled(false);
    list->header()->setSectionsClickable(false);
    list->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Removes the rows but keeps the headers set above, so the function can be used on a list
    // already filled.
    list->clear();
}

void SetUpColumnList(QTreeWidget* list, const TextList& columns) {
    QStringList headers;
    for (const ListColumn& column : kListColumns) headers << QString::fromLatin1(column.header);
    SetUpReportList(list, headers);
    // A stretched last section would take up the remaining space and override the width
    // AutoSizeColumns gives it.
    list->header()->setStretchLastSection(false);
    for (const Text& column : columns) list->addTopLevelItem(MakeItem(CellsOf(ColumnDefinition::Parse(column))));
    AutoSizeColumns(list);
}

TextList ReadColumnList(QTreeWidget* list) {
    TextList columns;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        columns.push_back(DefinitionOf(RowCells(list, row)).Format());
    return columns;
}

void AutoSizeColumns(QTreeWidget* list) {
    // Holds back repainting until every width is set.
    list->setUpdatesEnabled(false);
    for (int col = 0; col < list->header()->count(); ++col) {
        // QTreeView hides the widest-cell measure; the base class offers it.
        const int cellWidth = static_cast<QAbstractItemView*>(list)->sizeHintForColumn(col);
        const int headerWidth = list->header()->sectionSizeHint(col);
        // The widest of the three wins: cells of 42 under a header of 55 give 55, while 4 and 6
        // give the minimum of 10.
        list->setColumnWidth(col, std::max({cellWidth, headerWidth, kMinColumnWidth}));
    }
    list->setUpdatesEnabled(true);
}

// Relies on single selection; with several rows selected the topmost would be returned.
int SelectedRow(QTreeWidget* list) {
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        if (list->topLevelItem(row)->isSelected()) return row;
    return -1;
}

ColumnCells RowCells(QTreeWidget* list, int row) {
    ColumnCells cells;
    const QTreeWidgetItem* item = list->topLevelItem(row);
    // A row that does not exist gives seven empty cells instead of a null access.
    for (int i = 0; item && i < kColumnCellCount; ++i) cells[i] = item->text(i).toStdU16String();
    return cells;
}

void SetRowCells(QTreeWidget* list, int row, const ColumnCells& cells) {
    QTreeWidgetItem* item = list->topLevelItem(row);
    for (int i = 0; item && i < kColumnCellCount; ++i)
        item->setText(i, QString::fromStdU16String(cells[i]));
}

void InsertRow(QTreeWidget* list, int row, const ColumnCells& cells) {
    list->insertTopLevelItem(row, MakeItem(cells));
}

void DeleteSelectedRow(QTreeWidget* list) {
    const int row = SelectedRow(list);
    if (row < 0) return;
    // takeTopLevelItem hands the item over to the caller, so it has to be deleted here. Clearing
    // the selection afterwards keeps a second Delete from removing a neighbour the user did not
    // pick.
    delete list->takeTopLevelItem(row);
    list->clearSelection();
}

// The row itself moves, with whatever it holds beside its cells.
void MoveSelectedRowUp(QTreeWidget* list) {
    const int row = SelectedRow(list);
    // Covers both no selection (-1) and the top row (0), which has nowhere to go.
    if (row <= 0) return;
    QTreeWidgetItem* item = list->takeTopLevelItem(row);
    // With A, B, C and C selected at 2, taking it leaves A, B and inserting at 1 gives A, C, B.
    // Making it current again selects it, so repeated moves carry on with the same row.
    list->insertTopLevelItem(row - 1, item);
    list->setCurrentItem(item);
}

void MoveSelectedRowDown(QTreeWidget* list) {
    const int row = SelectedRow(list);
    if (row < 0 || row >= list->topLevelItemCount() - 1) return;
    QTreeWidgetItem* item = list->takeTopLevelItem(row);
    // The index counts in the list without the taken row: A at 0 of A, B, C goes in at 1 of B, C,
    // giving B, A, C.
    list->insertTopLevelItem(row + 1, item);
    // The moved row is left unselected, so a second Move Down waits for a new selection.
    list->clearSelection();
}
