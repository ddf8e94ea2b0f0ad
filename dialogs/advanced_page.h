#pragma once
// CAdvancedPage: the sheet's "Advanced" page: how a CSV file is read and whether its cells
// are text, how the rows of a large table reach the page, column filters and where they
// sit, the header that stays on screen, and the button that reads the column definitions
// from the data source chosen on the General page.
#include "dialogs/table_page.h"

class CAdvancedPage : public CTablePage<CAdvancedPage> {
    Q_OBJECT

public:
    explicit CAdvancedPage(TableSettings& settings);

    // Every setting with its control, in exchange order.
    static PageControls<CAdvancedPage> Controls();

    bool OnInitDialog() override;
    // The designer may have picked another source on the General page since.
    bool OnSetActive() override;

protected:
    std::span<const MessageEntry> GetMessageMap() const override;

private:
    void OnReadColumns();
    void EnableReadColumns();
    void EnableForSource();
    void OnColumnFilters();
    // Each choice that depends on a box only while the box is ticked; also the fixed header's handler.
    void EnableDependentChoices();
};
