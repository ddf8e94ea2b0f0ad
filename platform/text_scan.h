#pragma once
// Fast searches over 16-bit text, for the long texts of a large publish.
#include <cstddef>
#include <string_view>

// Index of the first unit at or after from, or npos.
std::size_t FindUnit(std::u16string_view text, char16_t unit, std::size_t from = 0);
std::size_t CountUnit(std::u16string_view text, char16_t unit);
std::size_t CountByte(std::string_view bytes, char byte);
bool IsAscii(std::string_view bytes);
