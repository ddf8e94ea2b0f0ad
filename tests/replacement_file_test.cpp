// A file is replaced whole, keeping its permissions, or left as it was.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/replacement_file.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(ReplacementFile, ReplacesWholeKeepsPermissionsAndLeavesNothingWhenNotCommitted) {
    TempFolder temp;
    const fs::path file = temp.path() / "t.fgt";
    std::ofstream(file) << "old";
    // A mode unlike the usual default for new files, so the last permission check can tell a kept
    // mode from a fresh one.
    fs::permissions(file, fs::perms(0640));
    {
        // Leaving this block destroys the object without a commit; the old content must remain and
        // no working file may be left beside it.
        ReplacementFile abandoned(file.string());
        ASSERT_TRUE(abandoned.Write("never", 5));
    }
    EXPECT_EQ(ReadBytes(file), "old");
    EXPECT_EQ(ListTree(temp.path()), std::set<std::string>{"t.fgt"});

    {
        ReplacementFile kept(file.string());
        ASSERT_TRUE(kept.Write("new", 3));
        // With true, Commit refuses to replace an existing file and reports EEXIST.
        EXPECT_FALSE(kept.Commit(true));
        EXPECT_EQ(kept.Error(), EEXIST);
    }

    ReplacementFile replaced(file.string());
    ASSERT_TRUE(replaced.Write("newer", 5));
    ASSERT_TRUE(replaced.Commit()) << std::strerror(replaced.Error());
    EXPECT_EQ(ReadBytes(file), "newer");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0640));
    // The object is still alive here, so the commit itself must have left nothing extra behind,
    // not the destructor.
    EXPECT_EQ(ListTree(temp.path()), std::set<std::string>{"t.fgt"});
}

}  // namespace
