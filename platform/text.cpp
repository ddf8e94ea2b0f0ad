#include "platform/text.h"

#include "platform/utf8_sequence.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Bytes of the UTF-8 form of text[from, to), three for each surrogate unit.
size_t Utf8LengthOfUnits(const char16_t* from, const char16_t* to) {
    size_t length = 0;
    for (; from < to; ++from) length += 1 + size_t(*from >= 0x80) + size_t(*from >= 0x800);
    return length;
}

// Bytes of the UTF-8 form: one, two or three per unit, four per surrogate pair.
size_t Utf8Length(std::u16string_view text) {
    const char16_t* p = text.data();
    const char16_t* const end = p + text.size();
    size_t length = 0;
    bool surrogates = false;
#if defined(__SSE2__)
    // Eight units a step; each lane counts -1 per unit below 0x80 and below 0x800.
    const __m128i below80 = _mm_set1_epi16(short(0xFF80)), below800 = _mm_set1_epi16(short(0xF800));
    const __m128i surrogate = _mm_set1_epi16(short(0xD800)), zero = _mm_setzero_si128();
    __m128i anySurrogate = zero;
    while (end - p >= 8) {
        const char16_t* const blockStart = p;
        const char16_t* const blockEnd = p + std::min<std::ptrdiff_t>((end - p) / 8, 4096) * 8;
        __m128i count = zero;
        for (; p < blockEnd; p += 8) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i high = _mm_and_si128(v, below800);
            count = _mm_add_epi16(count, _mm_cmpeq_epi16(_mm_and_si128(v, below80), zero));
            count = _mm_add_epi16(count, _mm_cmpeq_epi16(high, zero));
            anySurrogate = _mm_or_si128(anySurrogate, _mm_cmpeq_epi16(high, surrogate));
        }
        alignas(16) std::int32_t sums[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(sums), _mm_madd_epi16(count, _mm_set1_epi16(1)));
        // Three bytes a unit, less one for each unit below 0x800 and one more below 0x80.
        length += size_t(3 * (blockEnd - blockStart) + (std::int64_t(sums[0]) + sums[1] + sums[2] + sums[3]));
    }
    surrogates = _mm_movemask_epi8(anySurrogate) != 0;
#endif
    for (const char16_t* q = p; q < end; ++q) surrogates |= *q >= 0xD800 && *q <= 0xDFFF;
    length += Utf8LengthOfUnits(p, end);
    if (surrogates) {
        // A pair counted as two three-byte units takes four bytes.
        for (size_t i = 0; i + 1 < text.size(); ++i)
            if (IsHighSurrogate(text[i]) && IsLowSurrogate(text[i + 1])) length -= 2, ++i;
    }
    return length;
}

// Converts text into out up to the first unit equal to stop when kStops is set; returns
// the units converted and leaves out past the bytes written.
template <bool kStops>
size_t Convert(std::u16string_view text, char16_t stop, char*& out) {
    char* p = out;
    const char16_t* in = text.data();
    const size_t n = text.size();
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i stops = _mm_set1_epi16(short(stop));
#endif
    while (i < n) {
#if defined(__SSE2__)
        // Sixteen ASCII characters at a time: the common case of generated markup.
        if (i + 16 <= n) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i + 8));
            const __m128i nonAscii = _mm_and_si128(_mm_or_si128(a, b), _mm_set1_epi16(short(0xFF80)));
            if (_mm_movemask_epi8(_mm_cmpeq_epi16(nonAscii, _mm_setzero_si128())) == 0xFFFF) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(a, b));
                if constexpr (kStops) {
                    const __m128i hits = _mm_packs_epi16(_mm_cmpeq_epi16(a, stops), _mm_cmpeq_epi16(b, stops));
                    if (const int mask = _mm_movemask_epi8(hits)) {
                        // The bytes stored past the stop are written over by what follows.
                        const int before = std::countr_zero(unsigned(mask));
                        out = p + before;
                        return i + size_t(before);
                    }
                }
                p += 16;
                i += 16;
                continue;
            }
        }
#endif
        // Four ASCII characters at a time.
        if (i + 4 <= n) {
            std::uint64_t four;
            std::memcpy(&four, in + i, sizeof four);
            if ((four & 0xFF80FF80FF80FF80ull) == 0 &&
                (!kStops || (in[i] != stop && in[i + 1] != stop && in[i + 2] != stop && in[i + 3] != stop))) {
                p[0] = char(in[i]);
                p[1] = char(in[i + 1]);
                p[2] = char(in[i + 2]);
                p[3] = char(in[i + 3]);
                p += 4;
                i += 4;
                continue;
            }
        }
        if (kStops && in[i] == stop) break;
        char32_t c = in[i++];
        if (IsHighSurrogate(c) && i < n && IsLowSurrogate(in[i])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (in[i++] - 0xDC00);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;  // a lone surrogate has no UTF-8 form
        }
        if (c < 0x80) {
            *p++ = static_cast<char>(c);
        } else if (c < 0x800) {
            *p++ = static_cast<char>(0xC0 | (c >> 6));
            *p++ = static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            *p++ = static_cast<char>(0xE0 | (c >> 12));
            *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *p++ = static_cast<char>(0x80 | (c & 0x3F));
        } else {
            *p++ = static_cast<char>(0xF0 | (c >> 18));
            *p++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *p++ = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    out = p;
    return i;
}

}  // namespace

std::string ToUtf8(std::u16string_view text) {
    std::string out(Utf8Length(text), '\0');
    char* p = out.data();
    Convert<false>(text, u'\0', p);
    return out;
}

char* PutUtf8(std::u16string_view text, char* out) {
    Convert<false>(text, u'\0', out);
    return out;
}

std::size_t PutUtf8Until(std::u16string_view text, char16_t stop, char*& out) { return Convert<true>(text, stop, out); }

Text FromUtf8(std::string_view bytes) {
    Text out(bytes.size(), u'\0');
    auto p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto end = p + bytes.size();
    char16_t* q = out.data();
    while (p < end) {
        char32_t code;
        std::size_t length = Utf8SequenceAt(p, end, code);
        if (length == 0) {
            code = 0xFFFD;
            length = 1;
        }
        q = PutUtf16(code, q);
        p += length;
    }
    out.resize(std::size_t(q - out.data()));
    return out;
}
