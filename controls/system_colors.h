#pragma once
// The system colours the controls draw with, taken from the application palette.
#include <QColor>

#include "platform/text.h"
#include "platform/ui/painter_dc.h"

enum class SysColor {
    Window,
    WindowText,
    ButtonFace,
    ButtonText,
    ButtonShadow,
    ButtonHighlight,
    ButtonLight,
    DarkShadow,
    Highlight,
    HighlightText,
    GrayText,
};

QColor GetSysColor(SysColor color);
// Qt's colour type as 0x00BBGGRR.
COLORREF RefFromColor(const QColor& color);
