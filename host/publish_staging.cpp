#include "host/publish_staging.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "host/host_error.h"
#include "platform/held_temporary.h"
#include "platform/replacement_file.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kCopyPiece = 1u << 20;
// What a web server needs of every published file, as of the page: read for everyone.
constexpr mode_t kPublishedMode = 0644;
constexpr mode_t kReadForAll = 0444;

[[noreturn]] void CannotWrite(const fs::path& target, const std::string& why) {
    throw HostError("cannot write " + target.string() + ": " + why);
}

struct StagedTree {
    std::vector<fs::path> folders;  // relative to the staging folder
    std::vector<fs::path> files;
};

// The whole list is taken before any move, so that renames do not disturb a running directory
// iteration. Entries that are neither folders nor regular files are left out.
StagedTree ListStaged(const fs::path& root) {
    StagedTree tree;
    std::error_code error;
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        const fs::path relative = it->path().lexically_relative(root);
        if (it->is_directory(error)) {
            tree.folders.push_back(relative);
        } else if (it->is_regular_file(error)) {
            tree.files.push_back(relative);
        }
    }
    // A failed step also ends the loop, so this check tells a broken listing from a finished one.
    if (error) throw HostError("cannot list what was staged in " + root.string() + ": " + error.message());
    std::sort(tree.folders.begin(), tree.folders.end());
    std::sort(tree.files.begin(), tree.files.end());
    return tree;
}

// Sees beforehand what would stop the move, so that it stops before anything moved.
void PrepareTarget(const fs::path& target) {
    const fs::path folder = target.parent_path();
    std::error_code error;
    fs::create_directories(folder, error);
    if (!fs::is_directory(folder)) {
        std::error_code ignored;
        CannotWrite(target, fs::exists(folder, ignored) ? folder.string() + " is not a folder" : error.message());
    }
    // Renaming into a folder needs write and search permission on the folder itself, not on the
    // file being replaced.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) CannotWrite(target, std::strerror(errno));
    struct stat info;
    // lstat looks at the entry itself: a link to a folder is no obstacle, since rename replaces
    // the link.
    if (::lstat(target.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) CannotWrite(target, "a folder is in the way");
}

// A new file gets the page's mode; one that replaces a file keeps that file's mode and
// becomes readable for all, whatever the umask gave the staged copy.
mode_t PublishedMode(const fs::path& target) {
    struct stat existing;
    if (::lstat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        return (existing.st_mode & 07777) | kReadForAll;
    }
    return kPublishedMode;
}

// Into a folder on another file system the file is copied, still whole or not at all.
int CopyAcross(const fs::path& from, const fs::path& to, mode_t mode) {
    const int fd = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    ReplacementFile copy(to.string());
    copy.SetPermissions(mode);
    std::vector<unsigned char> piece(kCopyPiece);
    ssize_t got;
    while ((got = ::read(fd, piece.data(), piece.size())) != 0) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 || !copy.Write(piece.data(), static_cast<std::size_t>(got))) break;
    }
    const int readError = got < 0 ? errno : 0;
    ::close(fd);
    if (readError != 0) return readError;
    return got == 0 && copy.Commit() ? 0 : copy.Error();
}

void MoveFile(const fs::path& from, const fs::path& to) {
    const mode_t mode = PublishedMode(to);
    if (::chmod(from.c_str(), mode) != 0) CannotWrite(to, std::strerror(errno));
    if (std::rename(from.c_str(), to.c_str()) == 0) return;
    int error = errno;
    if (error == EXDEV && (error = CopyAcross(from, to, mode)) == 0) return;
    CannotWrite(to, std::strerror(error));
}

}  // namespace

PublishStaging::PublishStaging(fs::path target) : m_target(std::move(target)) {
    RemoveStaleTemporaries(m_target.string(), kTemporaryPrefix);
    std::string path;
    m_lock = CreateHeldTemporary(m_target.string(), kTemporaryPrefix, true, path);
    if (m_lock < 0) throw HostError("cannot write into " + m_target.string() + ": " + std::strerror(errno));
    m_path = path;
}

PublishStaging::~PublishStaging() {
    std::error_code ignored;
    // The folder is removed while the lock descriptor is still open. Errors are swallowed, as a
    // destructor must not throw.
    fs::remove_all(m_path, ignored);
    ::close(m_lock);
}

fs::path PublishStaging::Target(const std::string& relative) const {
    // relative_path drops a leading slash: "/js/a.js" becomes "js/a.js". Joined as it was, an
    // absolute path would replace m_target altogether.
    return m_target / fs::path(relative).relative_path();
}

fs::path PublishStaging::Staged(const std::string& relative) const {
    return m_path / fs::path(relative).relative_path();
}

bool PublishStaging::Holds(const std::string& relative) const {
    std::error_code ignored;
    // symlink_status does not follow links, so a link is not counted as a staged file, and neither
    // is a missing name.
    return fs::is_regular_file(fs::symlink_status(Staged(relative), ignored));
}

void PublishStaging::WriteFile(const std::string& relative, const void* data, std::size_t size) const {
    const fs::path staged = Staged(relative);
    std::error_code ignored;
    fs::create_directories(staged.parent_path(), ignored);
    ReplacementFile file(staged.string());
    // Commit runs only after a complete write. The message names the published path, not the
    // hidden one; a parent folder that could not be made also surfaces here.
    if (!file.Write(data, size) || !file.Commit()) CannotWrite(Target(relative), std::strerror(file.Error()));
}

void PublishStaging::MoveIntoPlace(const std::string& last) {
    StagedTree staged = ListStaged(m_path);
    // The page goes last, so that it never refers to a file that is not in place yet.
    std::stable_partition(staged.files.begin(), staged.files.end(), [&](const fs::path& file) { return file != last; });
    // A set, so that ten files in one folder lead to a single cleanup and a single sync.
    std::set<fs::path> folders;
    for (const fs::path& file : staged.files) {
        PrepareTarget(m_target / file);
        folders.insert((m_target / file).parent_path());
    }
    // Folders that receive no file are passed over when they cannot be made.
    for (const fs::path& folder : staged.folders) {
        std::error_code ignored;
        fs::create_directories(m_target / folder, ignored);
    }
    // The target folder itself is among these when a file goes directly into it, and it contains
    // this staging folder under the same prefix, so m_lock must still be held.
    for (const fs::path& folder : folders) RemoveStaleTemporaries(folder.string(), kTemporaryPrefix);
    for (const fs::path& file : staged.files) MoveFile(m_path / file, m_target / file);
    // Syncing a folder makes the renames in it durable, so it follows the last move.
    for (const fs::path& folder : folders) SyncFolder(folder.string());
}
