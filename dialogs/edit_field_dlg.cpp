/*
 * Edits one column's values: the two lists get their items from constant name tables, and the
 * exchange then moves each value between its control and the inherited EditFieldValues member.
 */
#include "dialogs/edit_field_dlg.h"

#include <QComboBox>

#include "core/column_definition.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/data_exchange.h"
#include "resources/edit_field_template.h"

CEditFieldDlg::CEditFieldDlg(QWidget* parent) : CDialog(kEditFieldTemplate, parent) {}

bool CEditFieldDlg::OnInitDialog() {
    // Both lists are filled before the base call, which as in MFC runs the first exchange: an
    // index can only select an item that is already there.
    auto* types = GetDlgItemAs<QComboBox>(IDC_FIELD_TYPE);
    for (const FieldName<ColumnType>& type : kColumnTypes) ComboAddString(types, Text(type.name));
    auto* filters = GetDlgItemAs<QComboBox>(IDC_FIELD_FILTER);
    for (const FieldName<ColumnFilterKind>& kind : kColumnFilterKinds) ComboAddString(filters, Text(kind.name));
    return CDialog::OnInitDialog();
}

void CEditFieldDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_FIELD_TITLE, m_strTitle);
    DDX_CBIndex(pDX, IDC_FIELD_TYPE, m_nType);
    DDX_Check(pDX, IDC_FIELD_ORDERABLE, m_bOrderable);
    DDX_Check(pDX, IDC_FIELD_SEARCHABLE, m_bSearchable);
    DDX_Check(pDX, IDC_FIELD_VISIBLE, m_bVisible);
    DDX_Text(pDX, IDC_FIELD_PRIORITY, m_strPriority);
    DDX_CBIndex(pDX, IDC_FIELD_FILTER, m_nFilter);
}
