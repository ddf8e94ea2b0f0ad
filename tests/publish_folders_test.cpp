/*
 * Checks how a file name is mapped to a subfolder of the publish folder, and that the folder
 * setters keep what they are given. A table is filled through SetPublishFolders with
 * "extension|subfolder" entries and is then asked for the subfolder of a name. PrepareImagesFolder
 * builds on the same entries, but also creates the folder on disk and returns the subfolder as a
 * prefix. Each test starts from a fresh CCorvaneExtension, so no entry carries over.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/extension.h"
#include "tests/support/temp_folder.h"

namespace {

struct SubFolderCase {
    const char* name;
    TextList folders;
    Text fileName;
    Text expected;
};

// With "js|a", "css|c", "js|b" and x.js, both js entries match and the later one gives "b". The
// extension starts after the last dot of the file name itself: data.tar.gz looks up "gz", while
// site.v2/readme has none, even though an entry spells out "v2/readme". A name without an
// extension doesn't match the entry with an empty one either.
const SubFolderCase kSubFolderCases[] = {
    {"MatchesTheExtension", {u"js|scripts", u"css|styles"}, u"x.js", u"scripts"},
    {"ExtensionAndEntryIgnoreCase", {u"JS|Scripts"}, u"Table.JS", u"scripts"},
    {"LastMatchWins", {u"js|a", u"css|c", u"js|b"}, u"x.js", u"b"},
    {"EmptySubFolder", {u"js|"}, u"x.js", u""},
    {"NoMatch", {u"css|styles"}, u"x.js", u""},
    {"NoExtension", {u"js|scripts", u"|odd"}, u"README", u""},
    {"DotOnlyInTheFolderPart", {u"js|scripts", u"v2/readme|odd"}, u"site.v2/readme", u""},
    {"OnlyTheLastDotCounts", {u"gz|archives", u"tar.gz|never"}, u"data.tar.gz", u"archives"},
    {"FolderOfAPath", {u"png|images"}, u"pictures/Logo.PNG", u"images"},
    {"NonAsciiLowerCased", {u"JS|Skripte-ÄÖ"}, u"x.js", u"skripte-äö"},
    {"EmptyTable", {}, u"x.js", u""},
};

class PublishSubFolder : public testing::TestWithParam<SubFolderCase> {};

TEST_P(PublishSubFolder, TakesTheLastEntryForTheLowerCasedExtension) {
    CCorvaneExtension table;
    // The case is const and belongs to the suite, so the setter gets a local copy.
    TextList folders = GetParam().folders;
    table.SetPublishFolders(folders);
    EXPECT_EQ(ToUtf8(table.GetPublishSubFolder(GetParam().fileName.c_str())), ToUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, PublishSubFolder, testing::ValuesIn(kSubFolderCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct PrepareCase {
    const char* name;
    TextList folders;
    bool trailingSeparator;
    std::string result;
    std::string created;  // relative to the publish folder
};

// The expected prefix ends in a slash whether or not the publish folder did, and is empty without
// a subfolder. There "." makes the final check look at the publish folder itself, which the test
// never creates.
const PrepareCase kPrepareCases[] = {
    {"SubFolderWithSeparator", {u"js|Scripts"}, true, "scripts/", "scripts"},
    {"SubFolderWithoutSeparator", {u"js|Scripts"}, false, "scripts/", "scripts"},
    {"NoSubFolderMakesThePublishFolder", {}, false, "", "."},
    {"NestedSubFolder", {u"js|assets/js"}, true, "assets/js/", "assets/js"},
};

class PrepareImagesFolder : public testing::TestWithParam<PrepareCase> {};

TEST_P(PrepareImagesFolder, CreatesTheFolderAndReturnsItsPrefix) {
    const PrepareCase& c = GetParam();
    TempFolder temp;
    const std::filesystem::path site = temp.path() / "Site";  // the host's folder keeps its case
    CCorvaneExtension table;
    TextList folders = c.folders;
    table.SetPublishFolders(folders);
    const Text folder = FromUtf8(site.string() + (c.trailingSeparator ? "/" : ""));
    EXPECT_EQ(ToUtf8(table.PrepareImagesFolder(folder.c_str(), u"x.js")), c.result);
    EXPECT_TRUE(std::filesystem::is_directory(site / c.created));
}

INSTANTIATE_TEST_SUITE_P(Cases, PrepareImagesFolder, testing::ValuesIn(kPrepareCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FolderSetters, StoreWhatTheHostHandsIn) {
    CCorvaneExtension table;
    TextList first = {u"js|a", u"css|b"};
    table.SetPublishFolders(first);
    EXPECT_EQ(table.m_arrPublishFolders, first);
    TextList none;
    // An empty list must replace the earlier entries, not be added to them.
    table.SetPublishFolders(none);
    EXPECT_TRUE(table.m_arrPublishFolders.empty());

    // The order matters here: the fallback is returned only as long as no root folder has been
    // set.
    EXPECT_EQ(table.GetPublishRoot(u"/fallback"), u"/fallback");
    table.SetRootFolder(u"/site/root");
    EXPECT_EQ(table.GetPublishRoot(u"/fallback"), u"/site/root");
    EXPECT_EQ(table.GetSharedFolder(), u"");
    table.SetSharedFolder(u"/site/shared");
    EXPECT_EQ(table.GetSharedFolder(), u"/site/shared");
}

}  // namespace
