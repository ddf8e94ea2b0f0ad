/*
 * Moves values between a dialog's controls and its members, in the direction that
 * m_bSaveAndValidate gives. The text, check and combo functions first prepare their control, which
 * finds it by id and records it in the exchange. Fail uses that record to place the focus, then
 * throws to abandon the rest of DoDataExchange, so a control must be prepared before its value is
 * judged. DDX_Control ignores the direction.
 */
#include "platform/ui/data_exchange.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/int_text.h"
#include "platform/message_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box_window.h"
#include "platform/ui/window_text.h"

namespace {

// A template id the dialog lacks is a programming fault; a stand-in keeps the exchange harmless.
QWidget* MissingControl(CDialog* dialog, int id) {
    // The dialog owns it as a Qt parent. Being a plain QWidget, it fails the casts in DDX_Check
    // and the combo functions, which then leave the member untouched.
    auto* standIn = new QWidget(dialog);
    standIn->hide();
    standIn->setObjectName(QStringLiteral("missing%1").arg(id));
    return standIn;
}

}  // namespace

QWidget* CDataExchange::PrepareCtrl(int id) {
    QWidget* control = m_pDlgWnd->GetDlgItem(id);
    if (!control) control = MissingControl(m_pDlgWnd, id);
    m_lastControl = control;
    m_lastIsEdit = false;
    return control;
}

QWidget* CDataExchange::PrepareEditCtrl(int id) {
    QWidget* control = PrepareCtrl(id);
    // Must follow PrepareCtrl, which clears the flag.
    m_lastIsEdit = true;
    return control;
}

void CDataExchange::Fail() {
    // The focus moves only when storing; the exchange stops in either direction.
    if (m_bSaveAndValidate && m_lastControl) {
        m_lastControl->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(m_lastControl); edit && m_lastIsEdit) edit->selectAll();
    }
    throw DataExchangeStop{};
}

void DDX_Text(CDataExchange* pDX, int id, Text& value) {
    QWidget* control = pDX->PrepareEditCtrl(id);
    if (pDX->m_bSaveAndValidate) {
        value = GetWindowText(control);
    } else {
        SetWindowText(control, value);
    }
}

void DDX_Text(CDataExchange* pDX, int id, int& value) {
    QWidget* control = pDX->PrepareEditCtrl(id);
    if (!pDX->m_bSaveAndValidate) {
        SetWindowText(control, IntToStr(value));
        return;
    }
    // Parsed into a local: Fail throws, so value keeps its old number when the text is refused.
    int parsed = 0;
    if (!ParseWholeNumber(GetWindowText(control), parsed)) {
        AfxMessageBox(u"Please enter an integer.", MB_OK | unsigned(MB_ICONEXCLAMATION));
        pDX->Fail();
    }
    value = parsed;
}

void DDX_Check(CDataExchange* pDX, int id, int& value) {
    auto* box = qobject_cast<QCheckBox*>(pDX->PrepareCtrl(id));
    if (!box) return;
    if (pDX->m_bSaveAndValidate) {
        value = box->checkState() == Qt::Checked ? 1 : box->checkState() == Qt::PartiallyChecked ? 2 : 0;
    } else {
        // A two-state box shows the third state as checked: Qt would make the box three-state.
        const Qt::CheckState third = box->isTristate() ? Qt::PartiallyChecked : Qt::Checked;
        // Values other than 1 and 2 clear the box. A 2 loaded into a two-state box is stored back
        // as 1.
        box->setCheckState(value == 1 ? Qt::Checked : value == 2 ? third : Qt::Unchecked);
    }
}

void DDX_CBIndex(CDataExchange* pDX, int id, int& index) {
    auto* combo = qobject_cast<QComboBox*>(pDX->PrepareCtrl(id));
    if (!combo) return;
    if (pDX->m_bSaveAndValidate) {
        index = combo->currentIndex();
    } else {
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
    }
}

void DDX_CBString(CDataExchange* pDX, int id, Text& value) {
    auto* combo = qobject_cast<QComboBox*>(pDX->PrepareCtrl(id));
    if (!combo) return;
    if (pDX->m_bSaveAndValidate) {
        value = combo->isEditable() ? combo->currentText().toStdU16String() : ComboGetLBText(combo, combo->currentIndex());
        return;
    }
    if (combo->isEditable()) {
        // Selecting by prefix would turn a stored "_b" into "_blank"; the text stays as stored.
        combo->setCurrentIndex(ComboFindStringExact(combo, -1, value));
        // Must come after setCurrentIndex, which replaces the edit text with the item's text.
        combo->setEditText(QString::fromStdU16String(value));
    } else if (int found = ComboFindString(combo, -1, value); found >= 0) {
        // Without a match the present selection stays.
        combo->setCurrentIndex(found);
    }
}

void DDX_Control(CDataExchange* pDX, int id, QWidget& control) {
    // Once attached, the lookup returns this control, so later exchanges skip the swap.
    if (pDX->m_pDlgWnd->GetDlgItem(id) != &control) pDX->m_pDlgWnd->AttachControl(id, &control);
}
