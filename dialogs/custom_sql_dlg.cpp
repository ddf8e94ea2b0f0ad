/*
 * Edits m_strSql in a resizable window where the text box takes up the extra space and the two
 * buttons move with the corner.
 */
#include "dialogs/custom_sql_dlg.h"

#include "platform/ui/data_exchange.h"
#include "resources/custom_sql_template.h"

namespace {

// Handed out as a bare pointer without a length, so the -1 entry must stay last.
constexpr LayoutMapEntry kLayoutMap[] = {
    {IDC_CUSTOM_SQL, LAYOUT_SIZE_X | LAYOUT_SIZE_Y},
    {IDOK, LAYOUT_MOVE_X | LAYOUT_MOVE_Y},
    {IDCANCEL, LAYOUT_MOVE_X | LAYOUT_MOVE_Y},
    {-1, 0},
};

}  // namespace

CCustomSqlDlg::CCustomSqlDlg(QWidget* parent) : CResizableDlg(IDD_CUSTOM_SQL, parent) {}

bool CCustomSqlDlg::OnInitDialog() {
    CResizableDlg::OnInitDialog();
    InitLayout(true, true, WS_CLIPCHILDREN | WS_THICKFRAME);
    return true;
}

void CCustomSqlDlg::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, IDC_CUSTOM_SQL, m_strSql); }

const LayoutMapEntry* CCustomSqlDlg::GetLayoutMap() const { return kLayoutMap; }
