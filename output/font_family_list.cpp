/*
 * Writes a font setting into a style value as typed, then decides from a trimmed, unquoted copy of
 * the name whether a generic family has to follow.
 */
#include "output/font_family_list.h"

#include <algorithm>
#include <iterator>

#include "output/css_text.h"
#include "platform/ascii_case.h"
#include "platform/generic_font_family.h"
#include "platform/trim_space.h"

namespace {

// The generic families of the style sheets' language.
constexpr std::u16string_view kGenericFamilies[] = {
    u"serif", u"sans-serif", u"monospace", u"cursive", u"fantasy", u"system-ui",
    u"ui-serif", u"ui-sans-serif", u"ui-monospace", u"ui-rounded", u"math", u"emoji", u"fangsong",
};

bool IsGenericFamily(std::u16string_view name) {
    return std::any_of(std::begin(kGenericFamilies), std::end(kGenericFamilies),
                       [name](std::u16string_view generic) { return EqualIgnoringAsciiCase(name, generic); });
}

// A name written in quotes is looked up without them.
std::u16string_view Unquoted(std::u16string_view name) {
    // The size test matters for a lone quote mark, which is its own front and back: size() - 2
    // would wrap around.
    if (name.size() >= 2 && (name.front() == u'"' || name.front() == u'\'') && name.back() == name.front())
        return name.substr(1, name.size() - 2);
    return name;
}

}  // namespace

void AppendFontFamilyList(Text& out, std::u16string_view font) {
    AppendCssText(out, font);
    const std::u16string_view name = Unquoted(TrimSpace(font, TrimEnds::kBoth));
    // The comma is looked for in the text as typed, so one inside quotes also counts as a list.
    if (name.empty() || font.find(u',') != std::u16string_view::npos || IsGenericFamily(name)) return;
    out += u", ";
    out += GenericFontFamily(name);
}
