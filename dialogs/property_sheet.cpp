/*
 * Runs the sheet on a copy of the settings, so only OK changes the table.
 */
#include "dialogs/property_sheet.h"

#include "platform/ui/property_sheet.h"

int RunPropertySheet(CCorvaneExtension& table, HWND hwndParent, const SheetPageMaker& makePages) {
    // Declared before the pages and so destroyed after them, as they refer to it. The sheet gets
    // plain pointers; the vector owns the pages.
    TableSettings edited = table;
    const SheetPages pages = makePages(edited);
    CPropertySheet sheet(u"Foldgrid", WidgetFromHandle(hwndParent), 0);
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW | PSH_HASHELP;
    for (const auto& page : pages) {
        page->m_psp.dwFlags |= PSP_HASHELP;
        sheet.AddPage(page.get());
    }
    const int result = sheet.DoModal();
    if (result == IDOK) {
        static_cast<TableSettings&>(table) = edited;
        // After the copy, so that it files the size the user just chose.
        table.StoreBreakpointData();
    }
    return result;
}
