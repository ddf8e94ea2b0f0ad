#pragma once
// The items a list of the sheet offers, taken from the tables that sit beside what they
// name: the stored numbers' labels (core/stored_values.h, core/data_sources.h) for a
// drop-down list whose item index is the number, or fixed suggestions for a combo box
// that takes any text. A row of a page's table of controls names one (dialogs/page_control.h):
//
//   {IDC_PAGING_TYPE, Exchange::ListIndex, &TableSettings::m_nPagingType, StoredLabels<kPagingTypeLabels>}
#include <cstddef>

#include "core/data_sources.h"
#include "core/stored_values.h"

class QComboBox;

// Appends the items to a list that holds none yet.
using ListItems = void (*)(QComboBox* list);

void AddListItem(QComboBox* list, const char* text);

constexpr int StoredNumber(const StoredLabel& row) { return row.value; }
constexpr int StoredNumber(const DataSourceTraits& row) { return row.source; }

// The item index is the stored number, so a table must list 0, 1, 2, ... in order.
template <class Row, std::size_t N>
constexpr bool NumberedInOrder(const Row (&rows)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        if (StoredNumber(rows[i]) != static_cast<int>(i)) return false;
    return true;
}

template <const auto& kRows>
void StoredLabels(QComboBox* list) {
    static_assert(NumberedInOrder(kRows), "a list's item index is the stored number");
    for (const auto& row : kRows) AddListItem(list, row.label);
}

template <const auto& kTexts>
void SuggestedTexts(QComboBox* list) {
    for (const char* text : kTexts) AddListItem(list, text);
}
