/*
 * Reads a regular file, or its front, into a page buffer with plain system calls. The public
 * methods share one path: open, measure, allocate, read until the measured length is in, close. On
 * failure the buffer is left released, never partly filled.
 */
#include "platform/file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <new>

namespace {

class LocalFileReader final : public FileReader {
public:
    bool ReadAll(const Text& path, PageBuffer& bytes) override {
        bool whole = false;
        // SIZE_MAX sets no cap, so the answer in whole is not needed.
        return ReadFront(path, SIZE_MAX, bytes, whole);
    }

    bool ReadFront(const Text& path, std::size_t maxBytes, PageBuffer& bytes, bool& whole) override {
        bytes.Release();
        const int fd = open(ToUtf8(path).c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        const bool ok = ReadOpen(fd, maxBytes, bytes, whole);
        close(fd);
        if (!ok) bytes.Release();
        return ok;
    }

private:
    static bool ReadOpen(int fd, std::size_t maxBytes, PageBuffer& bytes, bool& whole) {
        struct stat info;
        // Measured on the open descriptor, so the length belongs to the file being read even if
        // its path is renamed.
        if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return false;
        const size_t length = std::min(size_t(info.st_size), maxBytes);
        whole = length == size_t(info.st_size);
        try {
            bytes = PageBuffer(length);
        } catch (const std::bad_alloc&) {
            return false;
        }
        // read may return fewer bytes than asked, so each round continues behind what has arrived.
        for (size_t done = 0; done < length;) {
            const ssize_t got = read(fd, bytes.Data() + done, length - done);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return false;  // an error, or the file shrank under us
            done += size_t(got);
        }
        return true;
    }
};

}  // namespace

FileReader& LocalFiles() {
    static LocalFileReader reader;
    return reader;
}
