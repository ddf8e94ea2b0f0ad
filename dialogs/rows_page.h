#pragma once
// CRowsPage: the sheet's "Rows" page: the colour rules, each shown in words, with the buttons
// the General page's column list has, and the grouped rows: the column to group by and
// whether each group's heading shows its number of rows.
#include "dialogs/table_page.h"

class QComboBox;
class QTreeWidget;

class CRowsPage : public CTablePage<CRowsPage> {
    Q_OBJECT

public:
    explicit CRowsPage(TableSettings& settings);

    // Every setting with its control, in exchange order.
    static PageControls<CRowsPage> Controls();

    bool OnInitDialog() override;
    // The General page may have changed the columns since the page was last in front.
    bool OnSetActive() override;

    QTreeWidget* RuleList() const { return m_listRules; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    std::span<const MessageEntry> GetMessageMap() const override;

private:
    void OnAddRule();
    void OnEditRule();
    void OnDeleteRule();
    void OnMoveRuleUp();
    void OnMoveRuleDown();
    void OnSelChangeGroupColumn();
    void StoreRules();
    void ShowGroupColumns();

    QTreeWidget* m_listRules = nullptr;
    QComboBox* m_comboGroupColumn = nullptr;
};
