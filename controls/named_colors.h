#pragma once
// The colour popup's 140 named colours, in grid order.
#include "platform/text.h"

struct NamedColor {
    COLORREF color;
    const char16_t* name;
};

constexpr int kNamedColorCount = 140;
extern const NamedColor NamedColors[kNamedColorCount];
