#pragma once
// CGeneralPage: the data source and its settings, the column definitions, the table's
// options and its export buttons. The controls of all five sources share one group box;
// the page shows those of the selected source.
#include "dialogs/table_page.h"

class CSpinButtonCtrl;
class QComboBox;
class QTreeWidget;

class CGeneralPage : public CTablePage<CGeneralPage> {
    Q_OBJECT

public:
    CGeneralPage();

    // Every setting with its control, in exchange order.
    static PageControls<CGeneralPage> Controls();

    void ShowSourceControls();
    void FillTableList();

    // The column definitions as the list holds them now.
    TextList Columns() const;
    // Puts columns in the list's place, as the designer sees it when coming back to the page.
    void ReplaceColumns(const TextList& columns);

    int m_nDataSource = 0;
    int m_nLineEnding = 0;
    int m_nPageLength = 0;
    int m_nPagingType = 0;
    Text m_strFileName;
    Text m_strUrl;
    Text m_strSeparator;
    Text m_strMySqlServer;
    Text m_strMySqlDatabase;
    Text m_strMySqlUser;
    Text m_strMySqlPassword;
    Text m_strMySqlTable;
    Text m_strMySqlFields;
    Text m_strMySqlFilter;
    Text m_strCustomSql;
    Text m_strDbTable;
    Text m_strUrlTarget;
    TextList m_arrColumns;
    int m_bDetectUrls = 0;
    int m_bSelectableRows = 0;
    int m_bSearching = 0;
    int m_bShowInfo = 0;
    int m_bNoWrap = 0;
    int m_bOrdering = 0;
    int m_bLengthChange = 0;
    int m_bStateSave = 0;
    int m_bButtonPrint = 0;
    int m_bButtonCopy = 0;
    int m_bButtonCsv = 0;
    int m_bButtonColVis = 0;
    int m_bButtonPdf = 0;
    int m_bButtonExcel = 0;

    bool OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    std::span<const MessageEntry> GetMessageMap() const override;

private:
    void OnSelchangeDataSource();
    void OnBrowse();
    void OnSelchangeTable();
    void OnCustomSql();
    void OnAddColumn();
    void OnEditColumn();
    void OnDeleteColumn();
    void OnMoveColumnUp();
    void OnMoveColumnDown();

    QTreeWidget* m_listColumns = nullptr;
    QComboBox* m_comboTables = nullptr;
    CSpinButtonCtrl* m_spinPageLength = nullptr;
};
