/*
 * Creates the property sheet's pages, which hold a reference to the one settings object passed in,
 * so it must outlive them.
 */
#include "dialogs/advanced_page.h"
#include "dialogs/general_page.h"
#include "dialogs/language_page.h"
#include "dialogs/property_sheet.h"
#include "dialogs/rows_page.h"
#include "dialogs/style_page.h"

namespace {

template <class... PageClasses>
SheetPages MakePages(TableSettings& edited) {
    // The comma fold runs left to right, so template argument order becomes page order.
    SheetPages pages;
    (pages.push_back(std::make_unique<PageClasses>(edited)), ...);
    return pages;
}

}  // namespace

// In the sheet's order.
SheetPages MakeSheetPages(TableSettings& edited) {
    return MakePages<CGeneralPage, CStylePage, CLanguagePage, CAdvancedPage, CRowsPage>(edited);
}
