/*
 * Links the table's settings to the page's controls through a table of rows, and keeps controls
 * that make no sense at the moment disabled. Which ones are enabled depends on two things: the
 * data source, stored in the settings object, and the two boxes, read live from the screen. Both
 * are applied when the page opens; the source is looked at again at each activation and the boxes
 * at each click. Reading columns writes straight into the shared settings, not into a control of
 * this page.
 */
#include "dialogs/advanced_page.h"

#include <QCheckBox>
#include <QComboBox>

#include "core/stored_values.h"
#include "platform/int_text.h"
#include "platform/message_box.h"
#include "platform/ui/message_box_window.h"
#include "readers/columns_from_data.h"
#include "readers/source_settings.h"
#include "resources/advanced_page_template.h"

namespace {

constexpr PageControl<CAdvancedPage> kControls[] = {
    {IDC_HEADER_ROW, Exchange::Check, &TableSettings::m_bHeaderRow},
    {IDC_QUOTED_FIELDS, Exchange::Check, &TableSettings::m_bQuotedFields},
    {IDC_CELLS_AS_TEXT, Exchange::Check, &TableSettings::m_bCellsAsText},
    {IDC_LARGE_TABLES, Exchange::ListIndex, &TableSettings::m_nLargeTables, StoredLabels<kLargeTablesLabels>},
    {IDC_COLUMN_FILTERS, Exchange::Check, &TableSettings::m_bColumnFilters},
    {IDC_COLUMN_FILTER_PLACE, Exchange::ListIndex, &TableSettings::m_nColumnFilterPlace,
     StoredLabels<kColumnFilterPlaceLabels>},
    {IDC_FIXED_HEADER, Exchange::Check, &TableSettings::m_bFixedHeader},
    {IDC_FIXED_HEADER_OFFSET, Exchange::Number, &TableSettings::m_nFixedHeaderOffset},
};

// One box and the ids it governs. A 0 fills an unused slot, which EnableDependentChoices skips, so
// a choice with more than three controls needs a longer array.
struct DependentChoice {
    int box;
    int controls[3];
};

constexpr DependentChoice kDependentChoices[] = {
    {IDC_COLUMN_FILTERS, {IDC_COLUMN_FILTER_PLACE_LABEL, IDC_COLUMN_FILTER_PLACE, 0}},
    {IDC_FIXED_HEADER, {IDC_FIXED_HEADER_OFFSET_LABEL, IDC_FIXED_HEADER_OFFSET, IDC_FIXED_HEADER_OFFSET_NOTE}},
};

// Only exactly 1 takes the singular, so 0 gives "0 columns".
Text CountOfColumns(std::size_t count) {
    return IntToStr(int(count)) + (count == 1 ? u" column" : u" columns");
}

Text ReplaceQuestion(std::size_t current, std::size_t read) {
    return u"Replace the " + CountOfColumns(current) + u" with " + CountOfColumns(read) + u" read from the data?";
}

}  // namespace

CAdvancedPage::CAdvancedPage(TableSettings& settings) : CTablePage(kAdvancedPageTemplate, settings) {}

PageControls<CAdvancedPage> CAdvancedPage::Controls() { return kControls; }

std::span<const MessageEntry> CAdvancedPage::GetMessageMap() const {
    static const MessageEntry kMap[] = {
        OnEvent(IDC_READ_COLUMNS, ControlEvent::Clicked, &CAdvancedPage::OnReadColumns),
        OnEvent(IDC_COLUMN_FILTERS, ControlEvent::Clicked, &CAdvancedPage::OnColumnFilters),
        OnEvent(IDC_FIXED_HEADER, ControlEvent::Clicked, &CAdvancedPage::EnableDependentChoices),
    };
    return kMap;
}

bool CAdvancedPage::OnInitDialog() {
    // The base goes first because EnableDependentChoices looks at the ticks on screen, which must
    // already show the stored settings.
    CTablePage::OnInitDialog();
    EnableForSource();
    EnableDependentChoices();
    return true;
}

bool CAdvancedPage::OnSetActive() {
    EnableForSource();
    return CPropertyPage::OnSetActive();
}

void CAdvancedPage::EnableForSource() {
    EnableReadColumns();
    // Only a local CSV file's cells are markup; a spreadsheet's and a fetched file's are text anyway.
    EnableDlgItem(IDC_CELLS_AS_TEXT, m_settings.m_nDataSource == kCsvLocal);
}

void CAdvancedPage::EnableReadColumns() {
    const bool readable = CanReadColumns(m_settings.m_nDataSource);
    EnableDlgItem(IDC_READ_COLUMNS, readable);
    EnableDlgItem(IDC_READ_COLUMNS_NOTE, readable);
}

// Goes by the ticks on screen, not by m_settings, so a click takes effect before any exchange has
// stored it.
void CAdvancedPage::EnableDependentChoices() {
    for (const DependentChoice& choice : kDependentChoices) {
        const auto* box = GetDlgItemAs<QCheckBox>(choice.box);
        for (int id : choice.controls)
            if (id && box) EnableDlgItem(id, box->isChecked());
    }
}

// Filters just turned on are proposed under the titles, where a visitor sees them first.
void CAdvancedPage::OnColumnFilters() {
    const auto* box = GetDlgItemAs<QCheckBox>(IDC_COLUMN_FILTERS);
    auto* place = GetDlgItemAs<QComboBox>(IDC_COLUMN_FILTER_PLACE);
    // Ticking the box again overrides whatever place was picked before; unticking leaves the place
    // alone. Only the combo box changes here, not m_settings.
    if (box && place && box->isChecked()) place->setCurrentIndex(kColumnFilterPlaceHeader);
    EnableDependentChoices();
}

void CAdvancedPage::OnReadColumns() {
    // The CSV boxes as they are ticked now, not as they were when the page was last left;
    // the other pages stored theirs when the designer left them for this one.
    UpdateData(true);
    const DataColumns read = ReadColumnsFromData(SourceSettingsOf(m_settings));
    // A failed read returns before the columns are touched, so the existing definitions survive.
    if (!read.error.empty()) {
        AfxMessageBox(read.error, MB_ICONEXCLAMATION);
        return;
    }
    // The question comes only when something would be lost. With 5 columns defined and 1 read it
    // is "Replace the 5 columns with 1 column read from the data?", and an answer other than Yes
    // keeps the 5.
    const std::size_t current = m_settings.m_arrColumns.size();
    if (current > 0 &&
        AfxMessageBox(ReplaceQuestion(current, read.columns.size()), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // The General page shows them when it is next in front.
    m_settings.m_arrColumns = read.columns;
}
