/*
 * Appends text to out in one pass, swapping the five markup characters for references.
 */
#include "output/html_escaped.h"

using namespace std::string_view_literals;

void AppendHtmlEscaped(Text& out, std::u16string_view text) {
    for (char16_t c : text) {
        switch (c) {
            // References already in text are escaped too: a typed &lt; becomes &amp;lt; and
            // displays as typed.
            case u'&': out += u"&amp;"sv; break;
            case u'<': out += u"&lt;"sv; break;
            case u'>': out += u"&gt;"sv; break;
            case u'"': out += u"&quot;"sv; break;
            case u'\'': out += u"&#039;"sv; break;
            default: out += c;
        }
    }
}
