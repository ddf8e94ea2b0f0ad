#pragma once
// Properties: the table's modal property sheet "Foldgrid" with the pages General, Style,
// Language, Advanced and Rows. The sheet copies the table's settings into one value when it
// opens, every page edits that value, and only OK copies it back, followed by
// StoreBreakpointData; any other close leaves the table as it was.
#include <functional>
#include <memory>
#include <vector>

#include "core/extension.h"
#include "platform/ui/property_page.h"

using SheetPages = std::vector<std::unique_ptr<CPropertyPage>>;
// Makes the pages over the value the sheet edits, which outlives them.
using SheetPageMaker = std::function<SheetPages(TableSettings& edited)>;

// The sheet's pages in order (dialogs/sheet_pages.cpp).
SheetPages MakeSheetPages(TableSettings& edited);

// Returns the sheet's modal result (IDOK, IDCANCEL).
int RunPropertySheet(CCorvaneExtension& table, HWND hwndParent, const SheetPageMaker& makePages = MakeSheetPages);
