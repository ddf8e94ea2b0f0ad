// What the window layer hooks into when the module is loaded: the message box that the
// Qt-free layers reach through platform/message_box.h, and the runner of Properties.
#include "core/property_sheet_hook.h"
#include "dialogs/property_sheet.h"
#include "platform/ui/message_box_window.h"

namespace {

void RunSheet(CCorvaneExtension& table, HWND parent) { RunPropertySheet(table, parent); }

__attribute__((constructor)) void SetUpWindowLayer() {
    InstallWindowMessageBox();
    SetPropertySheetRunner(RunSheet);
}

}  // namespace
