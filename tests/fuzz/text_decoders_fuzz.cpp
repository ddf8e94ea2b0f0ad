// The 8-bit code page and UTF-8 decoders against a plain reading of the bytes by the
// table of well-formed UTF-8 sequences: such a sequence is its character, any other byte
// is its Windows-1252 character (8-bit) or U+FFFD (UTF-8). And the UTF-8 encoder: the
// input read as UTF-16LE comes back through the decoder unchanged, a lone surrogate as
// U+FFFD.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "platform/code_page.h"
#include "platform/text.h"
#include "utf16_input.h"

namespace {

struct SequenceForm {
    std::uint8_t leadLow, leadHigh;      // the first byte
    std::uint8_t secondLow, secondHigh;  // the second; any further one is 80..BF
    std::size_t length;
    std::uint8_t leadBits;
};

// Well-formed UTF-8 byte sequences, as the Unicode standard tabulates them.
constexpr SequenceForm kWellFormed[] = {
    {0x00, 0x7F, 0x00, 0x00, 1, 0x7F}, {0xC2, 0xDF, 0x80, 0xBF, 2, 0x1F}, {0xE0, 0xE0, 0xA0, 0xBF, 3, 0x0F},
    {0xE1, 0xEC, 0x80, 0xBF, 3, 0x0F}, {0xED, 0xED, 0x80, 0x9F, 3, 0x0F}, {0xEE, 0xEF, 0x80, 0xBF, 3, 0x0F},
    {0xF0, 0xF0, 0x90, 0xBF, 4, 0x07}, {0xF1, 0xF3, 0x80, 0xBF, 4, 0x07}, {0xF4, 0xF4, 0x80, 0x8F, 4, 0x07},
};

// The length of the well-formed sequence at bytes[at] and its character, or 0.
std::size_t WellFormedAt(std::string_view bytes, std::size_t at, char32_t& code) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[at + i]); };
    for (const SequenceForm& form : kWellFormed) {
        if (byte(0) < form.leadLow || byte(0) > form.leadHigh) continue;
        if (bytes.size() - at < form.length) return 0;
        code = byte(0) & form.leadBits;
        for (std::size_t i = 1; i < form.length; ++i) {
            const std::uint8_t low = i == 1 ? form.secondLow : 0x80, high = i == 1 ? form.secondHigh : 0xBF;
            if (byte(i) < low || byte(i) > high) return 0;
            code = (code << 6) | (byte(i) & 0x3F);
        }
        return form.length;
    }
    return 0;
}

void PutUtf16(Text& out, char32_t code) {
    if (code < 0x10000) {
        out += char16_t(code);
        return;
    }
    out += char16_t(0xD800 + ((code - 0x10000) >> 10));
    out += char16_t(0xDC00 + ((code - 0x10000) & 0x3FF));
}

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// A byte alone is never a sequence, so the decoder gives its 8-bit character.
char16_t EightBit(char byte) {
    const Text decoded = AnsiToText(std::string_view(&byte, 1));
    const auto value = static_cast<unsigned char>(byte);
    if (decoded.size() != 1) Fail("one byte did not decode to one character");
    if ((value < 0x80 || value >= 0xA0) && decoded[0] != value) Fail("ASCII or Latin-1 byte decoded as another character");
    if (value >= 0x80 && value < 0xA0 && decoded[0] < 0x80) Fail("a Windows-1252 byte decoded to ASCII");
    return decoded[0];
}

struct Expected {
    Text ansi;
    Text utf8;
    bool wellFormed = true;
};

Expected ReadPlainly(std::string_view bytes) {
    Expected expected;
    for (std::size_t at = 0; at < bytes.size();) {
        char32_t code;
        if (const std::size_t length = WellFormedAt(bytes, at, code)) {
            PutUtf16(expected.ansi, code);
            PutUtf16(expected.utf8, code);
            at += length;
        } else {
            expected.ansi += EightBit(bytes[at]);
            expected.utf8 += u'\uFFFD';
            expected.wellFormed = false;
            ++at;
        }
    }
    return expected;
}

bool IsHigh(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

Text WithoutLoneSurrogates(const Text& text) {
    Text out = text;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (IsHigh(out[i]) && i + 1 < out.size() && IsLow(out[i + 1])) ++i;
        else if (IsHigh(out[i]) || IsLow(out[i])) out[i] = u'\uFFFD';
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const Expected expected = ReadPlainly(bytes);

    // Room for exactly one character a byte, as the decoder promises to need no more.
    const std::unique_ptr<char16_t[]> room(new char16_t[size]);
    const char16_t* end = DecodeAnsi(bytes, room.get());
    if (Text(room.get(), std::size_t(end - room.get())) != expected.ansi) Fail("DecodeAnsi differs from the plain reading");
    if (AnsiToText(bytes) != expected.ansi) Fail("AnsiToText differs from the plain reading");
    if (FromUtf8(bytes) != expected.utf8) Fail("FromUtf8 differs from the plain reading");
    if (expected.wellFormed && ToUtf8(expected.utf8) != bytes) Fail("well-formed UTF-8 did not come back as it was");

    const Text units = Utf16LeUnits(data, size);
    const Expected encoded = ReadPlainly(ToUtf8(units));
    if (!encoded.wellFormed || encoded.utf8 != WithoutLoneSurrogates(units)) Fail("ToUtf8 wrote what does not decode to its text");
    return 0;
}
