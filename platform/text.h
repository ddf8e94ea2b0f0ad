#pragma once
// Texts are 16-bit Unicode everywhere inside; UTF-8 only at the edges.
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

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Opaque window handle handed in by the host (a QWidget* on this platform, or null).
using HWND = void*;

std::string ToUtf8(std::u16string_view text);
// Invalid UTF-8 sequences decode as U+FFFD.
Text FromUtf8(std::string_view bytes);
