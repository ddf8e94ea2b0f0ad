#pragma once
// A fuzz input read as UTF-16LE units, any unit included; an odd last byte is left out.
#include <cstddef>
#include <cstdint>

#include "platform/text.h"

inline Text Utf16LeUnits(const std::uint8_t* data, std::size_t size) {
    Text units;
    units.reserve(size / 2);
    for (std::size_t i = 0; i + 1 < size; i += 2) units += char16_t(data[i] | (data[i + 1] << 8));
    return units;
}
