// The PHP page's literal writer: the input (UTF-16LE) written as the content of a single-
// quoted PHP literal must read back by PHP's own rules as the input itself: nothing ends
// the literal early, every escape stands for what was typed.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "output/php_page.h"
#include "utf16_input.h"

namespace {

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

[[noreturn]] void Fail(const Text& written) {
    std::fprintf(stderr, "AppendPhpSingleQuoted wrote what does not read back as its text:\n%s\n",
                 ToUtf8(written).c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Text input = Utf16LeUnits(data, size);
    Text single;
    AppendPhpSingleQuoted(single, input);
    if (ReadSingleQuoted(single) != input) Fail(single);
    return 0;
}
