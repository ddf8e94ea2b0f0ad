#pragma once
// The installed typefaces as the font list sees them: one description record per
// typeface with its font type, read from fontconfig or supplied by a test.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/text.h"

// The platform's logical-font record, kept whole with each list item.
struct LogFont {
    std::int32_t lfHeight;
    std::int32_t lfWidth;
    std::int32_t lfEscapement;
    std::int32_t lfOrientation;
    std::int32_t lfWeight;
    std::uint8_t lfItalic;
    std::uint8_t lfUnderline;
    std::uint8_t lfStrikeOut;
    std::uint8_t lfCharSet;
    std::uint8_t lfOutPrecision;
    std::uint8_t lfClipPrecision;
    std::uint8_t lfQuality;
    std::uint8_t lfPitchAndFamily;
    char16_t lfFaceName[32];
};
static_assert(sizeof(LogFont) == 92, "the record is copied whole, as the platform lays it out");

// Font types as the enumeration reports them.
constexpr unsigned RASTER_FONTTYPE = 0x0001;
constexpr unsigned DEVICE_FONTTYPE = 0x0002;
constexpr unsigned TRUETYPE_FONTTYPE = 0x0004;

constexpr std::uint8_t ANSI_CHARSET = 0;
constexpr std::uint8_t SYMBOL_CHARSET = 2;

struct EnumeratedFont {
    LogFont logFont;
    unsigned fontType;
};

// Calls visit once per installed typeface until it answers false.
using FontSource = std::function<void(const std::function<bool(const EnumeratedFont&)>& visit)>;

// Copies a face name into the record, cut to the record's 31 characters.
void SetFaceName(LogFont& logFont, const Text& name);
Text FaceName(const LogFont& logFont);

// Typefaces from fontconfig. config: the configuration to list, null for the current one.
// TrueType is fontconfig's font format "TrueType"; a font carrying a symbol character
// map has the symbol character set.
FontSource FontconfigSource(void* config = nullptr);
