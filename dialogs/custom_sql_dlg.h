#pragma once
// CCustomSqlDlg: one SQL statement of any length, replacing the generated SELECT.
#include "dialogs/resizable_dlg.h"

class CCustomSqlDlg : public CResizableDlg {
    Q_OBJECT

public:
    explicit CCustomSqlDlg(QWidget* parent = nullptr);

    Text m_strSql;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    const LayoutMapEntry* GetLayoutMap() const override;
};
