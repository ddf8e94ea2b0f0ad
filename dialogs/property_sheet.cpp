/*
 * Builds the modal sheet from the given pages, fills them from the table, runs it and writes the
 * pages back on IDOK.
 */
#include "dialogs/property_sheet.h"

#include "platform/ui/property_sheet.h"

int RunPropertySheet(CCorvaneExtension& table, HWND hwndParent) {
    return RunPropertySheet(table, hwndParent, MakeSheetPages());
}

int RunPropertySheet(CCorvaneExtension& table, HWND hwndParent, std::vector<std::unique_ptr<SheetPage>> pages) {
    CPropertySheet sheet(u"Foldgrid", WidgetFromHandle(hwndParent), 0);
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW | PSH_HASHELP;
    // The sheet receives plain pointers; the vector keeps ownership and outlives DoModal.
    for (auto& page : pages) {
        page->Page().m_psp.dwFlags |= PSP_HASHELP;
        sheet.AddPage(&page->Page());
    }
    // Must precede DoModal, so that the pages hold the table's settings when their controls are
    // first loaded.
    for (auto& page : pages) page->CopyIn(table);
    int result = sheet.DoModal();
    if (result == IDOK) {
        for (auto& page : pages) page->CopyOut(table);
        // After the copies, so that it files the size the user just chose.
        table.StoreBreakpointData();
    }
    return result;
}
