/*
 * A dialog used as one page of a sheet: leaving it stores its fields, while activation, OK and
 * Cancel do nothing unless a derived page overrides them.
 */
#include "platform/ui/property_page.h"

#include <QKeyEvent>

CPropertyPage::CPropertyPage(const DialogTemplate& dialogTemplate) : CDialog(dialogTemplate) {}
CPropertyPage::CPropertyPage(const Text& templateName) : CDialog(templateName) {}
CPropertyPage::CPropertyPage(int templateId) : CDialog(templateId) {}

Text CPropertyPage::GetTitle() const { return Template().caption ? Text(Template().caption) : Text(); }

bool CPropertyPage::OnSetActive() { return true; }

// A false from UpdateData vetoes the change, and the sheet then keeps this page in front.
bool CPropertyPage::OnKillActive() { return UpdateData(true); }

void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel() {}

bool CPropertyPage::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (!header) return false;
    switch (header->code) {
        case PSN_SETACTIVE:
        case PSN_KILLACTIVE:
        case PSN_APPLY:
        case PSN_RESET:
        case PSN_HELP:
            // A zero result goes with each sheet code taken here; for other codes pResult stays
            // untouched.
            if (pResult) *pResult = 0;
            return true;
        default:
            return false;
    }
}

// Calls QWidget's handler directly, past the one of CDialog, so that the key is ignored and
// travels on to the parent widgets.
void CPropertyPage::keyPressEvent(QKeyEvent* event) { QWidget::keyPressEvent(event); }
