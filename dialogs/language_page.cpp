/*
 * Connects the texts of the published table to one-line edits, with a table of controls as its
 * only logic. The base page walks that table to load the edits and to store them again, so a new
 * text needs a row here, a member in TableSettings and an edit in the template.
 */
#include "dialogs/language_page.h"

#include "resources/language_page_template.h"

namespace {

// Every row uses the Text exchange, which the build accepts only for a Text member, and names no
// items, so FillLists passes over all of them. The IDC_BUTTON_ rows hold button captions here,
// while the General page uses the same names for check boxes that edit int members.
constexpr PageControl<CLanguagePage> kControls[] = {
    {IDC_LANG_NEXT, Exchange::Text, &TableSettings::m_strLangNext},
    {IDC_LANG_PREVIOUS, Exchange::Text, &TableSettings::m_strLangPrevious},
    {IDC_LANG_FIRST, Exchange::Text, &TableSettings::m_strLangFirst},
    {IDC_LANG_LAST, Exchange::Text, &TableSettings::m_strLangLast},
    {IDC_LANG_EMPTY_TABLE, Exchange::Text, &TableSettings::m_strLangEmptyTable},
    {IDC_LANG_INFO, Exchange::Text, &TableSettings::m_strLangInfo},
    {IDC_LANG_INFO_EMPTY, Exchange::Text, &TableSettings::m_strLangInfoEmpty},
    {IDC_LANG_INFO_FILTERED, Exchange::Text, &TableSettings::m_strLangInfoFiltered},
    {IDC_LANG_LENGTH_MENU, Exchange::Text, &TableSettings::m_strLangLengthMenu},
    {IDC_LANG_LOADING_RECORDS, Exchange::Text, &TableSettings::m_strLangLoadingRecords},
    {IDC_LANG_SEARCH, Exchange::Text, &TableSettings::m_strLangSearch},
    {IDC_LANG_ZERO_RECORDS, Exchange::Text, &TableSettings::m_strLangZeroRecords},
    {IDC_LANG_PROCESSING, Exchange::Text, &TableSettings::m_strLangProcessing},
    {IDC_LANG_SORT_ASCENDING, Exchange::Text, &TableSettings::m_strLangSortAscending},
    {IDC_LANG_SORT_DESCENDING, Exchange::Text, &TableSettings::m_strLangSortDescending},
    {IDC_LANG_THOUSANDS, Exchange::Text, &TableSettings::m_strLangThousands},
    {IDC_LANG_DECIMAL, Exchange::Text, &TableSettings::m_strLangDecimal},
    {IDC_BUTTON_COLVIS, Exchange::Text, &TableSettings::m_strButtonColVis},
    {IDC_BUTTON_COPY, Exchange::Text, &TableSettings::m_strButtonCopy},
    {IDC_BUTTON_PRINT, Exchange::Text, &TableSettings::m_strButtonPrint},
    {IDC_BUTTON_CSV, Exchange::Text, &TableSettings::m_strButtonCsv},
    {IDC_BUTTON_EXCEL, Exchange::Text, &TableSettings::m_strButtonExcel},
    {IDC_BUTTON_PDF, Exchange::Text, &TableSettings::m_strButtonPdf},
    {IDC_LANG_COLUMN_FILTER, Exchange::Text, &TableSettings::m_strLangColumnFilter},
    {IDC_LANG_EXPORT_TOO_LARGE, Exchange::Text, &TableSettings::m_strLangExportTooLarge},
    {IDC_LANG_FILTER_ALL, Exchange::Text, &TableSettings::m_strLangFilterAll},
    {IDC_LANG_FILTER_FROM, Exchange::Text, &TableSettings::m_strLangFilterFrom},
    {IDC_LANG_FILTER_TO, Exchange::Text, &TableSettings::m_strLangFilterTo},
};

}  // namespace

// The page edits the given value itself, so that value must outlive the page.
CLanguagePage::CLanguagePage(TableSettings& settings) : CTablePage(u"Language", settings) {}

// The span views a constant array with static storage, so it stays valid after the return.
PageControls<CLanguagePage> CLanguagePage::Controls() { return kControls; }
