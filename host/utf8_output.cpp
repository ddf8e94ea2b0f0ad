#include "host/utf8_output.h"

#include <string>

#include "platform/text.h"

namespace {

constexpr std::size_t kPieceLength = 1 << 16;

bool IsLeadSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }

}  // namespace

bool WriteUtf8(std::FILE* out, std::u16string_view text) {
    while (!text.empty()) {
        std::size_t length = std::min(kPieceLength, text.size());
        // Never split a surrogate pair between two pieces.
        if (length < text.size() && IsLeadSurrogate(text[length - 1])) --length;
        const std::string bytes = ToUtf8(text.substr(0, length));
        if (std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size()) return false;
        text.remove_prefix(length);
    }
    return true;
}
