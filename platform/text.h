#pragma once
// Texts are 16-bit Unicode everywhere inside; UTF-8 only at the edges.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using Text = std::u16string;
using TextList = std::vector<Text>;
// Ordered by key so that a stored map and its listings come out the same on every run.
using TextMap = std::map<Text, Text>;
// Key and value texts in the order they were stored; a key may come more than once.
using TextPairs = std::vector<std::pair<Text, Text>>;

// Colour as 0x00BBGGRR, red in the low byte.
using COLORREF = std::uint32_t;
// The colour buttons' default colour, under the platform's name.
constexpr COLORREF CLR_DEFAULT = 0xFF000000;

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Opaque window handle handed in by the host (a QWidget* on this platform, or null).
using HWND = void*;

std::string ToUtf8(std::u16string_view text);
// Writes the UTF-8 form of text at out, which has room for three bytes a unit; returns
// the end. A lead surrogate at the end of text has no pair there.
char* PutUtf8(std::u16string_view text, char* out);
// As PutUtf8, up to the first unit equal to stop: returns how many units were
// converted and leaves out past their bytes.
std::size_t PutUtf8Until(std::u16string_view text, char16_t stop, char*& out);
// Invalid UTF-8 sequences decode as U+FFFD.
Text FromUtf8(std::string_view bytes);
