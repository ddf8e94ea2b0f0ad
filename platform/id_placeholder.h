#pragma once
// "$ID$" in generated text stands for the table's element id, which the host fills in
// as it writes the page. A "$ID$" typed into data or a setting is written with its first
// "$" in the escape of its context, so that only the generator's own placeholders are
// filled in and the typed one reaches the visitor as typed.
#include <cstddef>
#include <string_view>

inline constexpr std::u16string_view kIdPlaceholder = u"$ID$";

// Whether text[at] is the "$" that begins a "$ID$" ("$ID$ID$" has two).
template <class Char>
constexpr bool StartsIdPlaceholder(std::basic_string_view<Char> text, std::size_t at) {
    return text.size() - at >= kIdPlaceholder.size() && text[at] == Char('$') && text[at + 1] == Char('I') &&
           text[at + 2] == Char('D') && text[at + 3] == Char('$');
}

// Where the next "$" that begins a "$ID$" stands from from on, or npos.
template <class Char>
constexpr std::size_t FindIdPlaceholder(std::basic_string_view<Char> text, std::size_t from = 0) {
    for (std::size_t at = text.find(Char('$'), from); at != text.npos; at = text.find(Char('$'), at + 1))
        if (StartsIdPlaceholder(text, at)) return at;
    return text.npos;
}

// How many "$" of text begin a "$ID$": each is written as its escape.
template <class Char>
constexpr std::size_t CountIdPlaceholders(std::basic_string_view<Char> text) {
    std::size_t count = 0;
    for (std::size_t at = FindIdPlaceholder(text); at != text.npos; at = FindIdPlaceholder(text, at + 1)) ++count;
    return count;
}
