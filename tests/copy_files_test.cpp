/*
 * Runs the copying of the carried script and style files against fresh temporary folders and
 * compares what lands on disk with the npm packages. A global environment registers the resources
 * before the first test, since the copying looks them up there. The parameterized cases set
 * publish folders and buttons on a table, call its CopyFiles, then check the whole folder tree and
 * the bytes of each file in it. Further tests cover grouping, a folder that cannot be made, a
 * write cut short by a file size limit, and CopyResourceToFile called directly.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "core/extension.h"
#include "output/copy_resource_to_file.h"
#include "platform/resources.h"
#include "resources/carried_files.h"
#include "tests/support/button_choice.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Where each published file comes from in the pinned npm packages.
const std::map<std::string, std::string> kNpmSource = {
    {"jquery.datatables.min.js", "datatables.net/js/jquery.dataTables.min.js"},
    {"datatables.responsive.min.js", "datatables.net-responsive/js/dataTables.responsive.min.js"},
    {"datatables.buttons.min.js", "datatables.net-buttons/js/dataTables.buttons.min.js"},
    {"jszip.min.js", "jszip/dist/jszip.min.js"},
    {"pdfmake.min.js", "pdfmake/build/pdfmake.min.js"},
    {"vfs_fonts.js", "pdfmake/build/vfs_fonts.js"},
    {"buttons.colvis.min.js", "datatables.net-buttons/js/buttons.colVis.min.js"},
    {"buttons.html5.min.js", "datatables.net-buttons/js/buttons.html5.min.js"},
    {"buttons.print.min.js", "datatables.net-buttons/js/buttons.print.min.js"},
    {"jquery.datatables.min.css", "datatables.net-dt/css/jquery.dataTables.min.css"},
    {"responsive.datatables.min.css", "datatables.net-responsive-dt/css/responsive.dataTables.min.css"},
    {"buttons.datatables.min.css", "datatables.net-buttons-dt/css/buttons.dataTables.min.css"},
    {"datatables.rowgroup.min.js", "datatables.net-rowgroup/js/dataTables.rowGroup.min.js"},
    {"rowgroup.datatables.min.css", "datatables.net-rowgroup-dt/css/rowGroup.dataTables.min.css"},
    {"datatables.fixedheader.min.js", "datatables.net-fixedheader/js/dataTables.fixedHeader.min.js"},
    {"fixedheader.datatables.min.css", "datatables.net-fixedheader-dt/css/fixedHeader.dataTables.min.css"},
};

// The carried files join the resources as they do when the module is loaded.
class CarriedFilesRegistered : public testing::Environment {
public:
    // GoogleTest calls this once before the first test and TearDown after the last, so the tests
    // share one registration and must not unregister it themselves.
    void SetUp() override { RegisterResources(kCarriedFiles, kCarriedFilesCount); }
    void TearDown() override { UnregisterResources(kCarriedFiles); }
};
// Initializing this constant is what adds the environment before main runs the tests. GoogleTest
// takes ownership of the object, so it must not be deleted here.
const auto* const kRegistered = testing::AddGlobalTestEnvironment(new CarriedFilesRegistered);

// Looks up the npm path by the bare file name, so the sub folder does not matter, but a name
// absent from kNpmSource makes at() throw. The emptiness check keeps an unread npm file from
// matching an empty copy. The ASSERT leaves just this helper; the calling test goes on. Comparing
// inside EXPECT_TRUE keeps a mismatch from printing both files in full.
void ExpectSameAsNpm(const fs::path& written) {
    const std::string expected = ReadBytes(fs::path(FOLDGRID_NODE_MODULES) / kNpmSource.at(written.filename()));
    ASSERT_FALSE(expected.empty()) << written;
    EXPECT_TRUE(ReadBytes(written) == expected) << written << " differs from its npm file";
}

// One setup of a table and the complete result expected of it. Each entry of folders is a file
// type and its sub folder, split by a bar. In tree a trailing slash marks a folder, and a file too
// many fails the case just as a missing one does.
struct CopyCase {
    const char* name;
    TextList folders;
    unsigned buttons;
    bool trailingSeparator;
    std::set<std::string> tree;  // below the publish folder
};

// File types match without regard to case and sub folders are written in lower case: "JS|Scripts"
// puts the scripts in "scripts/". A type without an entry, or with an empty sub folder, goes
// straight into the publish folder, as the style sheets do in LastJsEntryWins. There "js|a" leaves
// no "a/" behind, while "png|images" makes its folder although no file goes into it.
const CopyCase kCopyCases[] = {
    {"NoButtons", {}, kNoButtons, false,
     {"jquery.datatables.min.js", "datatables.responsive.min.js", "jquery.datatables.min.css",
      "responsive.datatables.min.css"}},
    {"NoButtonsTrailingSeparator", {}, kNoButtons, true,
     {"jquery.datatables.min.js", "datatables.responsive.min.js", "jquery.datatables.min.css",
      "responsive.datatables.min.css"}},
    {"FolderTable", {u"JS|Scripts", u"css|styles", u"png|images"}, kNoButtons, true,
     {"scripts/", "scripts/jquery.datatables.min.js", "scripts/datatables.responsive.min.js", "styles/",
      "styles/jquery.datatables.min.css", "styles/responsive.datatables.min.css", "images/"}},
    {"FolderTableWithoutTrailingSeparator", {u"JS|Scripts", u"css|styles"}, kNoButtons, false,
     {"scripts/", "scripts/jquery.datatables.min.js", "scripts/datatables.responsive.min.js", "styles/",
      "styles/jquery.datatables.min.css", "styles/responsive.datatables.min.css"}},
    {"LastJsEntryWins", {u"js|a", u"js|b"}, kNoButtons, true,
     {"b/", "b/jquery.datatables.min.js", "b/datatables.responsive.min.js", "jquery.datatables.min.css",
      "responsive.datatables.min.css"}},
    {"EmptySubFolder", {u"js|", u"css|"}, kNoButtons, false,
     {"jquery.datatables.min.js", "datatables.responsive.min.js", "jquery.datatables.min.css",
      "responsive.datatables.min.css"}},
    {"OnlyCsv", {}, kCsv, false,
     {"jquery.datatables.min.js", "datatables.responsive.min.js", "datatables.buttons.min.js",
      "buttons.html5.min.js", "jquery.datatables.min.css", "responsive.datatables.min.css",
      "buttons.datatables.min.css"}},
    {"OnlyPdf", {}, kPdf, false,
     {"jquery.datatables.min.js", "datatables.responsive.min.js", "datatables.buttons.min.js", "pdfmake.min.js",
      "vfs_fonts.js", "buttons.html5.min.js", "jquery.datatables.min.css", "responsive.datatables.min.css",
      "buttons.datatables.min.css"}},
    {"AllButtons", {u"js|js", u"css|css"}, kAllButtons, true,
     {"js/", "js/jquery.datatables.min.js", "js/datatables.responsive.min.js", "js/datatables.buttons.min.js",
      "js/jszip.min.js", "js/pdfmake.min.js", "js/vfs_fonts.js", "js/buttons.colvis.min.js",
      "js/buttons.html5.min.js", "js/buttons.print.min.js", "css/", "css/jquery.datatables.min.css",
      "css/responsive.datatables.min.css", "css/buttons.datatables.min.css"}},
    {"FixedHeader", {u"js|js", u"css|css"}, kCsv | kFixedHeader, true,
     {"js/", "js/jquery.datatables.min.js", "js/datatables.responsive.min.js", "js/datatables.buttons.min.js",
      "js/buttons.html5.min.js", "js/datatables.fixedheader.min.js", "css/", "css/jquery.datatables.min.css",
      "css/responsive.datatables.min.css", "css/buttons.datatables.min.css", "css/fixedheader.datatables.min.css"}},
};

class CopyFiles : public testing::TestWithParam<CopyCase> {};

TEST_P(CopyFiles, WritesTheNeededFilesByteForByteIntoTheirSubFolders) {
    const CopyCase& c = GetParam();
    TempFolder temp;
    // Not created here, so CopyFiles has to make the publish folder itself. Its capital letter
    // must survive, unlike those of the sub folders.
    const fs::path site = temp.path() / "Site";
    CCorvaneExtension table;
    // The case is const and belongs to the shared table, so the call is given a copy.
    TextList folders = c.folders;
    table.SetPublishFolders(folders);
    ChooseButtons(table, c.buttons);
    // With the separator the text ends in "Site/", without it in "Site"; files must land inside
    // the folder either way, not beside it under a joined name.
    const Text folder = FromUtf8(site.string() + (c.trailingSeparator ? "/" : ""));

    EXPECT_EQ(table.CopyFiles(folder.c_str(), nullptr), 1);

    EXPECT_EQ(ListTree(site), c.tree);
    for (const std::string& entry : c.tree) {
        // Folder entries are skipped because they have no npm file, and the lookup would throw for
        // them.
        if (entry.back() != '/') ExpectSameAsNpm(site / entry);
    }
}

// The case names become part of the test names, so each must be unique and hold just letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, CopyFiles, testing::ValuesIn(kCopyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CopyFilesGrouped, AGroupedTableGetsTheRowGroupFilesToo) {
    TempFolder temp;
    CCorvaneExtension table;
    // Column 0 is a real column to group by, so zero must not be taken to mean no grouping.
    table.m_nGroupColumn = 0;
    EXPECT_EQ(table.CopyFiles(FromUtf8(temp.path().string()).c_str(), nullptr), 1);
    const std::set<std::string> tree = {"jquery.datatables.min.js",  "datatables.responsive.min.js",
                                        "datatables.rowgroup.min.js", "jquery.datatables.min.css",
                                        "responsive.datatables.min.css", "rowgroup.datatables.min.css"};
    EXPECT_EQ(ListTree(temp.path()), tree);
    for (const std::string& entry : tree) ExpectSameAsNpm(temp.path() / entry);
}

TEST(CopyFilesFailure, AFolderThatCannotBeMadeReturnsZero) {
    TempFolder temp;
    // A plain file stands where a parent folder would be needed, so "file/site/" cannot be created
    // whatever the user's rights.
    const fs::path blocker = temp.path() / "file";
    { std::ofstream(blocker) << "not a folder"; }
    CCorvaneExtension table;
    ChooseButtons(table, kAllButtons);
    const Text folder = FromUtf8((blocker / "site/").string());
    EXPECT_EQ(table.CopyFiles(folder.c_str(), nullptr), 0);
    // The entry has no trailing slash, which shows that the blocker is still a file and was not
    // replaced by a folder.
    EXPECT_EQ(ListTree(temp.path()), std::set<std::string>{"file"});
}

// Files may grow only this far while it lives: a write beyond fails as on a full disk.
class FileSizeLimit {
public:
    // The signal is ignored before the limit drops, because SIGXFSZ ends the process by default;
    // ignored, the write returns an error instead. Just the soft limit is lowered: an unprivileged
    // process could not raise a lowered hard limit again. Both settings hold for the whole
    // process, so an instance should live no longer than the call under test.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_previousSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undone in reverse order: the limit goes back up before the signal regains its old handling,
    // so no write can meet the low limit with the signal active.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_previousSignal);
    }

private:
    rlimit m_saved{};
    void (*m_previousSignal)(int) = nullptr;
};

TEST(CopyFilesFailure, AFileThatCannotBeWrittenWholeLeavesTheOldOneAndNoPart) {
    TempFolder temp;
    const fs::path old = temp.path() / "vfs_fonts.js";
    { std::ofstream(old) << "the old file"; }
    CCorvaneExtension table;
    ChooseButtons(table, kPdf);
    // Neither result CopyFiles is expected to give, and declared outside the block so that it can
    // be checked after the limit is lifted.
    int copied = -1;
    {
        const FileSizeLimit limit(64 * 1024);  // below the DataTables script, pdfmake and its fonts
        copied = table.CopyFiles(FromUtf8(temp.path().string()).c_str(), nullptr);
    }
    // One failed file is enough for 0, yet the copying does not stop there: buttons.html5.min.js
    // is still written although larger files failed.
    EXPECT_EQ(copied, 0);
    EXPECT_EQ(ReadBytes(old), "the old file");
    // The files below the limit are written; of the larger ones only the old file remains.
    EXPECT_EQ(ListTree(temp.path()),
              (std::set<std::string>{"jquery.datatables.min.css", "responsive.datatables.min.css",
                                     "buttons.datatables.min.css", "datatables.responsive.min.js",
                                     "datatables.buttons.min.js", "buttons.html5.min.js", "vfs_fonts.js"}));
}

TEST(CopyResourceToFile, FindsTheResourceIgnoringCaseAndWritesItInLowerCase) {
    TempFolder temp;
    const fs::path folder = temp.path() / "Out";
    // Made beforehand, as CopyResourceToFile does not create a missing folder; MissingFolderFails
    // below relies on that.
    fs::create_directory(folder);
    { std::ofstream(folder / "jquery.datatables.min.css") << std::string(200000, 'x'); }  // longer: truncated

    // Several trailing separators must work like one, giving the same file directly in "Out/".
    const Text target = FromUtf8(folder.string() + "///");
    EXPECT_EQ(CopyResourceToFile(u"JQuery.DataTables.min.CSS", u"css", target.c_str()), 1);

    EXPECT_EQ(ListTree(temp.path()), (std::set<std::string>{"Out/", "Out/jquery.datatables.min.css"}));
    ExpectSameAsNpm(folder / "jquery.datatables.min.css");
}

struct ResourceCase {
    const char* name;
    const char16_t* resource;
    const char16_t* type;
    const char* folder;  // relative to a fresh temporary folder
    int result;
};

// A resource that is not found counts as success, 1, and so does one asked for under another type,
// since the type is part of the lookup. Just a found resource that cannot be written gives 0.
const ResourceCase kResourceCases[] = {
    {"MissingResourceSucceedsWithoutWriting", u"nothing.js", u"JS", "", 1},
    {"WrongTypeIsMissing", u"jquery.datatables.min.js", u"CSS", "", 1},
    {"MissingFolderFails", u"jquery.datatables.min.js", u"JS", "no/such/folder", 0},
};

class CopyResourceCases : public testing::TestWithParam<ResourceCase> {};

TEST_P(CopyResourceCases, ReportsAndWritesNothing) {
    TempFolder temp;
    const Text folder = FromUtf8((temp.path() / GetParam().folder).string());
    EXPECT_EQ(CopyResourceToFile(GetParam().resource, GetParam().type, folder.c_str()), GetParam().result);
    // An empty tree also proves that no part of "no/such/folder" was created, since "no/" would be
    // listed.
    EXPECT_TRUE(ListTree(temp.path()).empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, CopyResourceCases, testing::ValuesIn(kResourceCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
