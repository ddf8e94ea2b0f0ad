// The script's literal writers: the input (UTF-16LE) written as the body of a single-quoted
// script string must read back, by the language's own escape rules, as the input itself,
// with "<" as "&lt;" for texts the plug-in shows as markup. The body may hold no quote, no
// line terminator and no "<" of its own, so it can neither end the string nor the script
// element around it, and no "$ID$", which the host would fill in with the table's id.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "output/js_literal.h"
#include "utf16_input.h"

using namespace std::string_view_literals;

namespace {

bool IsLineTerminator(char16_t c) { return c == u'\n' || c == u'\r' || c == u'\u2028' || c == u'\u2029'; }

int HexValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

// The value of n hex digits at text[at], or -1.
long Hex(std::u16string_view text, std::size_t at, std::size_t n) {
    if (text.size() - at < n) return -1;
    long value = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const int digit = HexValue(text[at + i]);
        if (digit < 0) return -1;
        value = value * 16 + digit;
    }
    return value;
}

void PutCodePoint(Text& out, long code) {
    if (code >= 0x10000) {
        out += char16_t(0xD800 + ((code - 0x10000) >> 10));
        out += char16_t(0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
        out += char16_t(code);
    }
}

struct SingleEscape {
    char16_t letter;
    char16_t value;
};
constexpr SingleEscape kSingleEscapes[] = {
    {u'b', u'\b'}, {u't', u'\t'}, {u'n', u'\n'}, {u'v', u'\v'}, {u'f', u'\f'}, {u'r', u'\r'},
};

// Reads the escape whose letter is at body[at] into out; the end of it, or npos when the
// body does not parse. Stricter than the language where no writer has a reason to be: a
// line continuation and a legacy octal escape count as not parsing.
std::size_t ReadEscape(std::u16string_view body, std::size_t at, Text& out) {
    if (at == body.size()) return body.npos;  // the backslash would escape the closing quote
    const char16_t c = body[at];
    for (const SingleEscape& escape : kSingleEscapes) {
        if (c == escape.letter) {
            out += escape.value;
            return at + 1;
        }
    }
    if (IsLineTerminator(c)) return body.npos;
    if (c == u'0' && (at + 1 == body.size() || body[at + 1] < u'0' || body[at + 1] > u'9')) {
        out += u'\0';
        return at + 1;
    }
    if (c >= u'0' && c <= u'9') return body.npos;
    if (c == u'x') {
        const long code = Hex(body, at + 1, 2);
        if (code < 0) return body.npos;
        out += char16_t(code);
        return at + 3;
    }
    if (c == u'u' && at + 1 < body.size() && body[at + 1] == u'{') {
        long code = 0;
        std::size_t end = at + 2;
        for (; end < body.size() && HexValue(body[end]) >= 0 && code <= 0x10FFFF; ++end) code = code * 16 + HexValue(body[end]);
        if (end == at + 2 || end == body.size() || body[end] != u'}' || code > 0x10FFFF) return body.npos;
        PutCodePoint(out, code);
        return end + 1;
    }
    if (c == u'u') {
        const long code = Hex(body, at + 1, 4);
        if (code < 0) return body.npos;
        out += char16_t(code);
        return at + 5;
    }
    out += c;
    return at + 1;
}

// The value of '<body>', or nothing when it ends early, breaks a line or holds a "<".
std::optional<Text> ReadSingleQuoted(std::u16string_view body) {
    Text value;
    for (std::size_t at = 0; at < body.size();) {
        const char16_t c = body[at];
        if (c == u'\'' || c == u'<' || IsLineTerminator(c)) return std::nullopt;
        if (c != u'\\') {
            value += c;
            ++at;
            continue;
        }
        at = ReadEscape(body, at + 1, value);
        if (at == body.npos) return std::nullopt;
    }
    return value;
}

Text AsMarkup(std::u16string_view text) {
    Text out;
    for (char16_t c : text) {
        if (c == u'<') out += u"&lt;"sv;
        else out += c;
    }
    return out;
}

struct Writer {
    const char* name;
    void (*append)(Text&, std::u16string_view);
    Text (*expected)(std::u16string_view);
};

const Writer kWriters[] = {
    {"AppendJsLiteral", AppendJsLiteral, [](std::u16string_view text) { return Text(text); }},
    {"AppendJsMarkupLiteral", AppendJsMarkupLiteral, AsMarkup},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Text input = Utf16LeUnits(data, size);
    for (const Writer& writer : kWriters) {
        // Appends after what is there, and leaves that alone.
        Text out = u"x";
        writer.append(out, input);
        const std::optional<Text> value = out.starts_with(u'x') ? ReadSingleQuoted(std::u16string_view(out).substr(1))
                                                                 : std::nullopt;
        if (value != writer.expected(input)) {
            std::fprintf(stderr, "%s wrote a literal that does not read back as its text:\n%s\n", writer.name,
                         ToUtf8(out).c_str());
            std::abort();
        }
        if (out.find(u"$ID$") != Text::npos) {
            std::fprintf(stderr, "%s wrote a literal in which the host would fill in the id:\n%s\n", writer.name,
                         ToUtf8(out).c_str());
            std::abort();
        }
    }
    return 0;
}
