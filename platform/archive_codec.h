#pragma once
// The stored byte encoding, one Put/Get pair per primitive, and the host-side
// archives over a byte buffer. Every Get moves past what it read and throws
// ArchiveError, naming what it was reading and where, when the data cannot hold it;
// nothing is allocated before the bytes it stands for are known to be there.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/archive.h"
#include "platform/text.h"

using Bytes = std::vector<std::uint8_t>;

// On disk; never change. A text with this word after a 0xFF length byte is 16-bit.
constexpr std::uint16_t kUnicodeMarker = 0xFFFE;

class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    explicit ByteReader(const Bytes& bytes) : ByteReader(bytes.data(), bytes.size()) {}

    std::size_t Offset() const { return m_offset; }
    std::size_t Remaining() const { return m_size - m_offset; }
    // The next n bytes, or ArchiveError when fewer remain.
    const std::uint8_t* Take(std::size_t n, const char* what);

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_offset = 0;
};

// "<what> at offset N: <detail>", the form of every error the codec raises.
[[noreturn]] void ThrowArchiveError(const char* what, std::size_t offset, const std::string& detail);

void PutInt32(Bytes& dst, std::int32_t value);
std::int32_t GetInt32(ByteReader& src);

void PutCount(Bytes& dst, std::uint32_t count);
// minItemBytes: the fewest bytes one entry can take, so a count the rest of the data
// cannot hold is refused before anything is reserved.
std::uint32_t GetCount(ByteReader& src, std::size_t minItemBytes, const char* what);

void PutText(Bytes& dst, const Text& text);
Text GetText(ByteReader& src);

void PutTextList(Bytes& dst, const TextList& list);
TextList GetTextList(ByteReader& src);

void PutTextMap(Bytes& dst, const TextMap& map);
// Adds each entry read to map, replacing an entry with the same key.
void GetTextMap(ByteReader& src, TextMap& map);

// A count, then key and value of each pair, in order.
void PutTextPairs(Bytes& dst, const TextPairs& pairs);
TextPairs GetTextPairs(ByteReader& src);

class StoringArchive : public CArchive {
public:
    explicit StoringArchive(Bytes& out) : m_out(out) {}
    bool IsStoring() const override { return true; }

    void WriteInt(std::int32_t value) override { PutInt32(m_out, value); }
    void WriteText(const Text& value) override { PutText(m_out, value); }
    void WriteTextList(const TextList& value) override { PutTextList(m_out, value); }
    void WriteTextMap(const TextMap& value) override { PutTextMap(m_out, value); }
    void WriteTextPairs(const TextPairs& value) override { PutTextPairs(m_out, value); }

    std::int32_t ReadInt() override;
    Text ReadText() override;
    TextList ReadTextList() override;
    void ReadTextMap(TextMap& map) override;
    TextPairs ReadTextPairs() override;

private:
    Bytes& m_out;
};

class LoadingArchive : public CArchive {
public:
    explicit LoadingArchive(const Bytes& in) : m_in(in) {}
    bool IsStoring() const override { return false; }
    std::size_t Remaining() const { return m_in.Remaining(); }

    void WriteInt(std::int32_t value) override;
    void WriteText(const Text& value) override;
    void WriteTextList(const TextList& value) override;
    void WriteTextMap(const TextMap& value) override;
    void WriteTextPairs(const TextPairs& value) override;

    std::int32_t ReadInt() override { return GetInt32(m_in); }
    Text ReadText() override { return GetText(m_in); }
    TextList ReadTextList() override { return GetTextList(m_in); }
    void ReadTextMap(TextMap& map) override { GetTextMap(m_in, map); }
    TextPairs ReadTextPairs() override { return GetTextPairs(m_in); }

private:
    ByteReader m_in;
};
