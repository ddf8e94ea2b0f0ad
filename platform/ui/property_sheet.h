#pragma once
// CPropertySheet: tabbed pages with the buttons OK, Cancel, Apply (unless PSH_NOAPPLYNOW)
// and Help (with PSH_HASHELP, enabled while the front page has PSP_HASHELP).
// OK stores the front page, calls OnOK of every created page and ends with IDOK;
// Cancel, Escape and the close box call OnCancel of every created page and end with IDCANCEL.
#include <vector>

#include <QDialog>

#include "platform/text.h"
#include "platform/ui/window_types.h"

class CPropertyPage;
class QPushButton;
class QStackedWidget;
class QTabBar;

struct PROPSHEETHEADER {
    unsigned dwFlags = PSH_DEFAULT;
    int nStartPage = 0;
};

class CPropertySheet : public QDialog {
    Q_OBJECT

public:
    CPropertySheet(const Text& caption, QWidget* parent = nullptr, int selectPage = 0);
    ~CPropertySheet() override;

    PROPSHEETHEADER m_psh;

    // The sheet does not own its pages; they must outlive DoModal.
    void AddPage(CPropertyPage* page);
    int GetPageCount() const { return int(m_pages.size()); }
    CPropertyPage* GetPage(int index) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const { return m_active; }
    // Leaves the front page first; false when it refuses to be left.
    bool SetActivePage(int index);

    int DoModal();

    // The sheet's own buttons, as a person presses them.
    void PressOK();
    void PressCancel();
    void PressHelp();

protected:
    void reject() override;

private:
    void BuildButtons();
    void OnTabChanged(int index);
    void UpdateHelpButton();

    std::vector<CPropertyPage*> m_pages;
    int m_active = -1;
    bool m_switching = false;
    QTabBar* m_tabs = nullptr;
    QStackedWidget* m_stack = nullptr;
    QPushButton* m_help = nullptr;
};
