/*
 * Packs numbers, texts and collections into bytes, low byte first, and reads them back. Lengths
 * and counts start in a short form whose highest value is an escape to a wider one. All reading
 * goes through ByteReader::Take, which checks the bytes left and moves the offset, so values must
 * be read in the order they were written. Errors are thrown as ArchiveError.
 */
#include "platform/archive_codec.h"

#include <string>
#include <string_view>
#include <utility>

#include "platform/code_page.h"

namespace {

// On disk; never change.
constexpr std::uint8_t kByteLengthEscape = 0xFF;
// The highest value of each short form is the escape, so a length or count equal to it must take
// the longer form.
constexpr std::uint16_t kWordLengthEscape = 0xFFFF;
constexpr std::uint16_t kWordCountEscape = 0xFFFF;

void PutU8(Bytes& dst, std::uint8_t value) { dst.push_back(value); }

void PutU16(Bytes& dst, std::uint16_t value) {
    dst.push_back(static_cast<std::uint8_t>(value));
    dst.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutU32(Bytes& dst, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) dst.push_back(static_cast<std::uint8_t>(value >> shift));
}

std::uint8_t GetU8(ByteReader& src, const char* what) { return *src.Take(1, what); }

std::uint16_t GetU16(ByteReader& src, const char* what) {
    const std::uint8_t* p = src.Take(2, what);
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t GetU32(ByteReader& src, const char* what) {
    const std::uint8_t* p = src.Take(4, what);
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Uses the shortest form that fits: 5 is the byte 05, and 300 is FF 2C 01. The middle form stops
// below kUnicodeMarker, because GetText would take that word for the marker.
void PutTextLength(Bytes& dst, std::uint32_t length) {
    if (length < kByteLengthEscape) {
        PutU8(dst, static_cast<std::uint8_t>(length));
        return;
    }
    PutU8(dst, kByteLengthEscape);
    if (length < kUnicodeMarker) {
        PutU16(dst, static_cast<std::uint16_t>(length));
        return;
    }
    PutU16(dst, kWordLengthEscape);
    PutU32(dst, length);
}

[[noreturn]] void ThrowReadError(const char* what, std::size_t offset, std::size_t needed, std::size_t left) {
    ThrowArchiveError(what, offset,
                      "needs " + std::to_string(needed) + " bytes, " + std::to_string(left) + " left");
}

[[noreturn]] void ThrowWrongDirection(const char* operation) {
    throw ArchiveError(std::string(operation) + " on an archive open the other way");
}

}  // namespace

void ThrowArchiveError(const char* what, std::size_t offset, const std::string& detail) {
    throw ArchiveError(std::string(what) + " at offset " + std::to_string(offset) + ": " + detail);
}

// Checks before moving, so a failed read leaves the offset where it was. The pointer refers into
// the reader's own data and is not a copy.
const std::uint8_t* ByteReader::Take(std::size_t n, const char* what) {
    if (n > Remaining()) ThrowReadError(what, m_offset, n, Remaining());
    const std::uint8_t* p = m_data + m_offset;
    m_offset += n;
    return p;
}

void PutInt32(Bytes& dst, std::int32_t value) { PutU32(dst, static_cast<std::uint32_t>(value)); }

std::int32_t GetInt32(ByteReader& src) { return static_cast<std::int32_t>(GetU32(src, "int")); }

// 65534 still fits in two bytes; 65535 is the escape and is written as FF FF followed by four
// bytes.
void PutCount(Bytes& dst, std::uint32_t count) {
    if (count < kWordCountEscape) {
        PutU16(dst, static_cast<std::uint16_t>(count));
        return;
    }
    PutU16(dst, kWordCountEscape);
    PutU32(dst, count);
}

// Refuses a count that the remaining bytes cannot hold, before callers reserve memory for it.
// Dividing avoids the overflow a multiplication could have; minItemBytes must not be zero.
std::uint32_t GetCount(ByteReader& src, std::size_t minItemBytes, const char* what) {
    const std::size_t start = src.Offset();
    std::uint32_t count = GetU16(src, what);
    if (count == kWordCountEscape) count = GetU32(src, what);
    if (count > src.Remaining() / minItemBytes) {
        ThrowArchiveError(what, start,
                          std::to_string(count) + " entries cannot fit in the " +
                              std::to_string(src.Remaining()) + " bytes left");
    }
    return count;
}

// Always writes the wide form, even for plain ASCII: escape, marker, length in UTF-16 units, then
// two bytes a unit. "A" has length 1 and an empty text length 0.
void PutText(Bytes& dst, const Text& text) {
    PutU8(dst, kByteLengthEscape);
    PutU16(dst, kUnicodeMarker);
    PutTextLength(dst, static_cast<std::uint32_t>(text.size()));
    for (char16_t c : text) PutU16(dst, c);
}

// Reads both forms: wide text after the marker, and 8-bit text, which PutText never writes,
// without it.
Text GetText(ByteReader& src) {
    const char* kWhat = "text length";
    const std::size_t start = src.Offset();
    bool wide = false;
    std::uint32_t length = GetU8(src, kWhat);
    if (length == kByteLengthEscape) {
        length = GetU16(src, kWhat);
        if (length == kUnicodeMarker) {
            wide = true;
            length = GetU8(src, kWhat);
            // After the marker the length starts again from its one-byte form; the test for the
            // four-byte form below serves both kinds.
            if (length == kByteLengthEscape) length = GetU16(src, kWhat);
        }
        if (length == kWordLengthEscape) length = GetU32(src, kWhat);
    }
    // The length counts units, so wide text needs twice as many bytes. Widening to size_t comes
    // before the doubling.
    const std::size_t byteCount = wide ? std::size_t{length} * 2 : std::size_t{length};
    if (byteCount > src.Remaining()) {
        ThrowArchiveError("text", start,
                          "length " + std::to_string(length) + " runs " +
                              std::to_string(byteCount - src.Remaining()) + " bytes beyond the end");
    }
    const std::uint8_t* p = src.Take(byteCount, "text");
    if (!wide) return AnsiToText(std::string_view(reinterpret_cast<const char*>(p), byteCount));
    Text text(length, u'\0');
    for (std::uint32_t i = 0; i < length; ++i) text[i] = static_cast<char16_t>(p[2 * i] | (p[2 * i + 1] << 8));
    return text;
}

void PutTextList(Bytes& dst, const TextList& list) {
    PutCount(dst, static_cast<std::uint32_t>(list.size()));
    for (const Text& text : list) PutText(dst, text);
}

TextList GetTextList(ByteReader& src) {
    // The shortest text is one length byte.
    const std::uint32_t count = GetCount(src, 1, "text list count");
    TextList list;
    list.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) list.push_back(GetText(src));
    return list;
}

namespace {

// A map and a list of pairs are stored alike: a count, then each key and its value.
template <class Entries>
void PutKeyedTexts(Bytes& dst, const Entries& entries) {
    PutCount(dst, static_cast<std::uint32_t>(entries.size()));
    for (const auto& [key, value] : entries) {
        PutText(dst, key);
        PutText(dst, value);
    }
}

}  // namespace

void PutTextMap(Bytes& dst, const TextMap& map) { PutKeyedTexts(dst, map); }

// Adds to what the map already holds, a repeated key taking the later value. If a read throws
// midway, the entries before it stay.
void GetTextMap(ByteReader& src, TextMap& map) {
    // An entry is at least two one-byte texts.
    const std::uint32_t count = GetCount(src, 2, "text map count");
    for (std::uint32_t i = 0; i < count; ++i) {
        // Read in its own statement because the right side of an assignment is evaluated first; in
        // one expression the value would be read before its key.
        Text key = GetText(src);
        map[std::move(key)] = GetText(src);
    }
}

void PutTextPairs(Bytes& dst, const TextPairs& pairs) { PutKeyedTexts(dst, pairs); }

TextPairs GetTextPairs(ByteReader& src) {
    // A pair is at least two one-byte texts.
    const std::uint32_t count = GetCount(src, 2, "text pair count");
    TextPairs pairs;
    pairs.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        // Function arguments have no fixed order of evaluation, so the key is read beforehand.
        Text key = GetText(src);
        pairs.emplace_back(std::move(key), GetText(src));
    }
    return pairs;
}

// Each archive class implements the other direction by throwing, so a mixed-up call fails at once
// and names the operation.
std::int32_t StoringArchive::ReadInt() { ThrowWrongDirection("ReadInt"); }
Text StoringArchive::ReadText() { ThrowWrongDirection("ReadText"); }
TextList StoringArchive::ReadTextList() { ThrowWrongDirection("ReadTextList"); }
void StoringArchive::ReadTextMap(TextMap&) { ThrowWrongDirection("ReadTextMap"); }
TextPairs StoringArchive::ReadTextPairs() { ThrowWrongDirection("ReadTextPairs"); }

void LoadingArchive::WriteInt(std::int32_t) { ThrowWrongDirection("WriteInt"); }
void LoadingArchive::WriteText(const Text&) { ThrowWrongDirection("WriteText"); }
void LoadingArchive::WriteTextList(const TextList&) { ThrowWrongDirection("WriteTextList"); }
void LoadingArchive::WriteTextMap(const TextMap&) { ThrowWrongDirection("WriteTextMap"); }
void LoadingArchive::WriteTextPairs(const TextPairs&) { ThrowWrongDirection("WriteTextPairs"); }
