// The help document as the build writes it, and the guide's first steps run as written.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Read once during static initialisation and only searched after that. The directory macro must be
// a string literal, as it is joined to the path at compile time.
const std::string kGuide = ReadBytes(FOLDGRID_SOURCE_DIR "/docs/user_guide.md");

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    // The search resumes after the whole match, so overlapping matches count once: "aa" is found
    // once in "aaa". The text sought must not be empty, or the position would never advance.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
    return count;
}

// From the chapter's heading to the next chapter.
std::string Chapter(const std::string& title) {
    const std::size_t start = kGuide.find("\n## " + title + "\n");
    if (start == std::string::npos) return {};
    // For the last chapter the second find gives npos, and substr cuts the huge length down to the
    // end of the guide.
    return kGuide.substr(start, kGuide.find("\n## ", start + 1) - start);
}

std::vector<std::string> ShellBlocks(const std::string& text) {
    std::vector<std::string> blocks;
    const std::string open = "```sh\n";
    for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at)) {
        at += open.size();
        const std::size_t end = text.find("```", at);
        blocks.push_back(text.substr(at, end - at));
        // Resuming at the closing fence is enough, since it is not followed by "sh". An unclosed
        // block runs to the end of the text and ends the loop.
        at = end;
    }
    return blocks;
}

std::set<std::string> PictureNames() {
    std::set<std::string> names;
    for (std::size_t end = kGuide.find(".png)"); end != std::string::npos; end = kGuide.find(".png)", end + 1)) {
        // The nearest "](" before the ending starts the name, so "](img/a.png)" gives "img/a".
        const std::size_t start = kGuide.rfind("](", end) + 2;
        names.insert(kGuide.substr(start, end - start));
    }
    return names;
}

TEST(HelpDocument, HoldsEveryPictureOfTheGuide) {
    const std::string pdf = ReadBytes(FOLDGRID_BUILD_DIR "/Foldgrid.pdf");
    ASSERT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_GE(PictureNames().size(), 4u);
    // A picture shown twice in the guide is one name here and is expected as one image object in
    // the PDF.
    EXPECT_EQ(Count(pdf, "/Subtype /Image"), PictureNames().size());
}

TEST(HelpDocument, FirstStepsPublishTheSampleAsWritten) {
    const std::vector<std::string> blocks = ShellBlocks(Chapter("Publish your first table"));
    ASSERT_GE(blocks.size(), 3u);
    // In a fresh folder, with the build on the path as the chapter says; the program names
    // the sample beside itself.
    TempFolder folder;
    std::string script = "set -e\ncd '" + folder.path().string() + "'\nPATH='" FOLDGRID_BUILD_DIR "':$PATH\n";
    // All blocks run in one shell, so a later one sees what an earlier one set, and set -e makes
    // any failing step the exit code.
    for (const std::string& block : blocks) script += block;

    const ProgramResult result = RunProgram({"/bin/sh", "-c", script});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string page = ReadBytes(folder.path() / "site/index.html");
    EXPECT_EQ(Count(page, "<tr>"), 1u + 420u) << "the header and every order";
    EXPECT_EQ(Count(page, "<th>"), 10u);
    EXPECT_NE(page.find("<td>Łukasz Novak</td>"), std::string::npos);
    EXPECT_TRUE(fs::exists(folder.path() / "site/pdfmake.min.js")) << "the PDF button's files";
    EXPECT_EQ(ListTree(folder.path()).count("orders.csv"), 0u) << "the steps use the sample where it lies";
}

}  // namespace
