/*
 * Copies a text in runs, cut at each placeholder.
 */
#include "output/css_text.h"

#include "platform/id_placeholder.h"

void AppendCssText(Text& out, std::u16string_view text) {
    std::size_t plainStart = 0;
    for (std::size_t at = FindIdPlaceholder(text); at != text.npos; at = FindIdPlaceholder(text, at + 1)) {
        out.append(text.substr(plainStart, at - plainStart));
        out += u"\\24 ";
        // Skips only the "$"; "ID$" goes out with the next run.
        plainStart = at + 1;
    }
    out.append(text.substr(plainStart));
}
