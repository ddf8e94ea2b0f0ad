/*
 * Lower-cases text unit by unit: ASCII by arithmetic, the rest through the C library with a locale
 * made once and kept. If that locale cannot be made, only ASCII changes.
 */
#include "output/lower_case.h"

#include <clocale>
#include <cwctype>
#include <locale.h>

namespace {

// A fixed Unicode locale, so the mapping never depends on the host's environment.
locale_t UnicodeLocale() {
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    return locale;
}

}  // namespace

Text LowerCase(Text text) {
    const locale_t locale = UnicodeLocale();
    for (char16_t& c : text) {
        if (c >= u'A' && c <= u'Z') {
            c = static_cast<char16_t>(c + (u'a' - u'A'));
        } else if (c >= 0x80 && (c < 0xD800 || c > 0xDFFF) && locale) {
            const wint_t lower = towlower_l(static_cast<wint_t>(c), locale);
            // A larger result would not fit one unit, so the character stays.
            if (lower <= 0xFFFF) c = static_cast<char16_t>(lower);
        }
    }
    return text;
}
