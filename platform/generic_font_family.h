#pragma once
// The generic family a browser falls back to for a font the visitor does not have, as
// fontconfig on the publishing machine knows that font.
#include <string_view>

#include "platform/text.h"

struct _FcConfig;

// "serif", "sans-serif" or "monospace": the first generic family fontconfig's aliases put
// after the font, "monospace" for an installed font of fixed pitch, else "sans-serif".
// config: the configuration to ask, null for the machine's own, loaded for this call.
std::u16string_view GenericFontFamily(std::u16string_view font, _FcConfig* config = nullptr);
