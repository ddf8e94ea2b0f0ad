#include "output/js_literal.h"

#include <span>

namespace {

struct Escape {
    char16_t character;
    std::u16string_view replacement;
};

// Line terminators end a script string; "<" could start "</script" or "<!--".
constexpr Escape kScriptEscapes[] = {
    {u'\\', u"\\\\"},
    {u'\'', u"\\'"},
    {u'\r', u"\\r"},
    {u'\n', u"\\n"},
    {u'\u2028', u"\\u2028"},
    {u'\u2029', u"\\u2029"},
    {u'<', u"\\x3C"},
};

// The same, but a "<" that the plug-in would parse as a tag is written as an entity.
constexpr Escape kMarkupEscapes[] = {
    {u'\\', u"\\\\"},
    {u'\'', u"\\'"},
    {u'\r', u"\\r"},
    {u'\n', u"\\n"},
    {u'\u2028', u"\\u2028"},
    {u'\u2029', u"\\u2029"},
    {u'<', u"&lt;"},
};

const Escape* FindEscape(std::span<const Escape> escapes, char16_t character) {
    for (const Escape& escape : escapes) {
        if (escape.character == character) return &escape;
    }
    return nullptr;
}

void AppendEscaped(Text& out, std::u16string_view text, std::span<const Escape> escapes) {
    std::size_t plainStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Escape* escape = FindEscape(escapes, text[i]);
        if (!escape) continue;
        out.append(text.substr(plainStart, i - plainStart));
        out.append(escape->replacement);
        plainStart = i + 1;
    }
    out.append(text.substr(plainStart));
}

}  // namespace

void AppendJsLiteral(Text& out, std::u16string_view text) { AppendEscaped(out, text, kScriptEscapes); }

void AppendJsMarkupLiteral(Text& out, std::u16string_view text) { AppendEscaped(out, text, kMarkupEscapes); }
