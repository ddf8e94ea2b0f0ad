#include "platform/held_temporary.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kRandomPart = "XXXXXX";
// In the user namespace, which the owner of a file may set on every common file system.
constexpr const char* kMarkName = "user.foldgrid.temporary";
constexpr char kMarkValue = '1';
constexpr int kCreateAttempts = 16;
// Only where locks do not work: a temporary untouched this long has no writer left.
constexpr std::time_t kStaleSeconds = 60;

bool IsRandomCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// With the 10-character prefix ".foldgrid-", the name ".foldgrid-a1B2c3" matches: 16 characters,
// the last six letters or digits.
bool IsHeldName(std::string_view name, std::string_view prefix) {
    return name.size() == prefix.size() + kRandomPart.size() && name.starts_with(prefix) &&
           std::all_of(name.begin() + prefix.size(), name.end(), IsRandomCharacter);
}

// True while path still names the file or folder open as fd.
bool StillNamed(int fd, const std::string& path) {
    struct stat open;
    struct stat named;
    // Device and inode together identify a file; lstat keeps a symbolic link at path from counting
    // as its target.
    return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

constexpr std::string_view kNameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

std::string RandomName(const std::string& prefix) {
    unsigned char bytes[kRandomPart.size()] = {};
    if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
        // Unique enough to try: a name that is taken is tried again.
        const auto seed = static_cast<unsigned long>(std::time(nullptr)) ^ (static_cast<unsigned long>(::getpid()) << 8);
        for (std::size_t i = 0; i < sizeof bytes; ++i) bytes[i] = static_cast<unsigned char>(seed >> (i * 5));
    }
    std::string name = prefix;
    for (const unsigned char byte : bytes) name += kNameCharacters[byte % kNameCharacters.size()];
    return name;
}

// A file that gets its name only once it is marked and locked, so that a kill at any
// moment leaves none unmarked; -1 where the file system or the system cannot do that.
int CreateWholeFile(const std::string& folder, const std::string& prefix, std::string& path) {
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    if (::fsetxattr(fd, kMarkName, &kMarkValue, 1, 0) == 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
            path = folder + "/" + RandomName(prefix);
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) return fd;
            if (errno != EEXIST) break;
        }
    }
    ::close(fd);
    return -1;
}

int CreateNamed(std::string& path, bool isFolder) {
    // mkostemp and mkdtemp overwrite the six X characters of path in place.
    if (!isFolder) return ::mkostemp(path.data(), O_CLOEXEC);
    if (!::mkdtemp(path.data())) return -1;
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        ::rmdir(path.c_str());
        errno = error;
    }
    return fd;
}

bool IsMarked(int fd) {
    char value = 0;
    return ::fgetxattr(fd, kMarkName, &value, 1) == 1 && value == kMarkValue;
}

void RemoveWhenStale(const std::string& path) {
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0) return;
    const bool isFolder = S_ISDIR(info.st_mode);
    if (!isFolder && !S_ISREG(info.st_mode)) return;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (isFolder ? O_DIRECTORY : 0));
    if (fd < 0) return;
    const bool unheld = IsMarked(fd) && (::flock(fd, LOCK_EX | LOCK_NB) == 0 ||
                                         (errno != EWOULDBLOCK && std::time(nullptr) - info.st_mtime > kStaleSeconds));
    // Holding its lock, we remove it only if the name was not renamed away meanwhile.
    if (unheld && StillNamed(fd, path)) {
        std::error_code ignored;
        if (isFolder) {
            std::filesystem::remove_all(path, ignored);
        } else {
            ::unlink(path.c_str());
        }
    }
    ::close(fd);
}

}  // namespace

int CreateHeldTemporary(const std::string& folder, const std::string& prefix, bool isFolder, std::string& path) {
    if (!isFolder) {
        const int fd = CreateWholeFile(folder, prefix, path);
        if (fd >= 0) return fd;
    }
    // Named first, then marked and locked: a kill in between leaves one that stays.
    for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
        path = folder + "/" + prefix + std::string(kRandomPart);
        const int fd = CreateNamed(path, isFolder);
        if (fd < 0) return -1;
        // Marked before it is locked: a cleaner that sees the mark finds the lock taken or
        // takes it first, and then this name is given up below.
        ::fsetxattr(fd, kMarkName, &kMarkValue, 1, 0);
        // A cleaner that locked it before we did removes it: start again under a new name.
        const bool takenByCleaner = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        if (!takenByCleaner && StillNamed(fd, path)) return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

void UnmarkTemporary(int fd) { ::fremovexattr(fd, kMarkName); }

void RemoveStaleTemporaries(const std::string& folder, const std::string& prefix) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        if (IsHeldName(entry->d_name, prefix)) names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    // The names are gathered before the first removal, so these removals do not change the folder
    // under readdir.
    for (const std::string& name : names) RemoveWhenStale(folder + "/" + name);
}
