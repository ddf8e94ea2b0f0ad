#pragma once
// Properties: the table's modal property sheet "Foldgrid" with the pages General, Style,
// Language and Advanced. Settings are copied into the pages before it opens and back only
// on OK, followed by StoreBreakpointData; any other close leaves the table as it was.
#include <memory>
#include <vector>

#include "dialogs/sheet_page.h"

// The sheet's pages in order, each with its part of the copy map (dialogs/sheet_pages.cpp).
std::vector<std::unique_ptr<SheetPage>> MakeSheetPages();

// Returns the sheet's modal result (IDOK, IDCANCEL).
int RunPropertySheet(CCorvaneExtension& table, HWND hwndParent);
int RunPropertySheet(CCorvaneExtension& table, HWND hwndParent, std::vector<std::unique_ptr<SheetPage>> pages);
