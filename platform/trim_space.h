#pragma once
// Trimming white space off the ends of a text, the one way every reader and generator does it.
#include <algorithm>
#include <iterator>
#include <string_view>
#include <type_traits>

namespace trim_space_detail {

inline constexpr char16_t kSpacesAbove0x80[] = {
    0x0085, 0x00A0, 0x1680, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006, 0x2007,
    0x2008, 0x2009, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000, 0xFEFF,
};

}  // namespace trim_space_detail

// The white space trimmed off a line of data; the byte-order mark U+FEFF counts as one.
constexpr bool IsTrimmedSpace(char16_t c) {
    using trim_space_detail::kSpacesAbove0x80;
    if (c < 0x80) return c == u' ' || (c >= 0x09 && c <= 0x0D);
    return std::find(std::begin(kSpacesAbove0x80), std::end(kSpacesAbove0x80), c) != std::end(kSpacesAbove0x80);
}

enum class TrimEnds { kBoth, kBack };

// text without the characters isSpace picks at its ends; 8-bit text is looked at byte by
// byte, each byte as the character of the same number.
template <class Char>
constexpr std::basic_string_view<Char> TrimSpace(std::basic_string_view<Char> text, TrimEnds ends = TrimEnds::kBoth,
                                                 bool (*isSpace)(char16_t) = IsTrimmedSpace) {
    const auto unit = [](Char c) { return char16_t(static_cast<std::make_unsigned_t<Char>>(c)); };
    if (ends == TrimEnds::kBoth)
        while (!text.empty() && isSpace(unit(text.front()))) text.remove_prefix(1);
    while (!text.empty() && isSpace(unit(text.back()))) text.remove_suffix(1);
    return text;
}
