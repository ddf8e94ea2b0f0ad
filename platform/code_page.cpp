/*
 * Decodes 8-bit text to UTF-16 in one forward pass, choosing the reading anew at each position.
 * ASCII is widened directly, in blocks of sixteen where SSE2 is present; any other byte is tried
 * as the start of a UTF-8 sequence and falls back to the Windows-1252 table.
 */
#include "platform/code_page.h"

#include "platform/utf8_sequence.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Windows-1252 at 0x80..0x9F; the five bytes it leaves undefined map to the C1 controls,
// as the platform's own conversion does. 0xA0..0xFF equal Latin-1.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Byte 0x93 is entry 19, giving 0x201C; bytes outside 0x80..0x9F keep their value.
char16_t Cp1252(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kCp1252High[byte - 0x80] : char16_t(byte);
}

}  // namespace

char16_t* DecodeAnsi(std::string_view bytes, char16_t* out) {
    auto p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto end = p + bytes.size();
    while (p < end) {
#if defined(__SSE2__)
        // Sixteen ASCII bytes at a time, widened in place.
        if (end - p >= 16) {
            const __m128i bytes16 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            // The mask collects the top bit of each byte, so zero means all sixteen are below
            // 0x80.
            if (_mm_movemask_epi8(bytes16) == 0) {
                const __m128i zero = _mm_setzero_si128();
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(bytes16, zero));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), _mm_unpackhi_epi8(bytes16, zero));
                out += 16;
                p += 16;
                continue;
            }
        }
#endif
        if (*p < 0x80) {
            *out++ = *p++;
            continue;
        }
        char32_t code;
        const std::size_t length = Utf8SequenceAt(p, end, code);
        // The fallback consumes a single byte, so a valid sequence starting at the next one is
        // still found.
        if (length == 0) {
            *out++ = Cp1252(*p++);
        } else {
            out = PutUtf16(code, out);
            p += length;
        }
    }
    return out;
}

Text AnsiToText(std::string_view bytes) {
    Text text(bytes.size(), u'\0');
    // The text was sized for one character per byte and is cut to what was written.
    text.resize(size_t(DecodeAnsi(bytes, text.data()) - text.data()));
    return text;
}
