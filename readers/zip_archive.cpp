/*
 * Opens ZIP archives from a file or from memory and gives out their entries in pieces.
 * ZipArchive::Open finds the end record in the file's tail, goes from there, through the Zip64
 * records if need be, to the central directory, and lists its entries without touching their data.
 * The first ZipEntryReader::Read calls Start, which checks the entry and finds its data; each Read
 * then copies or inflates a piece and keeps a running size and checksum. Finish compares these
 * with the directory's, so the content is confirmed only once Read returns true with a count of 0.
 */
#include "readers/zip_archive.h"

#include <fcntl.h>
#include <isa-l/crc.h>
#include <isa-l/igzip_lib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/ascii_case.h"

namespace {

// Each signature is a record's first four bytes read as a little-endian number: this one stands in
// the file as 50 4b 05 06, "PK" and two more bytes.
constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint32_t kZip64EndSignature = 0x06064b50;
constexpr std::uint32_t kZip64LocatorSignature = 0x07064b50;
constexpr std::uint32_t kCentralSignature = 0x02014b50;
constexpr std::uint32_t kLocalSignature = 0x04034b50;
// This and the two record sizes below are of the fixed part; names, extra fields and comments
// follow it.
constexpr std::size_t kEndSize = 22;
constexpr std::size_t kMaxComment = 0xFFFF;
constexpr std::size_t kCentralSize = 46;
constexpr std::size_t kLocalSize = 30;
constexpr std::uint16_t kZip64Extra = 0x0001;
// Bit 0 of an entry's flags.
constexpr std::uint16_t kEncrypted = 0x0001;
constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kDeflated = 8;
// A package holds a few dozen parts; a directory beyond these is no spreadsheet's.
constexpr std::uint64_t kMaxEntries = 65536;
// Bounds the memory Open takes for the directory.
constexpr std::uint64_t kMaxDirectoryBytes = std::uint64_t(64) << 20;
constexpr std::size_t kInputChunk = std::size_t(64) << 10;
// What an entry may inflate to (see ZipEntryReader).
constexpr std::uint64_t kMaxInflated = std::uint64_t(1) << 30;
constexpr std::uint64_t kMaxRatio = 200;
// Up to this size the ratio is not looked at, since small, very regular parts may well compress
// better than 200 to 1.
constexpr std::uint64_t kRatioFreeBytes = std::uint64_t(16) << 20;

// Put together byte by byte, so neither the machine's byte order nor the alignment of p matters.
std::uint16_t Get16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }
// Widened before the shift: a 16-bit value would become an int, and its top bit would be shifted
// into the sign.
std::uint32_t Get32(const unsigned char* p) { return std::uint32_t(Get16(p)) | std::uint32_t(Get16(p + 2)) << 16; }
std::uint64_t Get64(const unsigned char* p) { return std::uint64_t(Get32(p)) | std::uint64_t(Get32(p + 4)) << 32; }

// Owns the descriptor and closes it. The size is the one found at opening.
class DescriptorFile final : public ZipFile {
public:
    DescriptorFile(int fd, std::uint64_t size) : m_fd(fd), m_size(size) {}
    ~DescriptorFile() override { ::close(m_fd); }
    std::uint64_t Size() const override { return m_size; }
    bool ReadAt(std::uint64_t offset, void* out, std::size_t size) override {
        // offset is checked first, so the subtraction cannot wrap; offset + size could.
        if (offset > m_size || size > m_size - offset) return false;
        auto* to = static_cast<char*>(out);
        // pread may give less than asked, so it is repeated until all is there. It takes its own
        // offset and leaves the descriptor's position alone.
        while (size) {
            const ssize_t n = ::pread(m_fd, to, size, off_t(offset));
            if (n < 0 && errno == EINTR) continue;
            // 0 means the file has become shorter since it was opened; going on would loop
            // forever.
            if (n <= 0) return false;
            to += n;
            offset += std::uint64_t(n);
            size -= std::size_t(n);
        }
        return true;
    }

private:
    int m_fd;
    std::uint64_t m_size;
};

// Holds a view, not a copy: the bytes must outlive it.
class MemoryFile final : public ZipFile {
public:
    explicit MemoryFile(std::string_view bytes) : m_bytes(bytes) {}
    std::uint64_t Size() const override { return m_bytes.size(); }
    bool ReadAt(std::uint64_t offset, void* out, std::size_t size) override {
        if (offset > m_bytes.size() || size > m_bytes.size() - offset) return false;
        // memcpy must not be given a null pointer even for no bytes, which an empty view or vector
        // may have.
        if (size) std::memcpy(out, m_bytes.data() + offset, size);
        return true;
    }

private:
    std::string_view m_bytes;
};

struct Directory {
    std::uint64_t entries = 0;
    std::uint64_t size = 0;
    std::uint64_t offset = 0;
};

