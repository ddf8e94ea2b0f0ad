// What the window layer hooks into when the module is loaded: the message box that the
// Qt-free layers reach through platform/message_box.h.
#include "platform/ui/message_box_window.h"

namespace {

__attribute__((constructor)) void SetUpWindowLayer() { InstallWindowMessageBox(); }

}  // namespace
