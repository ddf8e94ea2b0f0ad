/*
 * Turns point sizes, colours and separated texts into the values callers need, and creates or
 * tests folders on disk. No function keeps state, so calls need no order. Colours hold red in the
 * low byte, then green and blue; Channel picks one by its shift.
 */
#include "core/helpers.h"

#include <sys/stat.h>

#include <cstdio>
#include <string>

namespace {

// Rows must stay in ascending maxPoints order, since the lookup stops at the first row that is
// large enough.
struct PixelSize {
    int maxPoints;
    const char16_t* pixels;
};

// Point sizes the Style page offers, each with the pixel text the style sheet writes.
constexpr PixelSize kPixelSizes[] = {
    {6, u"8"},    {7, u"9.3"},  {8, u"11"},   {9, u"12"},   {10, u"13"},  {11, u"15"},
    {12, u"16"},  {13, u"17"},  {14, u"19"},  {15, u"20"},  {16, u"21"},  {18, u"24"},
    {20, u"27"},  {22, u"29"},  {24, u"32"},  {26, u"35"},  {28, u"37"},  {32, u"43"},
    {36, u"48"},  {40, u"53"},  {48, u"64"},  {56, u"75"},  {64, u"85"},  {72, u"96"},
    {80, u"107"}, {88, u"117"}, {96, u"128"}, {104, u"139"}, {112, u"149"}, {120, u"160"},
    {128, u"171"}, {136, u"181"}, {144, u"192"}, {152, u"203"}, {160, u"213"},
};
constexpr const char16_t* kPixelsAboveTable = u"12";

Text FromAscii(const char* text) {
    Text out;
    for (; *text; ++text) out += static_cast<char16_t>(*text);
    return out;
}

std::int32_t Wrap32(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

int Channel(COLORREF color, int shift) { return static_cast<int>((color >> shift) & 0xFF); }

bool MakeFolder(const Text& path) { return ::mkdir(ToUtf8(path).c_str(), 0777) == 0; }

}  // namespace

// A size between two rows takes the larger: 17 stops at the row for 18 and gives 24, while
// anything up to 6 gives 8.
Text PointSizeToPixels(int pointSize) {
    for (const PixelSize& row : kPixelSizes) {
        if (pointSize <= row.maxPoints) return row.pixels;
    }
    return kPixelsAboveTable;
}

Text ColorToHex(COLORREF color) {
    // Seven characters, # and three two-digit pairs, plus the terminator fill it exactly.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", Channel(color, 0), Channel(color, 8),
                  Channel(color, 16));
    return FromAscii(buffer);
}

COLORREF BlendColor(COLORREF base, COLORREF over, int alpha) {
    // Each term is truncated on its own; alpha is not clamped, so out-of-range values
    // wrap as 32-bit signed arithmetic does and the low 8 bits decide.
    const std::int32_t w = Wrap32(255 - static_cast<std::int64_t>(alpha));
    COLORREF result = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        // With alpha 50, w is 205: base 128 gives 26240 / 255 = 102, over 255 gives 50, and the
        // channel becomes 152.
        const std::int32_t baseTerm = Wrap32(std::int64_t{Channel(base, shift)} * w) / 255;
        const std::int32_t overTerm = Wrap32(std::int64_t{Channel(over, shift)} * alpha) / 255;
        const std::int32_t mixed = Wrap32(std::int64_t{baseTerm} + overTerm);
        result |= (static_cast<COLORREF>(mixed) & 0xFF) << shift;
    }
    return result;
}

Text ExtractField(const Text& text, int index, char16_t separator) {
    if (index < 0) return {};
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) {
        const std::size_t next = text.find(separator, start);
        if (next == Text::npos) return {};
        // For Column1|auto|true and index 1, start moves from 0 to 8; the separator at 12 then
        // ends auto.
        start = next + 1;
    }
    const std::size_t end = text.find(separator, start);
    return text.substr(start, end == Text::npos ? Text::npos : end - start);
}

void AddUnique(TextList& list, const Text& text) {
    for (const Text& entry : list) {
        if (entry == text) return;
    }
    list.push_back(text);
}

bool CreateFolderPath(const Text& path) {
    // Starting at 1 skips a leading slash. These results are ignored because a parent may already
    // exist; only the last folder's result counts.
    for (std::size_t i = path.find(u'/', 1); i != Text::npos; i = path.find(u'/', i + 1)) {
        MakeFolder(path.substr(0, i));
    }
    return MakeFolder(path);
}

bool PathExists(const Text& path, int wantFolder) {
    struct stat info;
    if (::stat(ToUtf8(path).c_str(), &info) != 0) return false;
    const bool isFolder = S_ISDIR(info.st_mode);
    // With wantFolder 0, whatever exists and is not a folder matches.
    return isFolder == (wantFolder != 0);
}
