#include "output/js_literal.h"

#include "platform/id_placeholder.h"

namespace {

struct Escape {
    char16_t character;
    std::u16string_view replacement;
};

// Line terminators end a script string; "<" (written by the callers' rule) could start
// "</script" or "<!--".
constexpr Escape kEscapes[] = {
    {u'\\', u"\\\\"},
    {u'\'', u"\\'"},
    {u'\r', u"\\r"},
    {u'\n', u"\\n"},
    {u'\u2028', u"\\u2028"},
    {u'\u2029', u"\\u2029"},
};

const Escape* FindEscape(char16_t character) {
    for (const Escape& escape : kEscapes) {
        if (escape.character == character) return &escape;
    }
    return nullptr;
}

// A typed "$ID$" must not be filled in by the host.
constexpr std::u16string_view kDollar = u"\\u0024";

void AppendEscaped(Text& out, std::u16string_view text, std::u16string_view lessThan) {
    std::size_t plainStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Escape* escape = FindEscape(text[i]);
        const bool placeholder = StartsIdPlaceholder(text, i);
        if (!escape && !placeholder && text[i] != u'<') continue;
        out.append(text.substr(plainStart, i - plainStart));
        out.append(escape ? escape->replacement : placeholder ? kDollar : lessThan);
        plainStart = i + 1;
    }
    out.append(text.substr(plainStart));
}

}  // namespace

void AppendJsLiteral(Text& out, std::u16string_view text) { AppendEscaped(out, text, u"\\x3C"); }

void AppendJsMarkupLiteral(Text& out, std::u16string_view text) { AppendEscaped(out, text, u"&lt;"); }

Text QuotedJsLiteral(std::u16string_view text) {
    Text out = u"'";
    AppendJsLiteral(out, text);
    out += u'\'';
    return out;
}
