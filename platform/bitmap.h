#pragma once
// A device-independent bitmap handle as the module hands it to the host.
#include <cstdint>
#include <vector>

struct Bitmap {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 24;
    // Rows top to bottom, each pixel blue, green, red.
    std::vector<std::uint8_t> pixels;
};
using HBITMAP = Bitmap*;

// The caller of GetToolbarBitmap owns the handle and frees it with this.
inline void DeleteObject(HBITMAP bitmap) { delete bitmap; }
