/*
 * Routes messages through one replaceable handler that is never null: it starts as the stderr
 * printer, and installing null brings that printer back.
 */
#include "platform/message_box.h"

#include <cstdio>

namespace {

void PrintToStderr(const Text& message, int) {
    std::fprintf(stderr, "foldgrid: %s\n", ToUtf8(message).c_str());
}

MessageBoxHandler g_handler = PrintToStderr;

}  // namespace

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
    MessageBoxHandler previous = g_handler;
    g_handler = handler ? handler : PrintToStderr;
    return previous;
}

void ShowMessageBox(const Text& message, int icon) { g_handler(message, icon); }
