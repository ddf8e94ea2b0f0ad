#include "output/link_cell.h"

#include <type_traits>

#include "platform/ascii_case.h"
#include "platform/trim_space.h"

namespace {

constexpr std::string_view kSchemes[] = {"http://", "https://"};

// Browsers drop leading controls and blanks from an address before they read its scheme.
bool IsSkipped(char16_t c) { return c <= 0x20 || (c >= 0x7F && c <= 0x9F) || IsTrimmedSpace(c); }

template <class Char>
bool StartsWithScheme(std::basic_string_view<Char> cell, std::string_view scheme) {
    if (cell.size() < scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (AsciiLower(char16_t(static_cast<std::make_unsigned_t<Char>>(cell[i]))) != char16_t(scheme[i])) return false;
    return true;
}

template <class Char>
std::basic_string_view<Char> WithoutSkipped(std::basic_string_view<Char> cell) {
    std::size_t start = 0;
    while (start < cell.size() && IsSkipped(char16_t(static_cast<std::make_unsigned_t<Char>>(cell[start])))) ++start;
    return cell.substr(start);
}

template <class Char>
bool IsLink(std::basic_string_view<Char> cell) {
    cell = WithoutSkipped(cell);
    for (const std::string_view scheme : kSchemes)
        if (StartsWithScheme(cell, scheme)) return true;
    return false;
}

// What a script's trim() takes off: a line's white space but U+0085.
bool IsScriptSpace(char16_t c) { return IsTrimmedSpace(c) && c != 0x0085; }

template <class Char>
std::basic_string_view<Char> AddressOf(std::basic_string_view<Char> cell) {
    return TrimSpace(WithoutSkipped(cell), TrimEnds::kBack, IsScriptSpace);
}

}  // namespace

bool IsLinkCell(std::u16string_view cell) { return IsLink(cell); }
bool IsLinkCell(std::string_view cell) { return IsLink(cell); }
std::u16string_view LinkAddress(std::u16string_view cell) { return AddressOf(cell); }
std::string_view LinkAddress(std::string_view cell) { return AddressOf(cell); }
