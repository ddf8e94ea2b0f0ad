#pragma once
// The platform's message box as the Qt-free layers reach it. The module's window
// layer installs a real box at load time; without one (or without a window up) the
// message goes to stderr, which is how the host program reports it.
#include "platform/text.h"

enum MessageIcon { MB_ICONEXCLAMATION = 0x30, MB_ICONINFORMATION = 0x40 };

using MessageBoxHandler = void (*)(const Text& message, int icon);

// Returns the handler that was installed before.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);
void ShowMessageBox(const Text& message, int icon);
