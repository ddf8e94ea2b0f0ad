/*
 * Binds each edit of the Language page to one text of the table object and one of the page through
 * a single constant table. CopyToPage loads the page's members from it, ExchangeControls moves
 * them to and from the edits, and CopyFromPage writes them back to the table object. The page has
 * no handlers or checks of its own here, so the rows alone decide what is exchanged and in which
 * order.
 */
#include "dialogs/language_page.h"

#include "resources/language_page_template.h"

namespace {

// For the first row, CopyToPage sets the page's m_strLangNext from the table object's, and the
// exchange passes that member to DDX_Text with IDC_LANG_NEXT. Both pointers in every row are Text
// members, so pairing a setting with another setting's member would still compile; id, setting and
// member must be kept in step by hand. The exchange follows the order of these rows, not the order
// in which the header declares the members.
constexpr PageControl<CLanguagePage> kControls[] = {
    {IDC_LANG_NEXT, Exchange::Text, &CCorvaneExtension::m_strLangNext, &CLanguagePage::m_strLangNext},
    {IDC_LANG_PREVIOUS, Exchange::Text, &CCorvaneExtension::m_strLangPrevious, &CLanguagePage::m_strLangPrevious},
    {IDC_LANG_FIRST, Exchange::Text, &CCorvaneExtension::m_strLangFirst, &CLanguagePage::m_strLangFirst},
    {IDC_LANG_LAST, Exchange::Text, &CCorvaneExtension::m_strLangLast, &CLanguagePage::m_strLangLast},
    {IDC_LANG_EMPTY_TABLE, Exchange::Text, &CCorvaneExtension::m_strLangEmptyTable,
     &CLanguagePage::m_strLangEmptyTable},
    {IDC_LANG_INFO, Exchange::Text, &CCorvaneExtension::m_strLangInfo, &CLanguagePage::m_strLangInfo},
    {IDC_LANG_INFO_EMPTY, Exchange::Text, &CCorvaneExtension::m_strLangInfoEmpty, &CLanguagePage::m_strLangInfoEmpty},
    {IDC_LANG_INFO_FILTERED, Exchange::Text, &CCorvaneExtension::m_strLangInfoFiltered,
     &CLanguagePage::m_strLangInfoFiltered},
    {IDC_LANG_LENGTH_MENU, Exchange::Text, &CCorvaneExtension::m_strLangLengthMenu,
     &CLanguagePage::m_strLangLengthMenu},
    {IDC_LANG_LOADING_RECORDS, Exchange::Text, &CCorvaneExtension::m_strLangLoadingRecords,
     &CLanguagePage::m_strLangLoadingRecords},
    {IDC_LANG_SEARCH, Exchange::Text, &CCorvaneExtension::m_strLangSearch, &CLanguagePage::m_strLangSearch},
    {IDC_LANG_ZERO_RECORDS, Exchange::Text, &CCorvaneExtension::m_strLangZeroRecords,
     &CLanguagePage::m_strLangZeroRecords},
    {IDC_LANG_PROCESSING, Exchange::Text, &CCorvaneExtension::m_strLangProcessing, &CLanguagePage::m_strLangProcessing},
    {IDC_LANG_SORT_ASCENDING, Exchange::Text, &CCorvaneExtension::m_strLangSortAscending,
     &CLanguagePage::m_strLangSortAscending},
    {IDC_LANG_SORT_DESCENDING, Exchange::Text, &CCorvaneExtension::m_strLangSortDescending,
     &CLanguagePage::m_strLangSortDescending},
    {IDC_LANG_THOUSANDS, Exchange::Text, &CCorvaneExtension::m_strLangThousands, &CLanguagePage::m_strLangThousands},
    {IDC_LANG_DECIMAL, Exchange::Text, &CCorvaneExtension::m_strLangDecimal, &CLanguagePage::m_strLangDecimal},
    {IDC_BUTTON_COLVIS, Exchange::Text, &CCorvaneExtension::m_strButtonColVis, &CLanguagePage::m_strButtonColVis},
    {IDC_BUTTON_COPY, Exchange::Text, &CCorvaneExtension::m_strButtonCopy, &CLanguagePage::m_strButtonCopy},
    {IDC_BUTTON_PRINT, Exchange::Text, &CCorvaneExtension::m_strButtonPrint, &CLanguagePage::m_strButtonPrint},
    {IDC_BUTTON_CSV, Exchange::Text, &CCorvaneExtension::m_strButtonCsv, &CLanguagePage::m_strButtonCsv},
    {IDC_BUTTON_EXCEL, Exchange::Text, &CCorvaneExtension::m_strButtonExcel, &CLanguagePage::m_strButtonExcel},
    {IDC_BUTTON_PDF, Exchange::Text, &CCorvaneExtension::m_strButtonPdf, &CLanguagePage::m_strButtonPdf},
    {IDC_LANG_COLUMN_FILTER, Exchange::Text, &CCorvaneExtension::m_strLangColumnFilter,
     &CLanguagePage::m_strLangColumnFilter},
};

}  // namespace

CLanguagePage::CLanguagePage() : CTablePage(u"Language") {}

// The returned span only refers to kControls, which has static storage, so it stays valid for as
// long as a sheet page holds it.
PageControls<CLanguagePage> CLanguagePage::Controls() { return kControls; }
