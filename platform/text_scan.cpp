/*
 * Searches and counts over long texts, each run in two stages: with SSE2 whole 16-byte blocks are
 * compared at once, then a plain pass takes the rest, or everything where SSE2 is missing. Loads
 * are unaligned, so a text may start anywhere, and no block reaches past the end. The counters sum
 * their narrow lanes before these can overflow.
 */
#include "platform/text_scan.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

std::size_t FindUnit(std::u16string_view text, char16_t unit, std::size_t from) {
    if (from >= text.size()) return std::u16string_view::npos;
    const char16_t* p = text.data() + from;
    const char16_t* const end = text.data() + text.size();
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi16(short(unit));
    for (; end - p >= 8; p += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        // The mask has two bits per unit, hence the halving: a first match in lane 3 sets bits 6
        // and 7, and 6 / 2 gives 3.
        if (const int mask = _mm_movemask_epi8(_mm_cmpeq_epi16(v, wanted)))
            return std::size_t(p - text.data()) + std::size_t(std::countr_zero(unsigned(mask))) / 2;
    }
#endif
    for (; p < end; ++p)
        if (*p == unit) return std::size_t(p - text.data());
    return std::u16string_view::npos;
}

std::size_t CountUnit(std::u16string_view text, char16_t unit) {
    const char16_t* p = text.data();
    const char16_t* const end = p + text.size();
    std::size_t count = 0;
#if defined(__SSE2__)
    // Each lane subtracts -1 per match, at most 0x7FFF times before it is summed up.
    const __m128i wanted = _mm_set1_epi16(short(unit));
    while (end - p >= 8) {
        const char16_t* const blockEnd = p + std::min<std::ptrdiff_t>((end - p) / 8, 0x7FFF) * 8;
        __m128i lanes = _mm_setzero_si128();
        for (; p < blockEnd; p += 8)
            lanes = _mm_sub_epi16(lanes, _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), wanted));
        alignas(16) std::int32_t sums[4];
        // Multiplying by one adds neighbouring lanes into 32 bits, reading them as signed; a lane
        // above 0x7FFF would count as negative.
        _mm_store_si128(reinterpret_cast<__m128i*>(sums), _mm_madd_epi16(lanes, _mm_set1_epi16(1)));
        count += std::size_t(sums[0]) + std::size_t(sums[1]) + std::size_t(sums[2]) + std::size_t(sums[3]);
    }
#endif
    return count + std::size_t(std::count(p, end, unit));
}

std::size_t CountByte(std::string_view bytes, char byte) {
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    std::size_t count = 0;
#if defined(__SSE2__)
    // Each lane counts up to 255 matches before the lanes are summed up.
    const __m128i wanted = _mm_set1_epi8(byte);
    while (end - p >= 16) {
        const char* const blockEnd = p + std::min<std::ptrdiff_t>((end - p) / 16, 255) * 16;
        __m128i lanes = _mm_setzero_si128();
        for (; p < blockEnd; p += 16)
            lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), wanted));
        // Adds the eight bytes of each half, at most 8 * 255 = 2040, leaving the two sums in
        // 16-bit words 0 and 4.
        const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());
        count += std::size_t(_mm_cvtsi128_si32(sums)) + std::size_t(_mm_extract_epi16(sums, 4));
    }
#endif
    return count + std::size_t(std::count(p, end, byte));
}

bool IsAscii(std::string_view bytes) {
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
#if defined(__SSE2__)
    __m128i any = _mm_setzero_si128();
    // A byte's top bit, once set, stays set through the OR, so one test after the loop covers all
    // blocks.
    for (; end - p >= 16; p += 16) any = _mm_or_si128(any, _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
    if (_mm_movemask_epi8(any)) return false;
#endif
    return std::all_of(p, end, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}
