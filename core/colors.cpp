/*
 * Turns colours into text and back, and mixes two of them. A COLORREF keeps red in its low byte
 * and blue in its third, the reverse of "#RRGGBB", so both directions reorder the channels. The
 * raw number forms are taken as they are.
 */
#include "core/colors.h"

#include <cstdint>
#include <cstdio>

#include "platform/int_text.h"

namespace {

std::int32_t Wrap32(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

int Channel(COLORREF color, int shift) { return static_cast<int>((color >> shift) & 0xFF); }

}  // namespace

Text ColorToHex(COLORREF color) {
    // "#", six digits and the terminator fill it exactly.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", Channel(color, 0), Channel(color, 8),
                  Channel(color, 16));
    return FromUtf8(buffer);
}

COLORREF BlendColor(COLORREF base, COLORREF over, int alpha) {
    // Each term is truncated on its own; alpha is not clamped, so out-of-range values
    // wrap as 32-bit signed arithmetic does and the low 8 bits decide.
    const std::int32_t w = Wrap32(255 - static_cast<std::int64_t>(alpha));
    COLORREF result = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        // Truncating both terms can lose one: 200 over 200 at alpha 128 gives 99 + 100 = 199.
        const std::int32_t baseTerm = Wrap32(std::int64_t{Channel(base, shift)} * w) / 255;
        const std::int32_t overTerm = Wrap32(std::int64_t{Channel(over, shift)} * alpha) / 255;
        const std::int32_t mixed = Wrap32(std::int64_t{baseTerm} + overTerm);
        result |= (static_cast<COLORREF>(mixed) & 0xFF) << shift;
    }
    return result;
}

std::optional<COLORREF> ReadColorText(std::string_view text) {
    // A leading "#" settles the form: a wrong length or digit ends here and is not tried as a
    // number.
    if (!text.empty() && text[0] == '#') {
        std::uint32_t rgb = 0;
        if (text.size() != 7 || !ParseHexDigits(text.substr(1), rgb)) return std::nullopt;
        const std::uint32_t red = rgb >> 16, green = (rgb >> 8) & 0xFF, blue = rgb & 0xFF;
        // "#112233" gives 0x332211.
        return red | (green << 8) | (blue << 16);
    }
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        std::uint32_t bits = 0;
        if (!ParseHexDigits(text.substr(2), bits)) return std::nullopt;
        return bits;
    }
    std::int64_t value = 0;
    if (!ParseBoundedNumber(text, 0, UINT32_MAX, value)) return std::nullopt;
    return static_cast<COLORREF>(value);
}
