#pragma once
// CAdvancedPage: the sheet's "Advanced" page: how a CSV file is read, how the rows of a
// large table reach the page, column filters, and the button that reads the column
// definitions from the data source chosen on the General page.
#include "dialogs/table_page.h"

class CGeneralPage;

class CAdvancedPage : public CTablePage<CAdvancedPage> {
    Q_OBJECT

public:
    CAdvancedPage();

    // Every setting with its control, in exchange order.
    static PageControls<CAdvancedPage> Controls();

    // The page whose source the button reads and whose column list it replaces: the
    // sheet's pages each hold their own copy of the settings, and that page's are the
    // ones the designer sees. Without it the button stays disabled.
    void SetGeneralPage(CGeneralPage* page) { m_generalPage = page; }

    int m_bHeaderRow = 0;
    int m_bQuotedFields = 0;
    int m_nLargeTables = 0;
    int m_bColumnFilters = 0;

    bool OnInitDialog() override;
    // The designer may have picked another source on the General page since.
    bool OnSetActive() override;

protected:
    std::span<const MessageEntry> GetMessageMap() const override;

private:
    void OnReadColumns();
    void EnableReadColumns();

    CGeneralPage* m_generalPage = nullptr;
};
