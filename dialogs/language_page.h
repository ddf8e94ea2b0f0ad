#pragma once
// CLanguagePage: the sheet's "Language" page, 24 one-line edits for the texts the
// published table shows by itself. Texts are taken exactly as typed.
#include "dialogs/table_page.h"

class CLanguagePage : public CTablePage<CLanguagePage> {
    Q_OBJECT

public:
    CLanguagePage();

    // Every edit with its setting, in exchange order.
    static PageControls<CLanguagePage> Controls();

    Text m_strLangEmptyTable;
    Text m_strLangInfo;
    Text m_strLangInfoEmpty;
    Text m_strLangInfoFiltered;
    Text m_strLangLengthMenu;
    Text m_strLangLoadingRecords;
    Text m_strLangSearch;
    Text m_strLangZeroRecords;
    Text m_strLangProcessing;
    Text m_strLangSortAscending;
    Text m_strLangSortDescending;
    Text m_strLangThousands;
    Text m_strLangDecimal;
    Text m_strLangFirst;
    Text m_strLangLast;
    Text m_strLangPrevious;
    Text m_strLangNext;
    Text m_strButtonColVis;
    Text m_strButtonCsv;
    Text m_strButtonCopy;
    Text m_strButtonExcel;
    Text m_strButtonPrint;
    Text m_strButtonPdf;
    // The placeholder of the column filters' search fields.
    Text m_strLangColumnFilter;
};
