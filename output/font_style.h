#pragma once
// The weight and style declarations' values of a stored font style (core/stored_values.h).
#include <string_view>

#include "core/stored_values.h"

// Bold from kFontBold up; below it, any negative style included, normal.
constexpr std::u16string_view FontWeight(int style) { return style >= kFontBold ? u"bold" : u"normal"; }
constexpr std::u16string_view FontStyle(int style) {
    return style == kFontItalic || style == kFontBoldItalic ? u"italic" : u"normal";
}
