#pragma once
// CTablePage: what every page of the table's property sheet does alike. It edits the
// sheet's one settings value, never a copy of its own: its lists take their items and its
// data exchange walks the page's table of controls (dialogs/page_control.h), and Help opens
// the help document before the notification goes on to the framework's own handling.
//
//   class CLanguagePage : public CTablePage<CLanguagePage> { ...; static PageControls<CLanguagePage> Controls(); };
#include "dialogs/help_document.h"
#include "dialogs/page_control.h"
#include "platform/ui/property_page.h"

template <class PageClass>
class CTablePage : public CPropertyPage {
public:
    template <class Template>
    CTablePage(const Template& dialogTemplate, TableSettings& settings)
        : CPropertyPage(dialogTemplate), m_settings(settings) {}

    bool OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header && header->code == PSN_HELP) ShowHelpDocument();
        return CPropertyPage::OnNotify(wParam, lParam, pResult);
    }

protected:
    // The lists' items are there before the framework's initialisation loads the controls.
    bool OnInitDialog() override {
        FillLists(static_cast<PageClass&>(*this));
        return CPropertyPage::OnInitDialog();
    }

    // A page whose controls run code of their own attaches them first, then calls this.
    void DoDataExchange(CDataExchange* pDX) override {
        CPropertyPage::DoDataExchange(pDX);
        ExchangeControls(pDX, m_settings, static_cast<PageClass&>(*this));
    }

    // The sheet's value, which outlives the page.
    TableSettings& m_settings;
};
