// The PHP page's literal writers: the input (UTF-16LE) written as the content of a single-
// or double-quoted PHP literal, or as an attribute value, must read back by PHP's and
// HTML's own rules as the input itself: nothing ends the literal early, nothing is
// interpolated, every escape stands for what was typed.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "output/php_page.h"
#include "utf16_input.h"

using namespace std::string_view_literals;

namespace {

bool IsOctal(char16_t c) { return c >= u'0' && c <= u'7'; }
bool IsHex(char16_t c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }
// Where PHP sees a variable after "$": its names start so (bytes above 0x7F included).
bool StartsName(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c >= 0x80; }

// 'content': "\\" and "\'" are escapes; any other backslash is itself.
std::optional<Text> ReadSingleQuoted(std::u16string_view content) {
    Text value;
    for (std::size_t at = 0; at < content.size(); ++at) {
        const char16_t c = content[at];
        if (c == u'\'') return std::nullopt;
        if (c == u'\\') {
            if (at + 1 == content.size()) return std::nullopt;  // would escape the closing quote
            if (content[at + 1] == u'\\' || content[at + 1] == u'\'') ++at;
        }
        value += content[at];
    }
    return value;
}

struct LetterEscape {
    char16_t letter;
    char16_t value;
};
constexpr LetterEscape kLetterEscapes[] = {
    {u'n', u'\n'}, {u't', u'\t'}, {u'r', u'\r'}, {u'v', u'\v'}, {u'e', u'\x1B'},
    {u'f', u'\f'}, {u'\\', u'\\'}, {u'$', u'$'}, {u'"', u'"'},
};

// "content": the language's escapes; a "$" before a name or "{", or after "{", would
// interpolate and counts as not reading back, as does a byte or code point by number,
// which no writer has a reason to write.
std::optional<Text> ReadDoubleQuoted(std::u16string_view content) {
    Text value;
    for (std::size_t at = 0; at < content.size();) {
        const char16_t c = content[at];
        const char16_t next = at + 1 < content.size() ? content[at + 1] : u'\0';
        const bool last = at + 1 == content.size();
        const bool interpolates = (c == u'$' && !last && (StartsName(next) || next == u'{')) || (c == u'{' && next == u'$');
        if (c == u'"' || interpolates) return std::nullopt;
        if (c != u'\\') {
            value += c;
            ++at;
            continue;
        }
        if (last) return std::nullopt;  // would escape the closing quote
        const LetterEscape* letter = nullptr;
        for (const LetterEscape& escape : kLetterEscapes)
            if (escape.letter == next) letter = &escape;
        if (letter) {
            value += letter->value;
            at += 2;
        } else if (IsOctal(next) || (next == u'x' && at + 2 < content.size() && IsHex(content[at + 2]))) {
            return std::nullopt;
        } else if (next == u'u' && at + 2 < content.size() && content[at + 2] == u'{') {
            return std::nullopt;
        } else {
            value += u'\\';
            ++at;
        }
    }
    return value;
}

struct Entity {
    std::u16string_view name;
    char16_t character;
};
constexpr Entity kEntities[] = {
    {u"&amp;"sv, u'&'}, {u"&lt;"sv, u'<'}, {u"&gt;"sv, u'>'}, {u"&quot;"sv, u'"'}, {u"&#039;"sv, u'\''},
};

// An attribute value in either quotes: only the five entities, none of their characters raw.
std::optional<Text> ReadAttribute(std::u16string_view text) {
    Text value;
    for (std::size_t at = 0; at < text.size();) {
        const char16_t c = text[at];
        if (c == u'<' || c == u'>' || c == u'"' || c == u'\'') return std::nullopt;
        if (c != u'&') {
            value += c;
            ++at;
            continue;
        }
        const Entity* found = nullptr;
        for (const Entity& entity : kEntities)
            if (text.substr(at).starts_with(entity.name)) found = &entity;
        if (!found) return std::nullopt;
        value += found->character;
        at += found->name.size();
    }
    return value;
}

Text Written(void (*append)(Text&, std::u16string_view), std::u16string_view text) {
    Text out;
    append(out, text);
    return out;
}

[[noreturn]] void Fail(const char* writer, const Text& written) {
    std::fprintf(stderr, "%s wrote what does not read back as its text:\n%s\n", writer, ToUtf8(written).c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Text input = Utf16LeUnits(data, size);

    const Text single = Written(AppendPhpSingleQuoted, input);
    if (ReadSingleQuoted(single) != input) Fail("AppendPhpSingleQuoted", single);
    const Text dquoted = Written(AppendPhpDoubleQuoted, input);
    if (ReadDoubleQuoted(dquoted) != input) Fail("AppendPhpDoubleQuoted", dquoted);
    const Text attribute = Written(AppendHtmlEscaped, input);
    if (ReadAttribute(attribute) != input) Fail("AppendHtmlEscaped", attribute);
    // The link target as the generated PHP carries it: an attribute value inside a double-quoted literal.
    const Text target = Written(AppendPhpDoubleQuoted, attribute);
    const std::optional<Text> targetAttribute = ReadDoubleQuoted(target);
    if (!targetAttribute || ReadAttribute(*targetAttribute) != input) Fail("the link target", target);
    return 0;
}
