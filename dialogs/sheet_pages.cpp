/*
 * Creates the property sheet's four pages in display order and gives the Advanced page a pointer
 * to the General page.
 */
#include "dialogs/advanced_page.h"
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

template <class PageClass>
PageClass* FindPage(const std::vector<std::unique_ptr<SheetPage>>& pages) {
    // The cast goes by Qt's run-time type, so the lookup does not depend on the page's position.
    for (const auto& page : pages)
        if (auto* found = qobject_cast<PageClass*>(&page->Page())) return found;
    return nullptr;
}

}  // namespace

// In the sheet's order.
std::vector<std::unique_ptr<SheetPage>> MakeSheetPages() {
    auto pages = MakePages<CGeneralPage, CStylePage, CLanguagePage, CAdvancedPage>();
    // Each page lives in its own heap object, so this pointer survives moving the vector but not
    // destroying it.
    FindPage<CAdvancedPage>(pages)->SetGeneralPage(FindPage<CGeneralPage>(pages));
    return pages;
}
