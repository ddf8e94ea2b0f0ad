#pragma once
// One declaration of a style rule as the style sheet writes its lines: three blanks, the
// property, ": ", the value and what follows it (" !important"), then ";" and the line end.
#include <string_view>

#include "platform/text.h"

inline void AppendCssDeclaration(Text& out, std::u16string_view property, std::u16string_view value,
                                 std::u16string_view suffix = {}) {
    out += u"   ";
    out += property;
    out += u": ";
    out += value;
    out += suffix;
    out += u";\r\n";
}
