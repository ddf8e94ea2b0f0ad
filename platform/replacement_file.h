#pragma once
// A new version of a file, written under a held temporary name in the same folder and
// renamed over the file only once complete and synced: readers, and a power cut, see
// the old file or the new one, never a part. Uncommitted, the temporary file goes away.
#include <sys/types.h>

#include <cstddef>
#include <string>

#include "platform/held_temporary.h"

class ReplacementFile {
public:
    explicit ReplacementFile(std::string path, const std::string& prefix = kTemporaryPrefix);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // The temporary file, open for writing; -1 when it could not be made.
    int Descriptor() const { return m_fd; }
    // All of data, or false.
    bool Write(const void* data, std::size_t size);
    // The permissions the file gets instead of the replaced file's (or, for a new one,
    // those the umask leaves).
    void SetPermissions(mode_t permissions) { m_permissions = permissions; }
    // Syncs the file, renames it over the path and syncs the folder. With
    // keepExisting, a file already there is not replaced and the commit fails with EEXIST.
    bool Commit(bool keepExisting = false);
    // The errno of the first step that failed; 0 while none has.
    int Error() const { return m_error; }

private:
    bool Fail(int error);

    static constexpr mode_t kUnset = ~mode_t{0};

    std::string m_path;
    std::string m_temporary;  // empty once renamed
    int m_fd = -1;
    int m_error = 0;
    mode_t m_permissions = kUnset;
};

// The folder part of a path: "." for a bare file name.
std::string FolderOf(const std::string& path);
// Makes the renames in folder last through a power cut; best effort.
void SyncFolder(const std::string& folder);
