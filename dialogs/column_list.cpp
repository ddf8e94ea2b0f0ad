#include "dialogs/column_list.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <algorithm>

#include "core/text_fields.h"

namespace {

// Index order is the Edit Field dialog's list order and is stored in every definition.
constexpr const char16_t* kTypeTexts[] = {u"auto", u"date", u"num", u"num-fmt", u"string"};
constexpr const char* kHeaderTexts[kColumnCellCount] = {"Title",      "Type",    "Orderable",
                                                       "Searchable", "Visible", "Priority"};
constexpr int kMinColumnWidth = 10;

Text FlagText(int flag) { return flag == 1 ? u"true" : u"false"; }
int TextFlag(const Text& text) { return text == u"true" ? 1 : 0; }

QTreeWidgetItem* MakeItem(const ColumnCells& cells) {
    auto* item = new QTreeWidgetItem;
    for (int i = 0; i < kColumnCellCount; ++i)
        item->setText(i, QString::fromStdU16String(cells[i]));
    return item;
}

}  // namespace

Text TypeIndexToText(int index) {
    if (index < 1 || index >= static_cast<int>(std::size(kTypeTexts))) return kTypeTexts[0];
    return kTypeTexts[index];
}

int TypeTextToIndex(const Text& text) {
    for (int i = 1; i < static_cast<int>(std::size(kTypeTexts)); ++i)
        if (text == kTypeTexts[i]) return i;
    return 0;
}

ColumnCells ColumnDefToCells(const Text& columnDef) {
    ColumnCells cells;
    for (int i = 0; i < kColumnCellCount; ++i) cells[i] = ExtractField(columnDef, i, u'|');
    return cells;
}

Text CellsToColumnDef(const ColumnCells& cells) {
    Text def = cells[0];
    for (int i = 1; i < kColumnCellCount; ++i) {
        def += u'|';
        def += cells[i];
    }
    return def;
}

ColumnCells FieldToCells(const ColumnField& field) {
    return {field.m_strTitle,          TypeIndexToText(field.m_nType),
            FlagText(field.m_bOrderable), FlagText(field.m_bSearchable),
            FlagText(field.m_bVisible),   field.m_strPriority};
}

ColumnField CellsToField(const ColumnCells& cells) {
    ColumnField field;
    field.m_strTitle = cells[0];
    field.m_nType = TypeTextToIndex(cells[1]);
    field.m_bOrderable = TextFlag(cells[2]);
    field.m_bSearchable = TextFlag(cells[3]);
    field.m_bVisible = TextFlag(cells[4]);
    field.m_strPriority = cells[5];
    return field;
}

void SetUpColumnList(QTreeWidget* list, const TextList& columns) {
    QStringList headers;
    for (const char* header : kHeaderTexts) headers << QString::fromLatin1(header);
    list->setColumnCount(kColumnCellCount);
    list->setHeaderLabels(headers);
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setSortingEnabled(false);
    list->header()->setSectionsClickable(false);
    list->header()->setStretchLastSection(false);
    list->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->clear();
    for (const Text& column : columns) list->addTopLevelItem(MakeItem(ColumnDefToCells(column)));
    AutoSizeColumns(list);
}

TextList ReadColumnList(QTreeWidget* list) {
    TextList columns;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        columns.push_back(CellsToColumnDef(RowCells(list, row)));
    return columns;
}

void AutoSizeColumns(QTreeWidget* list) {
    list->setUpdatesEnabled(false);
    for (int col = 0; col < list->header()->count(); ++col) {
        // QTreeView hides the widest-cell measure; the base class offers it.
        const int cellWidth = static_cast<QAbstractItemView*>(list)->sizeHintForColumn(col);
        const int headerWidth = list->header()->sectionSizeHint(col);
        list->setColumnWidth(col, std::max({cellWidth, headerWidth, kMinColumnWidth}));
    }
    list->setUpdatesEnabled(true);
}

int SelectedRow(QTreeWidget* list) {
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        if (list->topLevelItem(row)->isSelected()) return row;
    return -1;
}

ColumnCells RowCells(QTreeWidget* list, int row) {
    ColumnCells cells;
    const QTreeWidgetItem* item = list->topLevelItem(row);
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
    delete list->takeTopLevelItem(row);
    list->clearSelection();
}

void MoveSelectedRowUp(QTreeWidget* list) {
    const int row = SelectedRow(list);
    if (row <= 0) return;
    const ColumnCells cells = RowCells(list, row);
    delete list->takeTopLevelItem(row);
    InsertRow(list, row - 1, cells);
    list->setCurrentItem(list->topLevelItem(row - 1));
}

void MoveSelectedRowDown(QTreeWidget* list) {
    const int row = SelectedRow(list);
    if (row < 0 || row >= list->topLevelItemCount() - 1) return;
    const ColumnCells cells = RowCells(list, row);
    delete list->takeTopLevelItem(row);
    InsertRow(list, row + 1, cells);
    // The moved row is left unselected, so a second Move Down waits for a new selection.
    list->clearSelection();
}
