/*
 * Keeps one runner in a file-local global, so the last one registered serves Properties on every
 * object.
 */
#include "core/extension.h"
#include "core/property_sheet_hook.h"

namespace {

PropertySheetRunner g_runner = nullptr;

}  // namespace

PropertySheetRunner SetPropertySheetRunner(PropertySheetRunner runner) {
    PropertySheetRunner previous = g_runner;
    g_runner = runner;
    return previous;
}

void CCorvaneExtension::Properties(HWND hwndParent) {
    if (g_runner) g_runner(*this, hwndParent);
}
