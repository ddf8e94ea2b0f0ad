#include "platform/replacement_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

namespace {

// The temporary file starts as 0600: a replaced file keeps its permissions, a new one
// gets those the umask leaves.
mode_t PermissionsFor(const std::string& path) {
    struct stat existing;
    if (::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) return existing.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool RenameKeepingExisting(const char* from, const char* to) {
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL) return false;
    // A file system without that rename: a hard link fails on an existing name too.
    if (::link(from, to) != 0) return false;
    ::unlink(from);
    return true;
}

}  // namespace

ReplacementFile::ReplacementFile(std::string path, const std::string& prefix) : m_path(std::move(path)) {
    m_fd = CreateHeldTemporary(FolderOf(m_path), prefix, false, m_temporary);
    if (m_fd < 0) {
        m_error = errno;
        m_temporary.clear();
    }
}

ReplacementFile::~ReplacementFile() {
    // Removed while still locked, so that no cleaner takes it for stale meanwhile.
    if (!m_temporary.empty()) ::unlink(m_temporary.c_str());
    if (m_fd >= 0) ::close(m_fd);
}

bool ReplacementFile::Fail(int error) {
    if (m_error == 0) m_error = error;
    return false;
}

bool ReplacementFile::Write(const void* data, std::size_t size) {
    if (m_fd < 0 || m_error != 0) return false;
    const auto* bytes = static_cast<const unsigned char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(m_fd, bytes, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return Fail(errno);
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool ReplacementFile::Commit(bool keepExisting) {
    if (m_fd < 0 || m_error != 0) return false;
    const mode_t permissions = m_permissions == kUnset ? PermissionsFor(m_path) : m_permissions;
    if (::fchmod(m_fd, permissions) != 0 || ::fsync(m_fd) != 0) return Fail(errno);
    const bool renamed = keepExisting ? RenameKeepingExisting(m_temporary.c_str(), m_path.c_str())
                                      : ::rename(m_temporary.c_str(), m_path.c_str()) == 0;
    if (!renamed) return Fail(errno);
    m_temporary.clear();
    UnmarkTemporary(m_fd);
    SyncFolder(FolderOf(m_path));
    return true;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // The file is in place by now; a folder that cannot be synced changes nothing a reader sees.
    ::fsync(fd);
    ::close(fd);
}
