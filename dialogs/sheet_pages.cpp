#include "dialogs/general_page.h"
#include "dialogs/general_page_copy.h"
#include "dialogs/language_page.h"
#include "dialogs/property_sheet.h"
#include "dialogs/style_page.h"

std::vector<std::unique_ptr<SheetPage>> MakeSheetPages() {
    std::vector<std::unique_ptr<SheetPage>> pages;
    // In the sheet's order: General, Style, Language.
    pages.push_back(MakeSheetPage<CGeneralPage>(CopyToGeneralPage, CopyFromGeneralPage));
    pages.push_back(MakeStyleSheetPage());
    pages.push_back(MakeLanguageSheetPage());
    return pages;
}