// The end record is the last thing in the file, before a comment of up to 64 KB.
bool FindEnd(ZipFile& file, std::uint64_t& at, std::vector<unsigned char>& tail) {
    const std::uint64_t size = file.Size();
    if (size < kEndSize) return false;
    // At most 22 + 65535 = 65557 bytes: the record and the longest comment it can announce.
    const std::size_t take = std::size_t(std::min<std::uint64_t>(size, kEndSize + kMaxComment));
    tail.resize(take);
    if (!file.ReadAt(size - take, tail.data(), take)) return false;
    // Goes backwards from the last place where a whole record fits, down to 0. For a file of just
    // 22 bytes i starts at 1 and the body sees 0.
    for (std::size_t i = take - kEndSize + 1; i-- > 0;) {
        if (Get32(&tail[i]) != kEndSignature) continue;
        // The comment must run exactly to the end of the file.
        if (i + kEndSize + Get16(&tail[i + 20]) != take) continue;
        // From an index in tail to an offset in the file: with 100000 bytes, 65557 of them taken,
        // index 65535 is 34443 + 65535 = 99978, a record without a comment.
        at = size - take + i;
        return true;
    }
    return false;
}

bool ReadZip64Directory(ZipFile& file, std::uint64_t endAt, Directory& directory) {
    unsigned char locator[20];
    // The locator stands right before the end record; the first test keeps the subtraction from
    // wrapping.
    if (endAt < sizeof locator || !file.ReadAt(endAt - sizeof locator, locator, sizeof locator)) return false;
    if (Get32(locator) != kZip64LocatorSignature) return false;
    unsigned char record[56];
    // The offset comes from the file unchecked; ReadAt refuses one outside it.
    if (!file.ReadAt(Get64(locator + 8), record, sizeof record) || Get32(record) != kZip64EndSignature) return false;
    directory = {Get64(record + 32), Get64(record + 40), Get64(record + 48)};
    return true;
}

// The Zip64 extra field holds, in this order, each size or offset that is all ones in the header.
bool ApplyZip64Extra(const unsigned char* extra, std::size_t length, ZipEntry& entry) {
    while (length >= 4) {
        const std::uint16_t id = Get16(extra), size = Get16(extra + 2);
        // A field that claims more than is left would send the reading past the extra data.
        if (std::size_t(size) + 4 > length) return false;
        if (id == kZip64Extra) {
            const unsigned char* p = extra + 4;
            std::size_t left = size;
            // The order of the list is the order in the field. If headerOffset alone is all ones,
            // the field's first eight bytes belong to it, as the others are passed over without
            // moving p.
            for (std::uint64_t* value : {&entry.size, &entry.packedSize, &entry.headerOffset}) {
                if (*value != 0xFFFFFFFFu) continue;
                if (left < 8) return false;
                *value = Get64(p);
                p += 8;
                left -= 8;
            }
            return true;
        }
        extra += 4 + size;
        length -= 4 + std::size_t(size);
    }
    // Without a Zip64 field the header's values stand; fewer than four bytes left over are
    // ignored.
    return true;
}

bool ReadEntries(const std::vector<unsigned char>& bytes, std::uint64_t count, std::vector<ZipEntry>& entries) {
    std::size_t at = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        // at never passes the end, as the check of the three lengths below covers each step, so
        // the subtraction cannot wrap.
        if (bytes.size() - at < kCentralSize || Get32(&bytes[at]) != kCentralSignature) return false;
        const unsigned char* h = &bytes[at];
        const std::size_t nameLength = Get16(h + 28), extraLength = Get16(h + 30), commentLength = Get16(h + 32);
        if (bytes.size() - at - kCentralSize < nameLength + extraLength + commentLength) return false;
        ZipEntry entry;
        entry.flags = Get16(h + 8);
        entry.method = Get16(h + 10);
        entry.crc = Get32(h + 16);
        entry.packedSize = Get32(h + 20);
        entry.size = Get32(h + 24);
        entry.headerOffset = Get32(h + 42);
        entry.name.assign(reinterpret_cast<const char*>(h + kCentralSize), nameLength);
        // Must come after the 32-bit values are set: it looks at them to see which to replace.
        if (!ApplyZip64Extra(h + kCentralSize + nameLength, extraLength, entry)) return false;
        entries.push_back(std::move(entry));
        at += kCentralSize + nameLength + extraLength + commentLength;
    }
    return true;
}

}  // namespace

std::unique_ptr<ZipFile> OpenZipFile(const Text& path, std::string& error) {
    // O_CLOEXEC keeps the descriptor from programs started later.
    const int fd = ::open(ToUtf8(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot be opened: " + std::string(std::strerror(errno));
        return nullptr;
    }
    struct stat info;
    // A directory can be opened for reading too, but only a regular file has the fixed size that
    // the offsets are checked against.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        error = "is not a regular file";
        return nullptr;
    }
    // From here on the object closes the descriptor.
    return std::make_unique<DescriptorFile>(fd, std::uint64_t(info.st_size));
}

