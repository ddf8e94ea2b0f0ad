#include "output/json_string.h"

#include <algorithm>
#include <cstdint>

#include "platform/id_placeholder.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

std::size_t JsonExtra(std::u16string_view text) {
    std::size_t extra = 0;
    for (const char16_t c : text) extra += JsonExtra(c);
    return extra;
}

std::size_t JsonExtra(std::string_view ascii) {
    const char* p = ascii.data();
    const char* const end = p + ascii.size();
    std::size_t extra = 0;
#if defined(__SSE2__)
    // Each lane counts up to 255 of each kind before the lanes are summed up.
    const __m128i quote = _mm_set1_epi8('"'), backslash = _mm_set1_epi8('\\');
    const __m128i less = _mm_set1_epi8('<'), space = _mm_set1_epi8(0x20), zero = _mm_setzero_si128();
    while (end - p >= 16) {
        const char* const blockEnd = p + std::min<std::ptrdiff_t>((end - p) / 16, 255) * 16;
        __m128i ones = zero, fives = zero;
        for (; p < blockEnd; p += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            // A matching lane compares to 0xFF, which is -1, so subtracting it adds one to the
            // count.
            ones = _mm_sub_epi8(ones, _mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, backslash)));
            // The comparison is signed, so a byte of 0x80 or more would count as a control
            // character: the input must be ASCII.
            fives = _mm_sub_epi8(fives, _mm_or_si128(_mm_cmplt_epi8(v, space), _mm_cmpeq_epi8(v, less)));
        }
        // Five extra for each unit escaped in full: each lane's sum weighed, then all added up.
        const __m128i sums =
            _mm_add_epi64(_mm_sad_epu8(ones, zero), _mm_mul_epu32(_mm_sad_epu8(fives, zero), _mm_set1_epi64x(5)));
        alignas(16) std::uint64_t lanes[2];
        _mm_store_si128(reinterpret_cast<__m128i*>(lanes), sums);
        extra += std::size_t(lanes[0] + lanes[1]);
    }
#endif
    for (; p < end; ++p) extra += JsonExtra(char16_t(*p));
    return extra;
}

void AppendJsonContent(Text& out, std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        char16_t form[6];
        const bool escaped = JsonExtra(c) || StartsIdPlaceholder(text, i);
        out.append(form, std::size_t((escaped ? PutJsonEscape(form, c) : (*form = c, form + 1)) - form));
    }
}
