#include "platform/generic_font_family.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <memory>
#include <string>

namespace {

constexpr std::u16string_view kSansSerif = u"sans-serif";

struct Generic {
    const char* fontconfig;
    std::u16string_view css;
};

constexpr Generic kGenerics[] = {
    {"serif", u"serif"},
    {"sans-serif", kSansSerif},
    {"sans", kSansSerif},
    {"monospace", u"monospace"},
    {"mono", u"monospace"},
};

struct PatternFree {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

const Generic* GenericNamed(const char* family) {
    for (const Generic& generic : kGenerics)
        if (strcasecmp(generic.fontconfig, family) == 0) return &generic;
    return nullptr;
}

Pattern FamilyPattern(const std::string& family) {
    Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    return pattern;
}

// Installed under that very name, not a substitute, with every glyph of one width.
bool InstalledWithFixedPitch(FcConfig* config, const std::string& family) {
    Pattern pattern = FamilyPattern(family);
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(config, pattern.get(), &result));
    FcChar8* found = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &found) != FcResultMatch) return false;
    int spacing = FC_PROPORTIONAL;
    FcPatternGetInteger(match.get(), FC_SPACING, 0, &spacing);
    return strcasecmp(reinterpret_cast<const char*>(found), family.c_str()) == 0 && spacing >= FC_MONO;
}

}  // namespace

std::u16string_view GenericFontFamily(std::u16string_view font, FcConfig* given) {
    // The machine's configuration of our own, let go of when done: the library's shared one
    // would stay for the life of the process, and the host's own fonts are not ours to set up.
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> own(given ? nullptr : FcInitLoadConfigAndFonts(),
                                                                   &FcConfigDestroy);
    FcConfig* config = given ? given : own.get();
    if (!config) return kSansSerif;
    const std::string family = ToUtf8(font);
    if (InstalledWithFixedPitch(config, family)) return u"monospace";
    // The aliases of the configuration append the generic families a name stands for.
    Pattern pattern = FamilyPattern(family);
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(pattern.get(), FC_FAMILY, i, &value) == FcResultMatch; ++i) {
        if (const Generic* generic = GenericNamed(reinterpret_cast<const char*>(value))) return generic->css;
    }
    return kSansSerif;
}
