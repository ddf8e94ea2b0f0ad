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
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    explicit ByteReader(const Bytes& bytes) : ByteReader(bytes.data(), bytes.size()) {}

    std::size_t Offset() const { return offset_; }
    std::size_t Remaining() const { return size_ - offset_; }
    // The next n bytes, or ArchiveError when fewer remain.
    const std::uint8_t* Take(std::size_t n, const char* what);

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t offset_ = 0;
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

class StoringArchive : public CArchive {
public:
    explicit StoringArchive(Bytes& out) : out_(out) {}
    bool IsStoring() const override { return true; }

    void WriteInt(std::int32_t value) override { PutInt32(out_, value); }
    void WriteText(const Text& value) override { PutText(out_, value); }
    void WriteTextList(const TextList& value) override { PutTextList(out_, value); }
    void WriteTextMap(const TextMap& value) override { PutTextMap(out_, value); }

    std::int32_t ReadInt() override;
    Text ReadText() override;
    TextList ReadTextList() override;
    void ReadTextMap(TextMap& map) override;

private:
    Bytes& out_;
};

class LoadingArchive : public CArchive {
public:
    explicit LoadingArchive(const Bytes& in) : in_(in) {}
    bool IsStoring() const override { return false; }
    std::size_t Remaining() const { return in_.Remaining(); }

    void WriteInt(std::int32_t value) override;
    void WriteText(const Text& value) override;
    void WriteTextList(const TextList& value) override;
    void WriteTextMap(const TextMap& value) override;

    std::int32_t ReadInt() override { return GetInt32(in_); }
    Text ReadText() override { return GetText(in_); }
    TextList ReadTextList() override { return GetTextList(in_); }
    void ReadTextMap(TextMap& map) override { GetTextMap(in_, map); }

private:
    ByteReader in_;
};