std::unique_ptr<ZipFile> ZipFileInMemory(std::string_view bytes) { return std::make_unique<MemoryFile>(bytes); }

bool ZipArchive::Open(std::unique_ptr<ZipFile> file, std::string& error) {
    // Replaces the former file and list, so entries got from Find before this call are no longer
    // valid.
    m_file = std::move(file);
    m_entries.clear();
    std::uint64_t endAt = 0;
    std::vector<unsigned char> tail;
    if (!FindEnd(*m_file, endAt, tail)) {
        error = "is not a spreadsheet file: it holds no ZIP archive";
        return false;
    }
    // endAt counts from the start of the file, tail from its own first byte, hence the difference.
    const unsigned char* end = &tail[std::size_t(endAt - (m_file->Size() - tail.size()))];
    Directory directory = {Get16(end + 10), Get32(end + 12), Get32(end + 16)};
    // A field of all ones says that the number did not fit and stands in the Zip64 record. One
    // such field is enough to take all three from there.
    const bool zip64 = directory.entries == 0xFFFF || directory.size == 0xFFFFFFFFu || directory.offset == 0xFFFFFFFFu;
    if (zip64 && !ReadZip64Directory(*m_file, endAt, directory)) {
        error = "is damaged: its ZIP directory cannot be read";
        return false;
    }
    // The order matters: the limit on entries comes before the multiplication and the one on
    // offset before the subtraction, so neither can overflow.
    if (directory.entries > kMaxEntries || directory.size > kMaxDirectoryBytes ||
        directory.size < directory.entries * kCentralSize || directory.offset > m_file->Size() ||
        directory.size > m_file->Size() - directory.offset) {
        error = "is damaged: its ZIP directory lies outside the file";
        return false;
    }
    std::vector<unsigned char> bytes(std::size_t(directory.size));
    if (!m_file->ReadAt(directory.offset, bytes.data(), bytes.size()) ||
        !ReadEntries(bytes, directory.entries, m_entries)) {
        // Drops the entries read before the damaged one, so a failed Open leaves an empty list.
        m_entries.clear();
        error = "is damaged: its ZIP directory cannot be read";
        return false;
    }
    return true;
}

// The first match in the directory's order, or null. The pointer goes into m_entries and holds
// until the next Open.
const ZipEntry* ZipArchive::Find(std::string_view name) const {
    for (const ZipEntry& entry : m_entries)
        if (EqualIgnoringAsciiCase(std::string_view(entry.name), std::string_view(name))) return &entry;
    return nullptr;
}

// ISA-L's inflater, which reads a sheet's deflated data three times as fast as zlib's
// (a sheet of 28.5 MB in 0.012 s against 0.035 s, each with its checksum), in pieces too.
struct ZipEntryReader::Inflater {
    inflate_state state;
};

ZipEntryReader::ZipEntryReader(const ZipArchive& archive, const ZipEntry& entry)
    : m_file(archive.File()), m_entry(entry) {}

// Defined here, where Inflater is complete, as deleting it requires.
ZipEntryReader::~ZipEntryReader() = default;

// Keeps the first reason. m_done with an error set makes each later Read return false.
bool ZipEntryReader::Fail(std::string reason) {
    if (m_error.empty()) m_error = "is damaged: " + m_entry.name + " " + reason;
    m_done = true;
    return false;
}

bool ZipEntryReader::Bomb() {
    m_error = "is refused: " + m_entry.name + " inflates to more than " + std::to_string(kMaxRatio) +
              " times its size, as a ZIP bomb does";
    m_done = true;
    return false;
}

