#include "dialogs/general_page.h"
#include "dialogs/language_page.h"
#include "dialogs/property_sheet.h"
#include "dialogs/style_page.h"

namespace {

template <class... PageClasses>
std::vector<std::unique_ptr<SheetPage>> MakePages() {
    std::vector<std::unique_ptr<SheetPage>> pages;
    (pages.push_back(MakeSheetPage<PageClasses>()), ...);
    return pages;
}

}  // namespace

// In the sheet's order.
std::vector<std::unique_ptr<SheetPage>> MakeSheetPages() {
    return MakePages<CGeneralPage, CStylePage, CLanguagePage>();
}
