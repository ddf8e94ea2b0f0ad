#pragma once
// Colours as the generated text writes and mixes them, and as a setting's text gives them.
#include <optional>
#include <string_view>

#include "platform/text.h"

Text ColorToHex(COLORREF color);
COLORREF BlendColor(COLORREF base, COLORREF over, int alpha);

// A colour as the host program and the colour rules write one: "#RRGGBB", the raw
// 0x00BBGGRR value as 0x-hex (up to eight digits) or in decimal; nothing for any other text.
std::optional<COLORREF> ReadColorText(std::string_view text);
