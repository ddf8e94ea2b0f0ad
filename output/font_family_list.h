#pragma once
// The style sheet's font-family value for the designer's font: the font, then the generic
// family a visitor's browser takes when the font is not there.
#include <string_view>

#include "platform/text.h"

// "Arial, sans-serif", "Times New Roman, serif"; a name that lists families already
// ("Arial, Helvetica"), a generic family itself and an empty name are written as they are
// (AppendCssText: a typed "$ID$" stays as typed).
void AppendFontFamilyList(Text& out, std::u16string_view font);
