/*
 * Turns a registered bitmap resource, an info header followed by pixel rows, into a newly
 * allocated bitmap. The header fields are checked first, then the total size, and only then is
 * memory taken and the rows copied. The copy drops the row padding and puts the top row first.
 */
#include "platform/bitmap_resource.h"

#include <cstdint>
#include <cstdlib>

#include "platform/resources.h"

namespace {

std::int32_t Read32(const unsigned char* p) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                                     (static_cast<std::uint32_t>(p[2]) << 16) |
                                     (static_cast<std::uint32_t>(p[3]) << 24));
}

constexpr std::size_t kInfoHeaderSize = 40;
constexpr int kMaxSide = 4096;

}  // namespace

HBITMAP LoadBitmapResource(const Text& name) {
    const ResourceEntry* entry = FindResource(name, u"BITMAP");
    if (!entry || entry->size < kInfoHeaderSize) return nullptr;
    const unsigned char* data = entry->data;
    // The header states its own length, and the pixel rows start right after it.
    const std::size_t headerSize = static_cast<std::uint32_t>(Read32(data));
    const int width = Read32(data + 4);
    const int height = Read32(data + 8);
    const int bitsPerPixel = data[14] | (data[15] << 8);
    if (headerSize < kInfoHeaderSize || bitsPerPixel != 24 || width <= 0 || width > kMaxSide || height == 0 ||
        std::abs(height) > kMaxSide) {
        return nullptr;
    }
    const int rows = std::abs(height);
    // Stored rows are padded to a multiple of four bytes: width 5 takes 15 bytes of pixels and 16
    // with padding.
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    // Past this check the row pointers below stay inside the resource.
    if (entry->size < headerSize + rowBytes * rows) return nullptr;

    auto* bitmap = new Bitmap;
    bitmap->width = width;
    bitmap->height = rows;
    bitmap->bitsPerPixel = 24;
    bitmap->pixels.reserve(static_cast<std::size_t>(width) * 3 * rows);
    for (int y = 0; y < rows; ++y) {
        // A positive height means the rows are stored bottom-up.
        const int stored = height > 0 ? rows - 1 - y : y;
        const unsigned char* row = data + headerSize + rowBytes * stored;
        bitmap->pixels.insert(bitmap->pixels.end(), row, row + static_cast<std::size_t>(width) * 3);
    }
    return bitmap;
}
