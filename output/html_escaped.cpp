/*
 * Escapes text for markup in one pass, so the "&" of a reference just written is not escaped
 * again.
 */
#include "output/html_escaped.h"

#include "platform/id_placeholder.h"

using namespace std::string_view_literals;

void AppendHtmlEscaped(Text& out, std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        switch (const char16_t c = text[i]) {
            case u'&': out += u"&amp;"sv; break;
            case u'<': out += u"&lt;"sv; break;
            case u'>': out += u"&gt;"sv; break;
            case u'"': out += u"&quot;"sv; break;
            case u'\'': out += u"&#039;"sv; break;
            // In "$5 $ID$" the first "$" stays and the second becomes "&#36;".
            case u'$': out += StartsIdPlaceholder(text, i) ? u"&#36;"sv : u"$"sv; break;
            default: out += c;
        }
    }
}
