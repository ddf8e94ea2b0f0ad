#pragma once
// Settings that the style sheet carries as the designer typed them (a font list, quoted
// names and all).
#include <string_view>

#include "platform/text.h"

// Appends text as it is but for the "$" of a typed "$ID$", which becomes the escape "\24 "
// (read as "$" in a name and in a quoted string alike), so that the host leaves it alone.
void AppendCssText(Text& out, std::u16string_view text);