// Checks what the directory says before reading any of the entry, so a refusal costs nothing.
bool ZipEntryReader::Start() {
    m_started = true;
    if (m_entry.flags & kEncrypted) return Fail("is encrypted");
    if (m_entry.method != kStored && m_entry.method != kDeflated)
        return Fail("is compressed by method " + std::to_string(m_entry.method) + ", which is not read here");
    if (m_entry.size > kMaxInflated) {
        m_error = "is refused: " + m_entry.name + " would inflate to " + std::to_string(m_entry.size) +
                  " bytes, more than a sheet may take";
        m_done = true;
        return false;
    }
    // 100 MB need at least 512 KB of packed data: 104857600 / 200 = 524288. Dividing, rather than
    // multiplying the packed size, cannot overflow.
    if (m_entry.size > kRatioFreeBytes && m_entry.size / kMaxRatio > m_entry.packedSize)
        return Bomb();
    unsigned char local[kLocalSize];
    if (!m_file.ReadAt(m_entry.headerOffset, local, sizeof local) || Get32(local) != kLocalSignature)
        return Fail("has no local header");
    // The lengths come from the local header, whose extra field may differ from the directory's.
    // The sizes are taken from the directory, since a local header may leave them 0 and give them
    // after the data.
    m_dataOffset = m_entry.headerOffset + kLocalSize + Get16(local + 26) + Get16(local + 28);
    // Checked once here; later reads stay within packedSize.
    if (m_dataOffset > m_file.Size() || m_entry.packedSize > m_file.Size() - m_dataOffset)
        return Fail("runs past the end of the file");
    if (m_entry.method == kStored && m_entry.packedSize != m_entry.size) return Fail("has the wrong size");
    if (m_entry.method == kDeflated) {
        m_inflater = std::make_unique<Inflater>();
        isal_inflate_init(&m_inflater->state);  // raw deflate data, the checksum kept here
    }
    m_crc = 0;
    return true;
}

bool ZipEntryReader::FillInput() {
    // The last piece is what remains, and may be smaller than a chunk.
    const std::size_t take = std::size_t(std::min<std::uint64_t>(kInputChunk, m_entry.packedSize - m_packedRead));
    m_input.resize(take);
    if (take && !m_file.ReadAt(m_dataOffset + m_packedRead, m_input.data(), take)) return Fail("cannot be read");
    m_packedRead += take;
    // The inflater reads straight from m_input, so this may be called only once avail_in is 0, as
    // Read does.
    m_inflater->state.next_in = m_input.data();
    m_inflater->state.avail_in = std::uint32_t(take);
    return true;
}

bool ZipEntryReader::Finish() {
    // Set first, so a later Read does not start again but repeats the outcome.
    m_done = true;
    if (m_written != m_entry.size) return Fail("has the wrong size");
    if (m_crc != m_entry.crc) return Fail("has the wrong checksum");
    return true;
}

// A count of 0 with true is the end. room must be above 0, or an empty piece would be taken for
// the end.
bool ZipEntryReader::Read(char* out, std::size_t room, std::size_t& count) {
    count = 0;
    if (!m_started && !Start()) return false;
    if (m_done) return m_error.empty();
    // avail_out has 32 bits, which a larger room would not fit.
    room = std::min<std::size_t>(room, 1u << 30);
    if (m_entry.method == kStored) {
        const std::size_t take = std::size_t(std::min<std::uint64_t>(room, m_entry.size - m_written));
        // Goes straight into the caller's buffer, without m_input.
        if (take && !m_file.ReadAt(m_dataOffset + m_written, out, take)) return Fail("cannot be read");
        m_written += take;
        m_crc = crc32_gzip_refl(m_crc, reinterpret_cast<const unsigned char*>(out), take);
        count = take;
        // The end is seen on the call after the last bytes, when nothing is left to take.
        return take || Finish();
    }
    // The stream ended in an earlier call that still gave bytes; now the totals are compared.
    if (m_streamEnd) return Finish();
    inflate_state& state = m_inflater->state;
    state.next_out = reinterpret_cast<std::uint8_t*>(out);
    state.avail_out = std::uint32_t(room);
    // Until something is written: the inflater may hold output back from the last call,
    // so it is asked even when the input is all read; a call that takes and gives nothing
    // is a stream that has ended too early.
    while (state.avail_out == room) {
        if (state.avail_in == 0 && m_packedRead < m_entry.packedSize && !FillInput()) return false;
        const std::uint32_t inBefore = state.avail_in;
        if (isal_inflate(&state) < 0) return Fail("holds damaged compressed data");
        // The stream is complete. Bytes written in this call are still given out below, and the
        // next call finishes.
        if (state.block_state == ISAL_BLOCK_FINISH) {
            m_streamEnd = true;
            break;
        }
        if (state.avail_out == room && state.avail_in == inBefore)
            return Fail(m_packedRead == m_entry.packedSize && inBefore == 0 ? "ends too early"
                                                                              : "holds damaged compressed data");
    }
    count = room - state.avail_out;
    m_written += count;
    m_crc = crc32_gzip_refl(m_crc, reinterpret_cast<const unsigned char*>(out), count);
    // The declared size is checked up front; these catch an entry that lies about it.
    if (m_written > m_entry.size) return Fail("has the wrong size");
    // Compares with the packed bytes read so far, not the declared size, so it stops early: just
    // over 16 MB out of a first chunk of 64 KB is refused, as 16777217 / 200 = 83886 is more than
    // 65536.
    if (m_written > kRatioFreeBytes && m_written / kMaxRatio > m_packedRead) return Bomb();
    // Nothing written means the loop ended by the break: the stream finished without more output.
    if (count == 0) return Finish();
    return true;
}
