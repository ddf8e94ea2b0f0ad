// The PHP page's literal writer: the input (UTF-16LE) written as the content of a single-
// quoted PHP literal must read back by PHP's own rules as the input itself: nothing ends
// the literal early but a join of two literals ("' . '"), every escape stands for what was
// typed, and no "$ID$" stands in it for the host to fill in with the table's id.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "output/php_page.h"
#include "utf16_input.h"

namespace {

// 'content': "\\" and "\'" are escapes, any other backslash is itself, and "' . '" closes
// the literal and joins the next one to it.
std::optional<Text> ReadSingleQuoted(std::u16string_view content) {
    static constexpr std::u16string_view kJoin = u"' . '";
    Text value;
    for (std::size_t at = 0; at < content.size(); ++at) {
        const char16_t c = content[at];
        if (c == u'\'') {
            if (content.substr(at, kJoin.size()) != kJoin) return std::nullopt;
            at += kJoin.size() - 1;
            continue;
        }
        if (c == u'\\') {
            if (at + 1 == content.size()) return std::nullopt;  // would escape the closing quote
            if (content[at + 1] == u'\\' || content[at + 1] == u'\'') ++at;
        }
        value += content[at];
    }
    return value;
}

[[noreturn]] void Fail(const Text& written) {
    std::fprintf(stderr, "AppendPhpSingleQuoted wrote what does not read back as its text, or a placeholder:\n%s\n",
                 ToUtf8(written).c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Text input = Utf16LeUnits(data, size);
    Text single;
    AppendPhpSingleQuoted(single, input);
    if (ReadSingleQuoted(single) != input || (u"'" + single + u"'").find(u"$ID$") != Text::npos) Fail(single);
    return 0;
}
