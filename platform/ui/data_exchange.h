#pragma once
// Data exchange between a dialog's controls and its members, in the framework's manner:
// DoDataExchange lists one DDX_ call per field; loading sets each control, storing reads
// each control back. A field that cannot be stored reports it, takes the focus and stops
// the exchange there (the fields before it are stored, those after it are not).
#include <QWidget>

#include "platform/text.h"

class CDialog;

class CDataExchange {
public:
    CDataExchange(CDialog* dialog, bool saveAndValidate) : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}

    CDialog* m_pDlgWnd;
    bool m_bSaveAndValidate;  // true: controls into members

    // The control of id, remembered as the one Fail puts the focus on. Never null.
    QWidget* PrepareCtrl(int id);
    QWidget* PrepareEditCtrl(int id);
    // Puts the focus on the last prepared control (selecting an edit's text) and stops the
    // exchange. Call it only from inside DoDataExchange.
    [[noreturn]] void Fail();

private:
    QWidget* m_lastControl = nullptr;
    bool m_lastIsEdit = false;
};

// Thrown by Fail and caught by CDialog::UpdateData; never leaves the window layer.
struct DataExchangeStop {};

void DDX_Text(CDataExchange* pDX, int id, Text& value);
// Stores only a whole number; anything else shows "Please enter an integer." and fails.
void DDX_Text(CDataExchange* pDX, int id, int& value);
// Checked is 1, clear 0.
void DDX_Check(CDataExchange* pDX, int id, int& value);
// The selected item's index, -1 for none; loading an index the list lacks clears the selection.
void DDX_CBIndex(CDataExchange* pDX, int id, int& index);
// The combo box's text: an editable box keeps the text exactly; a drop-down list selects the
// first item beginning with the value (ignoring case) and stores the selected item's text.
void DDX_CBString(CDataExchange* pDX, int id, Text& value);
// Attaches control in the place of the template's control id the first time (CDialog::AttachControl).
void DDX_Control(CDataExchange* pDX, int id, QWidget& control);
