// Temporary files and folders left by killed writers are removed; those of live
// writers, and everything not of our naming, stay.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/held_temporary.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

enum class Entry { kFile, kFolder, kLink };

struct LeftoverCase {
    const char* name;
    Entry kind;
    bool held;  // a live writer holds its lock
    bool removed;
};

// A name qualifies when the prefix is followed by exactly six letters or digits: "short" has five,
// "a1B2c3d" has seven, and "a1B2c!" ends in a character that does not count. Even a fitting name
// stays if it is locked or is a symbolic link.
const LeftoverCase kLeftovers[] = {
    {".foldgrid-a1B2c3", Entry::kFile, false, true},
    {".foldgrid-Zz9Yy8", Entry::kFolder, false, true},
    {".foldgrid-q7W8e9", Entry::kFile, true, false},
    {".foldgrid-r5T6y7", Entry::kFolder, true, false},
    {".foldgrid-s1D2f3", Entry::kLink, false, false},
    {".foldgrid-short", Entry::kFile, false, false},
    {".foldgrid-a1B2c3d", Entry::kFile, false, false},
    {".foldgrid-a1B2c!", Entry::kFile, false, false},
    {"foldgrid-a1B2c3", Entry::kFile, false, false},
    {".index.html.a1B2c3", Entry::kFile, false, false},  // another writer's prefix
    {"t.fgt", Entry::kFile, false, false},
};

TEST(RemoveStaleTemporaries, RemovesOnlyOurUnheldFilesAndFolders) {
    TempFolder temp;
    // The descriptors stay open until the checks are over, since closing one would drop its lock
    // and make the entry look abandoned.
    std::vector<int> locks;
    for (const LeftoverCase& c : kLeftovers) {
        const fs::path path = temp.path() / c.name;
        if (c.kind == Entry::kFolder) {
            fs::create_directory(path);
            // The folder is given content, so removing it takes more than a plain rmdir.
            std::ofstream(path / "index.html") << "staged";
        } else if (c.kind == Entry::kLink) {
            // The target is created by a later row; a symbolic link may point at a name that does
            // not exist yet.
            fs::create_symlink("t.fgt", path);
        } else {
            std::ofstream(path) << "left";
        }
        if (c.held) {
            // Read-only opening works for folders as well as files, and flock needs no write
            // access.
            locks.push_back(open(path.c_str(), O_RDONLY | O_CLOEXEC));
            // LOCK_NB makes a lock conflict fail at once instead of hanging the test.
            ASSERT_EQ(flock(locks.back(), LOCK_EX | LOCK_NB), 0) << c.name;
        }
    }

    RemoveStaleTemporaries(temp.path().string(), kTemporaryPrefix);

    for (const LeftoverCase& c : kLeftovers) {
        // symlink_status looks at the link itself, so the link row is not judged by whether its
        // target exists.
        EXPECT_EQ(fs::exists(fs::symlink_status(temp.path() / c.name)), !c.removed) << c.name;
    }
    for (const int lock : locks) close(lock);
}

// The returned descriptor stands for the living writer: while it is open the cleaner must pass the
// entry over, and once it is closed the same call must remove it. Both the file and the folder
// form go through this.
TEST(CreateHeldTemporary, MakesANameOfOurOwnThatNoCleanerTakes) {
    TempFolder temp;
    for (const bool isFolder : {false, true}) {
        std::string path;
        const int fd = CreateHeldTemporary(temp.path().string(), kTemporaryPrefix, isFolder, path);
        ASSERT_GE(fd, 0) << std::strerror(errno);
        const std::string name = fs::path(path).filename().string();
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        EXPECT_EQ(name.rfind(kTemporaryPrefix, 0), 0u) << name;
        // The six extra characters are the random part, the length the cleaner demands before it
        // takes a name.
        EXPECT_EQ(name.size(), std::string(kTemporaryPrefix).size() + 6) << name;
        EXPECT_EQ(fs::is_directory(path), isFolder);

        RemoveStaleTemporaries(temp.path().string(), kTemporaryPrefix);
        EXPECT_TRUE(fs::exists(path)) << "a live writer's temporary was removed";
        close(fd);
        RemoveStaleTemporaries(temp.path().string(), kTemporaryPrefix);
        EXPECT_FALSE(fs::exists(path)) << "a dead writer's temporary stayed";
    }
}

}  // namespace
