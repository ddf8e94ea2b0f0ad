#pragma once
// CEditFieldDlg: the values of one column, for adding or changing it in the column list.
#include "dialogs/column_list.h"
#include "platform/ui/dialog.h"

class CEditFieldDlg : public CDialog, public EditFieldValues {
    Q_OBJECT

public:
    explicit CEditFieldDlg(QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
