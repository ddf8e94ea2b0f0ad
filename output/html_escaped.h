#pragma once
// Text written into markup where the page is generated, so that a setting stays text.
#include <string_view>

#include "platform/text.h"

// What htmlspecialchars with ENT_QUOTES makes of text, and "&#36;" for the "$" of a typed
// "$ID$": safe in element content and in an attribute value between either kind of quote.
void AppendHtmlEscaped(Text& out, std::u16string_view text);
