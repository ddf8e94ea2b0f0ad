#pragma once
// CLanguagePage: the sheet's "Language" page, 24 one-line edits for the texts the
// published table shows by itself. Texts are taken exactly as typed.
#include "dialogs/table_page.h"

class CLanguagePage : public CTablePage<CLanguagePage> {
    Q_OBJECT

public:
    explicit CLanguagePage(TableSettings& settings);

    // Every edit with its setting, in exchange order.
    static PageControls<CLanguagePage> Controls();
};
