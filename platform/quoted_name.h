#pragma once
// A name as a query language names it whatever it holds: between its opening and closing
// marks, each closing mark inside doubled ("[a]]b]" in Access, "`a``b`" in MySQL).
#include <string_view>

#include "platform/text.h"

inline void AppendQuotedName(Text& out, std::u16string_view name, char16_t open, char16_t close) {
    out += open;
    for (char16_t c : name) {
        if (c == close) out += close;
        out += c;
    }
    out += close;
}
