#pragma once
// Reading one UTF-8 sequence, shared by the UTF-8 and the 8-bit code page decoders.
#include <cstddef>

// Length of the valid UTF-8 sequence at p (its code point in code), or 0 when the
// bytes from p on are not one: overlong forms, surrogates and values past U+10FFFF
// are invalid.
inline std::size_t Utf8SequenceAt(const unsigned char* p, const unsigned char* end, char32_t& code) {
    if (p[0] < 0x80) { code = p[0]; return 1; }
    std::size_t length;
    char32_t minimum;
    if ((p[0] & 0xE0) == 0xC0) { length = 2; code = p[0] & 0x1F; minimum = 0x80; }
    else if ((p[0] & 0xF0) == 0xE0) { length = 3; code = p[0] & 0x0F; minimum = 0x800; }
    else if ((p[0] & 0xF8) == 0xF0) { length = 4; code = p[0] & 0x07; minimum = 0x10000; }
    else return 0;
    if (std::size_t(end - p) < length) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((p[k] & 0xC0) != 0x80) return 0;
        code = (code << 6) | (p[k] & 0x3F);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

// Appends code as one or two UTF-16 units at out; returns the end of what was written.
inline char16_t* PutUtf16(char32_t code, char16_t* out) {
    if (code >= 0x10000) {
        code -= 0x10000;
        *out++ = char16_t(0xD800 + (code >> 10));
        *out++ = char16_t(0xDC00 + (code & 0x3FF));
    } else {
        *out++ = char16_t(code);
    }
    return out;
}
