/*
 * Makes and tests folders through the POSIX calls, with paths passed as UTF-8.
 */
#include "core/folder_paths.h"

#include <sys/stat.h>

#include <string>

namespace {

bool MakeFolder(const Text& path) { return ::mkdir(ToUtf8(path).c_str(), 0777) == 0; }

}  // namespace

bool CreateFolderPath(const Text& path) {
    // "/a/b" makes "/a" here; starting at 1 skips the root slash. Results are ignored, since
    // parents may already exist.
    for (std::size_t i = path.find(u'/', 1); i != Text::npos; i = path.find(u'/', i + 1)) {
        MakeFolder(path.substr(0, i));
    }
    return MakeFolder(path);
}

bool PathExists(const Text& path, int wantFolder) {
    struct stat info;
    if (::stat(ToUtf8(path).c_str(), &info) != 0) return false;
    const bool isFolder = S_ISDIR(info.st_mode);
    return isFolder == (wantFolder != 0);
}
