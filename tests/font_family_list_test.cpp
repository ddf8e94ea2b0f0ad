// The style sheet's font family: the designer's font, then the generic family fontconfig on
// the publishing machine knows it as.
#include "output/font_family_list.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/generic_font_family.h"

namespace {

Text Written(std::u16string_view font) {
    Text out = u"x: ";
    AppendFontFamilyList(out, font);
    return out;
}

// By the aliases of this machine's configuration, which every fontconfig installation carries.
TEST(FontFamilyList, TheFontIsFollowedByItsGenericFamilyUnlessItNamesFamiliesItself) {
    const struct {
        std::u16string_view font;
        std::u16string_view written;
    } cases[] = {
        {u"Arial", u"x: Arial, sans-serif"},
        {u"Times New Roman", u"x: Times New Roman, serif"},
        {u"Courier New", u"x: Courier New, monospace"},
        {u"'Times New Roman'", u"x: 'Times New Roman', serif"},
        {u"No Such Typeface \u00c4", u"x: No Such Typeface \u00c4, sans-serif"},
        {u"Arial, Helvetica", u"x: Arial, Helvetica"},
        {u"Georgia,serif", u"x: Georgia,serif"},
        {u"serif", u"x: serif"},
        {u"Monospace", u"x: Monospace"},
        {u"", u"x: "},
        {u"  ", u"x:   "},
    };
    for (const auto& c : cases) EXPECT_EQ(Written(c.font), c.written) << ToUtf8(c.font);
}

// A configuration of the test's own: the aliases it declares, and an installed font of fixed
// pitch that no alias names.
TEST(GenericFontFamily, AliasesThenAFontsOwnPitchThenSansSerif) {
    constexpr const char* kMono = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
    if (!std::filesystem::exists(kMono)) GTEST_SKIP() << kMono << " is not installed";
    FcConfig* config = FcConfigCreate();
    const char* aliases =
        "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\"><fontconfig>"
        "<alias><family>Book Face</family><default><family>serif</family></default></alias>"
        "<alias><family>Typewriter</family><prefer><family>Other</family></prefer>"
        "<default><family>monospace</family></default></alias>"
        "<alias><family>Plain Face</family><default><family>sans-serif</family></default></alias>"
        "</fontconfig>";
    ASSERT_TRUE(FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(aliases), FcTrue));
    ASSERT_TRUE(FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(kMono)));
    const struct {
        std::u16string_view font;
        std::u16string_view generic;
    } cases[] = {
        {u"Book Face", u"serif"},          {u"book face", u"serif"},   {u"Typewriter", u"monospace"},
        {u"Plain Face", u"sans-serif"},    {u"DejaVu Sans Mono", u"monospace"},
        {u"DejaVu Sans", u"sans-serif"},   {u"Arial", u"sans-serif"},
    };
    for (const auto& c : cases) EXPECT_EQ(GenericFontFamily(c.font, config), c.generic) << ToUtf8(c.font);
    FcConfigDestroy(config);
}

}  // namespace
