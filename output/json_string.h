#pragma once
// Text as the content of a JSON string inside a page's script element: nothing in it
// can end the string, or the element ("<" is escaped, so neither "</script" nor "<!--"
// can occur), and the two line separators that older script parsers took for line
// ends are escaped as well.
#include <cstddef>
#include <string_view>

#include "platform/text.h"

// Extra characters the escaped form of c takes: \" and \\, or \uXXXX for the control
// characters, "<", U+2028 and U+2029.
inline std::size_t JsonExtra(char16_t c) {
    if (c == u'"' || c == u'\\') return 1;
    if (c < 0x20 || c == u'<' || c == 0x2028 || c == 0x2029) return 5;
    return 0;
}

// Extra characters the "$" of a typed "$ID$" takes as \u0024.
inline constexpr std::size_t kJsonPlaceholderExtra = 5;

// Writes the escaped form of c: one JsonExtra says is escaped, or the "$" of a typed "$ID$",
// as \u0024.
inline char16_t* PutJsonEscape(char16_t* at, char16_t c) {
    static constexpr char16_t kHex[] = u"0123456789abcdef";
    *at++ = u'\\';
    if (c == u'"' || c == u'\\') {
        *at++ = c;
        return at;
    }
    *at++ = u'u';
    for (int shift = 12; shift >= 0; shift -= 4) *at++ = kHex[(c >> shift) & 0xF];
    return at;
}

// Extra characters of the escaped form of text, by JsonExtra(c) for each of its characters.
std::size_t JsonExtra(std::u16string_view text);
std::size_t JsonExtra(std::string_view ascii);

// The content of a JSON string: what JsonExtra counts escaped, and the "$" of a typed
// "$ID$" (kJsonPlaceholderExtra more each) as \u0024, so that the host leaves it alone.
void AppendJsonContent(Text& out, std::u16string_view text);
