// Temporary files and folders left by killed writers are removed; those of live
// writers, and everything a user made, whatever its name, stay.
#include <gtest/gtest.h>
#include <fcntl.h>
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

enum class Entry {
    kOurFile,    // made by a writer of ours, as a killed one leaves it
    kOurFolder,  // a publish's staging folder, likewise
    kFile,       // the user's, whatever its name
    kFolder,
    kLink,
};

struct LeftoverCase {
    const char* name;  // for the user's entries; ours get a name of their own
    Entry kind;
    bool held;  // a live writer holds its lock
    bool removed;
};

const LeftoverCase kLeftovers[] = {
    {"", Entry::kOurFile, false, true},
    {"", Entry::kOurFolder, false, true},
    {"", Entry::kOurFile, true, false},
    {"", Entry::kOurFolder, true, false},
    // Names a person gives, that look like ours.
    {".foldgrid-photos", Entry::kFolder, false, false},
    {".foldgrid-backup", Entry::kFile, false, false},
    {".foldgrid-a1B2c3", Entry::kFile, false, false},
    {".foldgrid-s1D2f3", Entry::kLink, false, false},
    {".foldgrid-short", Entry::kFile, false, false},
    {"t.fgt", Entry::kFile, false, false},
};

TEST(RemoveStaleTemporaries, RemovesOnlyOurUnheldFilesAndFolders) {
    TempFolder temp;
    std::vector<int> locks;
    std::vector<fs::path> paths;
    for (const LeftoverCase& c : kLeftovers) {
        fs::path path = temp.path() / c.name;
        if (c.kind == Entry::kOurFile || c.kind == Entry::kOurFolder) {
            std::string made;
            const int fd = CreateHeldTemporary(temp.path().string(), kTemporaryPrefix, c.kind == Entry::kOurFolder, made);
            ASSERT_GE(fd, 0) << std::strerror(errno);
            path = made;
            if (c.kind == Entry::kOurFolder) std::ofstream(path / "index.html") << "staged";
            // A writer killed now leaves it unlocked.
            if (c.held) {
                locks.push_back(fd);
            } else {
                close(fd);
            }
        } else if (c.kind == Entry::kFolder) {
            fs::create_directory(path);
            std::ofstream(path / "holiday.jpg") << "the user's";
        } else if (c.kind == Entry::kLink) {
            fs::create_symlink("t.fgt", path);
        } else {
            std::ofstream(path) << "the user's";
        }
        paths.push_back(path);
    }

    RemoveStaleTemporaries(temp.path().string(), kTemporaryPrefix);

    for (std::size_t i = 0; i < paths.size(); ++i) {
        EXPECT_EQ(fs::exists(fs::symlink_status(paths[i])), !kLeftovers[i].removed) << paths[i];
    }
    EXPECT_TRUE(fs::exists(temp.path() / ".foldgrid-photos/holiday.jpg"));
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
