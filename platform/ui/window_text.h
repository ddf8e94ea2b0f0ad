#pragma once
// A control's text as the platform's window text: the edit's content, the button's or
// the label's caption, the window's title for any other.
#include <QWidget>

#include "platform/text.h"

Text GetWindowText(const QWidget* control);
void SetWindowText(QWidget* control, const Text& text);
