#include "resources/toolbar_bitmap.h"

#include <array>
#include <cstdint>

namespace {

constexpr int kSize = 16;

struct PaletteEntry {
    char key;
    std::uint32_t rgb;  // 0xRRGGBB
};

constexpr PaletteEntry kPalette[] = {
    {'.', 0xC0C0C0},  // the unused corners
    {'k', 0x5A5A5A},  // grid lines
    {'b', 0x2F6BD6},  // header bar
    {'w', 0xFFFFFF},  // cells
    {'G', 0x2E9E3E},  // badge
    {'W', 0xFFFFFF},  // the badge's edge and plus sign
};

// A small grid with a blue header bar; a green round badge with a plus sign, edged in
// white, sits in the lower right corner.
constexpr const char* kPixels[kSize] = {
    "................",
    "kkkkkkkkkkkkkk..",
    "kbbbbbbbbbbbbk..",
    "kbbbbbbbbbbbbk..",
    "kkkkkkkkkkkkkk..",
    "kwwwwkwwwkwwwk..",
    "kwwwwkwwwkwwwk..",
    "kkkkkkkkkkkkkk..",
    "kwwwwkwwwkWWWW..",
    "kwwwwkwwwWGGGGW.",
    "kkkkkkkkWGGWWGGW",
    "kwwwwkwwWGWWWWGW",
    "kwwwwkwwWGWWWWGW",
    "kkkkkkkkWGGWWGGW",
    ".........WGGGGW.",
    "..........WWWW..",
};

constexpr std::uint32_t ColorOf(char key) {
    for (const PaletteEntry& entry : kPalette) {
        if (entry.key == key) return entry.rgb;
    }
    return 0;
}

constexpr int kHeaderSize = 40;
constexpr int kRowBytes = kSize * 3;  // already a multiple of four
using Dib = std::array<std::uint8_t, kHeaderSize + kSize * kRowBytes>;

constexpr void Put32(Dib& dib, int at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) dib[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A device-independent bitmap as the resource compiler stores it: the info header,
// then the rows bottom-up, each pixel blue, green, red.
constexpr Dib MakeDib() {
    Dib dib{};
    Put32(dib, 0, kHeaderSize);
    Put32(dib, 4, kSize);
    Put32(dib, 8, kSize);
    dib[12] = 1;   // planes
    dib[14] = 24;  // bits per pixel
    Put32(dib, 20, kSize * kRowBytes);
    for (int y = 0; y < kSize; ++y) {
        const int row = kHeaderSize + (kSize - 1 - y) * kRowBytes;
        for (int x = 0; x < kSize; ++x) {
            const std::uint32_t rgb = ColorOf(kPixels[y][x]);
            dib[row + 3 * x] = static_cast<std::uint8_t>(rgb);
            dib[row + 3 * x + 1] = static_cast<std::uint8_t>(rgb >> 8);
            dib[row + 3 * x + 2] = static_cast<std::uint8_t>(rgb >> 16);
        }
    }
    return dib;
}

constexpr Dib kToolbarDib = MakeDib();

}  // namespace

const ResourceEntry kToolbarBitmapResources[] = {
    {u"BITMAP", u"#32759", kToolbarDib.data(), kToolbarDib.size()},
};
const std::size_t kToolbarBitmapResourceCount = std::size(kToolbarBitmapResources);
