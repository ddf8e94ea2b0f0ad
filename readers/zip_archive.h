#pragma once
// Reads the entries of a ZIP archive (the container of .xlsx and .ods files) from a file,
// one piece at a time: an entry is never held inflated in memory as a whole. Stored and
// deflated entries; Zip64 sizes and offsets. Every failure is one short reason that the
// caller puts after the file's name.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"

struct ZipEntry {
    std::string name;  // as stored, "/" between folders
    std::uint16_t flags = 0;
    std::uint16_t method = 0;  // 0 stored, 8 deflated
    std::uint32_t crc = 0;
    std::uint64_t packedSize = 0;
    std::uint64_t size = 0;
    std::uint64_t headerOffset = 0;  // of its local header
};

// Where the bytes of an archive come from, so that a test can hand in memory.
class ZipFile {
public:
    virtual ~ZipFile() = default;
    virtual std::uint64_t Size() const = 0;
    // Reads exactly size bytes at offset; false when the file ends before.
    virtual bool ReadAt(std::uint64_t offset, void* out, std::size_t size) = 0;
};

// The file at path, or null when it cannot be opened (error says why).
std::unique_ptr<ZipFile> OpenZipFile(const Text& path, std::string& error);
// Bytes in memory, which must outlive the archive.
std::unique_ptr<ZipFile> ZipFileInMemory(std::string_view bytes);

class ZipArchive {
public:
    // Reads the central directory; false (error says why) when file holds no ZIP archive
    // or a damaged one.
    bool Open(std::unique_ptr<ZipFile> file, std::string& error);

    // The entry of that name, ignoring ASCII case as package part names do; null when none.
    const ZipEntry* Find(std::string_view name) const;
    ZipFile& File() const { return *m_file; }

private:
    std::unique_ptr<ZipFile> m_file;
    std::vector<ZipEntry> m_entries;
};

// An entry's inflated bytes, piece by piece. The checksum and the size are checked at
// the end: Read gives 0 at the end and false on any failure, with error set. An entry
// that inflates past 1 GB, or to more than 200 times what it takes in the archive once
// past 16 MB, is refused as a ZIP bomb.
class ZipEntryReader {
public:
    ZipEntryReader(const ZipArchive& archive, const ZipEntry& entry);
    ~ZipEntryReader();
    ZipEntryReader(const ZipEntryReader&) = delete;
    ZipEntryReader& operator=(const ZipEntryReader&) = delete;

    // Up to room bytes of the entry into out; count is 0 at its end.
    bool Read(char* out, std::size_t room, std::size_t& count);
    const std::string& Error() const { return m_error; }

private:
    bool Start();
    bool Fail(std::string reason);
    bool Bomb();
    bool FillInput();
    bool Finish();

    struct Inflater;
    ZipFile& m_file;
    const ZipEntry& m_entry;
    std::unique_ptr<Inflater> m_inflater;
    std::vector<unsigned char> m_input;
    std::uint64_t m_dataOffset = 0;
    std::uint64_t m_packedRead = 0;  // bytes of the entry's data read from the file
    std::uint64_t m_written = 0;     // inflated bytes handed out
    std::uint32_t m_crc = 0;
    bool m_started = false;
    bool m_streamEnd = false;  // the deflated data has ended
    bool m_done = false;
    std::string m_error;
};
