#include "dialogs/advanced_page.h"

#include <QComboBox>

#include "dialogs/general_page.h"
#include "platform/int_text.h"
#include "platform/message_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/message_box_window.h"
#include "readers/columns_from_data.h"
#include "resources/advanced_page_template.h"

namespace {

constexpr PageControl<CAdvancedPage> kControls[] = {
    {IDC_HEADER_ROW, Exchange::Check, &CCorvaneExtension::m_bHeaderRow, &CAdvancedPage::m_bHeaderRow},
    {IDC_QUOTED_FIELDS, Exchange::Check, &CCorvaneExtension::m_bQuotedFields, &CAdvancedPage::m_bQuotedFields},
    {IDC_LARGE_TABLES, Exchange::ListIndex, &CCorvaneExtension::m_nLargeTables, &CAdvancedPage::m_nLargeTables},
    {IDC_COLUMN_FILTERS, Exchange::Check, &CCorvaneExtension::m_bColumnFilters, &CAdvancedPage::m_bColumnFilters},
};

// Item index is m_nLargeTables.
constexpr const char16_t* kLargeTables[] = {u"Automatic", u"Always rows in the page", u"Always data"};

Text CountOfColumns(std::size_t count) {
    return IntToStr(int(count)) + (count == 1 ? u" column" : u" columns");
}

Text ReplaceQuestion(std::size_t current, std::size_t read) {
    return u"Replace the " + CountOfColumns(current) + u" with " + CountOfColumns(read) + u" read from the data?";
}

}  // namespace

CAdvancedPage::CAdvancedPage() : CTablePage(kAdvancedPageTemplate) {}

PageControls<CAdvancedPage> CAdvancedPage::Controls() { return kControls; }

std::span<const MessageEntry> CAdvancedPage::GetMessageMap() const {
    static const MessageEntry kMap[] = {
        OnEvent(IDC_READ_COLUMNS, ControlEvent::Clicked, &CAdvancedPage::OnReadColumns),
    };
    return kMap;
}

bool CAdvancedPage::OnInitDialog() {
    // The items must be there before the list loads its index.
    auto* largeTables = GetDlgItemAs<QComboBox>(IDC_LARGE_TABLES);
    for (const char16_t* item : kLargeTables) ComboAddString(largeTables, item);
    CPropertyPage::OnInitDialog();
    EnableReadColumns();
    return true;
}

bool CAdvancedPage::OnSetActive() {
    EnableReadColumns();
    return CPropertyPage::OnSetActive();
}

void CAdvancedPage::EnableReadColumns() {
    const bool readable = m_generalPage && CanReadColumns(m_generalPage->m_nDataSource);
    EnableDlgItem(IDC_READ_COLUMNS, readable);
    EnableDlgItem(IDC_READ_COLUMNS_NOTE, readable);
}

void CAdvancedPage::OnReadColumns() {
    if (!m_generalPage) return;
    // The CSV boxes as they are ticked now, not as they were when the page was last left.
    UpdateData(true);
    // The General page stored its controls when the designer left it for this one.
    const CGeneralPage& general = *m_generalPage;
    const DataColumns read =
        ReadColumnsFromData({general.m_nDataSource, general.m_strFileName, general.m_strSeparator,
                             general.m_strDbTable, m_bHeaderRow != 0, m_bQuotedFields != 0});
    if (!read.error.empty()) {
        AfxMessageBox(read.error, MB_ICONEXCLAMATION);
        return;
    }
    const std::size_t current = m_generalPage->Columns().size();
    if (current > 0 &&
        AfxMessageBox(ReplaceQuestion(current, read.columns.size()), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_generalPage->ReplaceColumns(read.columns);
}
