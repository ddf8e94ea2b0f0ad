/*
 * Turns fontconfig's list of faces into one LogFont-style description per family. The source
 * gathers the faces, keeps the one nearest to regular for each family name, then hands the
 * descriptions to the visitor until it answers false. Patterns are borrowed from the font set,
 * which therefore has to live until the last visit.
 */
#include "controls/font_source.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

namespace {

// Windows weight (100..900) for a fontconfig weight.
int WeightOf(FcPattern* pattern) {
    // The getter leaves its argument alone when the property is missing, so such a face counts as
    // regular, 400.
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(pattern, FC_WEIGHT, 0, &weight);
    return FcWeightToOpenType(weight);
}

int SlantOf(FcPattern* pattern) {
    int slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(pattern, FC_SLANT, 0, &slant);
    return slant;
}

// How far a face is from the typeface's regular face; the nearest one speaks for it.
int DistanceFromRegular(FcPattern* pattern) {
    // Bold upright scores 300, regular italic 1000 and bold italic 1300, so the slant outweighs
    // the weight and an upright face wins.
    return std::abs(WeightOf(pattern) - 400) + (SlantOf(pattern) != FC_SLANT_ROMAN ? 1000 : 0);
}

// Returns a copy of the first value, which stays valid after the pattern is gone; a missing
// property gives an empty string.
std::string StringOf(FcPattern* pattern, const char* object) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || !value) return {};
    return reinterpret_cast<const char*>(value);
}

EnumeratedFont Describe(FcPattern* pattern, const std::string& family) {
    EnumeratedFont font{};
    LogFont& logFont = font.logFont;
    // Any other format, such as CFF, is reported as raster below, and the font list's filter then
    // leaves it out.
    const bool trueType = StringOf(pattern, FC_FONTFORMAT) == "TrueType";
    FcBool symbol = FcFalse;
    FcPatternGetBool(pattern, FC_SYMBOL, 0, &symbol);
    int spacing = FC_PROPORTIONAL;
    FcPatternGetInteger(pattern, FC_SPACING, 0, &spacing);

    logFont.lfHeight = 16;
    logFont.lfWeight = WeightOf(pattern);
    logFont.lfItalic = SlantOf(pattern) != FC_SLANT_ROMAN;
    logFont.lfCharSet = symbol ? SYMBOL_CHARSET : ANSI_CHARSET;
    logFont.lfOutPrecision = trueType ? 3 : 1;   // stroke precision for outlines, string otherwise
    logFont.lfClipPrecision = 2;                 // stroke clipping
    logFont.lfQuality = 1;                       // draft
    logFont.lfPitchAndFamily = spacing >= FC_MONO ? 1 : 2;  // fixed or variable pitch
    SetFaceName(logFont, FromUtf8(family));
    font.fontType = trueType ? TRUETYPE_FONTTYPE : RASTER_FONTTYPE;
    return font;
}

}  // namespace

// Cuts the name to 31 UTF-16 units and zeroes the rest, so a name of 40 units keeps its first 31
// and no trace of an earlier, longer name remains.
void SetFaceName(LogFont& logFont, const Text& name) {
    const std::size_t count = std::min<std::size_t>(name.size(), 31);
    std::fill(std::begin(logFont.lfFaceName), std::end(logFont.lfFaceName), u'\0');
    std::copy_n(name.begin(), count, logFont.lfFaceName);
}

// Stops at the first zero, or at the end of the array if there is none.
Text FaceName(const LogFont& logFont) {
    const char16_t* end = std::find(std::begin(logFont.lfFaceName), std::end(logFont.lfFaceName), u'\0');
    return Text(logFont.lfFaceName, end);
}

// The source keeps only the config pointer, so a config passed in must outlive it. Null means
// fontconfig's current configuration; if that can't be initialised, nothing is visited.
FontSource FontconfigSource(void* config) {
    return [config](const std::function<bool(const EnumeratedFont&)>& visit) {
        FcConfig* fcConfig = static_cast<FcConfig*>(config);
        if (!fcConfig && !FcInit()) return;
        FcPattern* all = FcPatternCreate();
        // The empty pattern matches every font, and the results carry only the properties named
        // here. One that a helper reads but this list omits would silently fall back to its
        // default.
        FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_FONTFORMAT, FC_SYMBOL, FC_WEIGHT,
                                                FC_SLANT, FC_SPACING, FC_FILE, nullptr);
        FcFontSet* set = FcFontList(fcConfig, all, objects);
        FcObjectSetDestroy(objects);
        FcPatternDestroy(all);
        if (!set) return;

        // One entry per typeface, described by its most regular face; the first
        // family name of a face is the one it is known by.
        std::map<std::string, FcPattern*> typefaces;
        for (int i = 0; i < set->nfont; ++i) {
            FcPattern* pattern = set->fonts[i];
            const std::string family = StringOf(pattern, FC_FAMILY);
            if (family.empty()) continue;
            auto [it, inserted] = typefaces.emplace(family, pattern);
            if (!inserted) {
                const int distance = DistanceFromRegular(pattern);
                const int best = DistanceFromRegular(it->second);
                // If Bold (300) is listed first, Regular (0) replaces it. Equal distances go to
                // the smaller file path, so the choice doesn't depend on listing order.
                if (distance < best ||
                    (distance == best && StringOf(pattern, FC_FILE) < StringOf(it->second, FC_FILE)))
                    it->second = pattern;
            }
        }
        // The map yields families in byte order of their names.
        for (const auto& [family, pattern] : typefaces) {
            if (!visit(Describe(pattern, family))) break;
        }
        FcFontSetDestroy(set);
    };
}
