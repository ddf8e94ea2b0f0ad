#pragma once
// The character that cuts a row into cells, as a code point: one beyond the BMP is a
// surrogate pair in the row's 16-bit text and cuts only where the whole pair stands.
#include <cstddef>
#include <string_view>

#include "platform/text.h"
#include "platform/text_scan.h"

using Separator = char32_t;

constexpr bool IsPairSeparator(Separator separator) { return separator > 0xFFFF; }
constexpr char16_t HighUnit(Separator separator) { return char16_t(0xD800 + ((separator - 0x10000) >> 10)); }
constexpr char16_t LowUnit(Separator separator) { return char16_t(0xDC00 + ((separator - 0x10000) & 0x3FF)); }

// How many units of the text one separator takes.
constexpr std::size_t SeparatorLength(Separator separator) { return IsPairSeparator(separator) ? 2 : 1; }

// The first character of a setting, a surrogate pair taken whole; U+0000 for an empty one.
inline Separator FirstCharacter(std::u16string_view setting) {
    if (setting.empty()) return 0;
    const char16_t first = setting[0];
    if (first >= 0xD800 && first <= 0xDBFF && setting.size() > 1 && setting[1] >= 0xDC00 && setting[1] <= 0xDFFF)
        return 0x10000 + ((Separator(first) - 0xD800) << 10) + (setting[1] - 0xDC00);
    return first;
}

// Whether a separator starts at text[at].
inline bool IsSeparatorAt(std::u16string_view text, std::size_t at, Separator separator) {
    if (!IsPairSeparator(separator)) return text[at] == char16_t(separator);
    return text[at] == HighUnit(separator) && at + 1 < text.size() && text[at + 1] == LowUnit(separator);
}

// Index of the first separator at or after from, or npos. 8-bit text holds no separator
// beyond ASCII.
inline std::size_t FindSeparator(std::u16string_view text, Separator separator, std::size_t from) {
    if (!IsPairSeparator(separator)) return FindUnit(text, char16_t(separator), from);
    for (std::size_t at = FindUnit(text, HighUnit(separator), from); at != text.npos;
         at = FindUnit(text, HighUnit(separator), at + 1))
        if (IsSeparatorAt(text, at, separator)) return at;
    return text.npos;
}
inline std::size_t FindSeparator(std::string_view text, Separator separator, std::size_t from) {
    return separator < 0x80 ? text.find(char(separator), from) : text.npos;
}

inline std::size_t CountSeparators(std::u16string_view text, Separator separator) {
    if (!IsPairSeparator(separator)) return CountUnit(text, char16_t(separator));
    std::size_t count = 0;
    for (std::size_t at = FindSeparator(text, separator, 0); at != text.npos; at = FindSeparator(text, separator, at + 2))
        ++count;
    return count;
}
inline std::size_t CountSeparators(std::string_view text, Separator separator) {
    return separator < 0x80 ? CountByte(text, char(separator)) : 0;
}
