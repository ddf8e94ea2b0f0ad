#pragma once
// Colours as the generated text writes and mixes them.
#include "platform/text.h"

Text ColorToHex(COLORREF color);
COLORREF BlendColor(COLORREF base, COLORREF over, int alpha);
