#pragma once
// CGeneralPage: the data source and its settings, the column definitions, the table's
// options and its export buttons. The controls of all the sources share one group box;
// the page shows those of the selected source.
#include "dialogs/table_page.h"

class CSpinButtonCtrl;
class QComboBox;
class QTreeWidget;

class CGeneralPage : public CTablePage<CGeneralPage> {
    Q_OBJECT

public:
    explicit CGeneralPage(TableSettings& settings);

    // Every setting with its control, in exchange order.
    static PageControls<CGeneralPage> Controls();

    void ShowSourceControls();
    void FillTableList();

    bool OnInitDialog() override;
    // Another page may have replaced the columns since the page was last in front.
    bool OnSetActive() override;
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
    void ShowColumns();
    void StoreColumns();

    QTreeWidget* m_listColumns = nullptr;
    QComboBox* m_comboTables = nullptr;
    CSpinButtonCtrl* m_spinPageLength = nullptr;
};
