#include "dialogs/language_page.h"

#include "dialogs/help_document.h"
#include "platform/ui/data_exchange.h"
#include "resources/language_page_template.h"

namespace {

struct ExchangeEntry {
    int id;
    Text CLanguagePage::*member;
};

// The exchange order of the page.
constexpr ExchangeEntry kExchange[] = {
    {IDC_LANG_NEXT, &CLanguagePage::m_strLangNext},
    {IDC_LANG_PREVIOUS, &CLanguagePage::m_strLangPrevious},
    {IDC_LANG_FIRST, &CLanguagePage::m_strLangFirst},
    {IDC_LANG_LAST, &CLanguagePage::m_strLangLast},
    {IDC_LANG_EMPTY_TABLE, &CLanguagePage::m_strLangEmptyTable},
    {IDC_LANG_INFO, &CLanguagePage::m_strLangInfo},
    {IDC_LANG_INFO_EMPTY, &CLanguagePage::m_strLangInfoEmpty},
    {IDC_LANG_INFO_FILTERED, &CLanguagePage::m_strLangInfoFiltered},
    {IDC_LANG_LENGTH_MENU, &CLanguagePage::m_strLangLengthMenu},
    {IDC_LANG_LOADING_RECORDS, &CLanguagePage::m_strLangLoadingRecords},
    {IDC_LANG_SEARCH, &CLanguagePage::m_strLangSearch},
    {IDC_LANG_ZERO_RECORDS, &CLanguagePage::m_strLangZeroRecords},
    {IDC_LANG_PROCESSING, &CLanguagePage::m_strLangProcessing},
    {IDC_LANG_SORT_ASCENDING, &CLanguagePage::m_strLangSortAscending},
    {IDC_LANG_SORT_DESCENDING, &CLanguagePage::m_strLangSortDescending},
    {IDC_LANG_THOUSANDS, &CLanguagePage::m_strLangThousands},
    {IDC_LANG_DECIMAL, &CLanguagePage::m_strLangDecimal},
    {IDC_BUTTON_COLVIS, &CLanguagePage::m_strButtonColVis},
    {IDC_BUTTON_COPY, &CLanguagePage::m_strButtonCopy},
    {IDC_BUTTON_PRINT, &CLanguagePage::m_strButtonPrint},
    {IDC_BUTTON_CSV, &CLanguagePage::m_strButtonCsv},
    {IDC_BUTTON_EXCEL, &CLanguagePage::m_strButtonExcel},
    {IDC_BUTTON_PDF, &CLanguagePage::m_strButtonPdf},
};

using TextCopy = CopyEntry<CLanguagePage, Text>;
constexpr TextCopy kCopyMap[] = {
    {&CCorvaneExtension::m_strLangEmptyTable, &CLanguagePage::m_strLangEmptyTable},
    {&CCorvaneExtension::m_strLangInfo, &CLanguagePage::m_strLangInfo},
    {&CCorvaneExtension::m_strLangInfoEmpty, &CLanguagePage::m_strLangInfoEmpty},
    {&CCorvaneExtension::m_strLangInfoFiltered, &CLanguagePage::m_strLangInfoFiltered},
    {&CCorvaneExtension::m_strLangLengthMenu, &CLanguagePage::m_strLangLengthMenu},
    {&CCorvaneExtension::m_strLangLoadingRecords, &CLanguagePage::m_strLangLoadingRecords},
    {&CCorvaneExtension::m_strLangSearch, &CLanguagePage::m_strLangSearch},
    {&CCorvaneExtension::m_strLangZeroRecords, &CLanguagePage::m_strLangZeroRecords},
    {&CCorvaneExtension::m_strLangProcessing, &CLanguagePage::m_strLangProcessing},
    {&CCorvaneExtension::m_strLangSortAscending, &CLanguagePage::m_strLangSortAscending},
    {&CCorvaneExtension::m_strLangSortDescending, &CLanguagePage::m_strLangSortDescending},
    {&CCorvaneExtension::m_strLangThousands, &CLanguagePage::m_strLangThousands},
    {&CCorvaneExtension::m_strLangDecimal, &CLanguagePage::m_strLangDecimal},
    {&CCorvaneExtension::m_strLangFirst, &CLanguagePage::m_strLangFirst},
    {&CCorvaneExtension::m_strLangLast, &CLanguagePage::m_strLangLast},
    {&CCorvaneExtension::m_strLangPrevious, &CLanguagePage::m_strLangPrevious},
    {&CCorvaneExtension::m_strLangNext, &CLanguagePage::m_strLangNext},
    {&CCorvaneExtension::m_strButtonColVis, &CLanguagePage::m_strButtonColVis},
    {&CCorvaneExtension::m_strButtonCsv, &CLanguagePage::m_strButtonCsv},
    {&CCorvaneExtension::m_strButtonCopy, &CLanguagePage::m_strButtonCopy},
    {&CCorvaneExtension::m_strButtonExcel, &CLanguagePage::m_strButtonExcel},
    {&CCorvaneExtension::m_strButtonPrint, &CLanguagePage::m_strButtonPrint},
    {&CCorvaneExtension::m_strButtonPdf, &CLanguagePage::m_strButtonPdf},
};

}  // namespace

CLanguagePage::CLanguagePage() : CPropertyPage(u"Language") {}

void CLanguagePage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    for (const ExchangeEntry& entry : kExchange) DDX_Text(pDX, entry.id, this->*entry.member);
}

bool CLanguagePage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->code == PSN_HELP) ShowHelpDocument();
    return CPropertyPage::OnNotify(wParam, lParam, pResult);
}

std::unique_ptr<SheetPage> MakeLanguageSheetPage() { return MakeSheetPage<CLanguagePage>({.texts = kCopyMap}); }
