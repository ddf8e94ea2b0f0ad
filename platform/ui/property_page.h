#pragma once
// CPropertyPage: one page of a property sheet. Its window is made the first time the sheet
// brings it to the front; leaving it stores its fields (OnKillActive).
#include "platform/ui/dialog.h"

class CPropertySheet;

struct PROPSHEETPAGE {
    unsigned dwFlags = PSP_DEFAULT;
};

class CPropertyPage : public CDialog {
    Q_OBJECT

public:
    explicit CPropertyPage(const DialogTemplate& dialogTemplate);
    explicit CPropertyPage(const Text& templateName);
    explicit CPropertyPage(int templateId);

    PROPSHEETPAGE m_psp;

    // The tab caption: the template's title.
    Text GetTitle() const;
    CPropertySheet* GetParentSheet() const { return m_sheet; }

    virtual bool OnSetActive();
    // false keeps the page in front.
    virtual bool OnKillActive();
    // Called for every created page when the sheet closes with OK, after the front page stored.
    void OnOK() override;
    // Called for every created page when the sheet closes any other way.
    void OnCancel() override;
    // The framework's own handling: PSN_HELP and the other sheet codes are taken, nothing is done.
    bool OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    // Keys the page does not use go to the sheet (Escape cancels the sheet, not the page).
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class CPropertySheet;
    CPropertySheet* m_sheet = nullptr;
};
