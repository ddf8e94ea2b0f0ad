/*
 * Checks the small helpers for sizes, colours, delimited fields, lists and folders one at a time.
 * The pure ones run from tables of input and expected output, and a failing row prints its input.
 * The file helpers share a fixture that gives each test an empty folder of its own, with paths
 * converted from UTF-8 to the program's text type before each call.
 */
#include "core/colors.h"
#include "core/folder_paths.h"
#include "core/pixel_size.h"
#include "core/stored_values.h"
#include "core/text_fields.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// A size between two bounds takes the larger one's row: 17 gives 24 as 18 does, and 29 gives 43 as
// 32 does. Above 160 no row matches and the result is 12.
TEST(PointSizeToPixels, TakesTheFirstRowWhoseBoundIsNotExceeded) {
    const struct {
        int points;
        const char16_t* pixels;
    } cases[] = {
        {INT_MIN, u"8"}, {-5, u"8"},   {0, u"8"},     {6, u"8"},     {7, u"9.3"},   {8, u"11"},
        {10, u"13"},     {15, u"20"},  {16, u"21"},   {17, u"24"},   {18, u"24"},   {28, u"37"},
        {29, u"43"},     {32, u"43"},  {36, u"48"},   {40, u"53"},   {41, u"64"},   {152, u"203"},
        {153, u"213"},   {160, u"213"}, {161, u"12"}, {INT_MAX, u"12"},
    };
    for (const auto& c : cases) EXPECT_EQ(PointSizeToPixels(c.points), c.pixels) << c.points;
}

// The low byte is red, so 0x00D9BEB0 is written B0, BE, D9. In 0x12345678 the 0x12 is dropped.
TEST(ColorToHex, WritesRedGreenBlueAndIgnoresTheTopByte) {
    const struct {
        COLORREF color;
        const char16_t* text;
    } cases[] = {{0x00D9BEB0, u"#B0BED9"}, {kNoLine, u"#FEFEFE"}, {kDefaultColor, u"#000000"},
                 {0x007D756C, u"#6C757D"}, {0x12345678, u"#785634"}, {0x00000000, u"#000000"}};
    for (const auto& c : cases) EXPECT_EQ(ColorToHex(c.color), c.text) << std::hex << c.color;
}

// Base and over are scaled and divided by 255 separately, then added: 100 * 205 / 255 is 80 and
// 100 * 50 / 255 is 19, giving 99. In the last row the sum is -16842753, whose low byte is 0xFF.
TEST(BlendColor, TruncatesEachTermAndKeepsTheLowEightBits) {
    const struct {
        COLORREF base, over;
        int alpha;
        COLORREF expected;
    } cases[] = {
        {0x00FFFFFF, 0x00808080, 50, 0x00E6E6E6},   // 205 + 25
        {0x00646464, 0x00646464, 50, 0x00636363},   // 80 + 19: one below the input
        {0x00123456, 0x00ABCDEF, 0, 0x00123456},    // alpha 0 is the base
        {0x00123456, 0x00ABCDEF, 255, 0x00ABCDEF},  // alpha 255 is the colour over it
        {0xFF0000FF, 0xFF00FF00, 128, 0x0000807F},  // top bytes ignored; red 127, green 128
        {0x000000FF, 0x00000000, 510, 0x00000001},  // 255 * -255 / 255 = -255, low byte 0x01
        {0x00000000, 0x000000FF, -255, 0x00000001}, // 255 * -255 / 255 = -255 again
        {0x00FFFFFF, 0x00FFFFFF, INT_MIN, 0x00FFFFFF},  // both products wrap: -8421249 - 8421504
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BlendColor(c.base, c.over, c.alpha), c.expected)
            << std::hex << c.base << " " << c.over << std::dec << " alpha " << c.alpha;
    }
}

// A field that is missing and one that is empty both give an empty text, so callers cannot tell
// them apart by the result.
TEST(ExtractField, NumbersFieldsFromZeroAndKeepsEmptyOnes) {
    const struct {
        const char16_t* text;
        int index;
        const char16_t* field;
    } cases[] = {
        {u"Column1|auto|true|true|true", 0, u"Column1"},
        {u"Column1|auto|true|true|true", 4, u"true"},
        {u"Column1|auto|true|true|true", 5, u""},
        {u"Column1|auto|true|true|true|", 5, u""},
        {u"Title|num|true|true|false|2", 5, u"2"},
        {u"a||c", 1, u""},
        {u"a||c", 2, u"c"},
        {u"", 0, u""},
        {u"|", 1, u""},
        {u" spaced | kept ", 1, u" kept "},
        {u"a|b", 9, u""},
        {u"a|b", -1, u""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExtractField(c.text, c.index, u'|'), c.field) << ToUtf8(c.text) << " #" << c.index;
    }
}

TEST(AddUnique, AppendsUnlessAnEntryIsExactlyEqual) {
    TextList list{u"Arial", u"jquery-1.12.4.min.js"};
    AddUnique(list, u"Arial");
    AddUnique(list, u"jquery-1.12.4.min.js");
    EXPECT_EQ(list, (TextList{u"Arial", u"jquery-1.12.4.min.js"}));
    AddUnique(list, u"arial");
    AddUnique(list, u"Arial ");
    EXPECT_EQ(list, (TextList{u"Arial", u"jquery-1.12.4.min.js", u"arial", u"Arial "}));
}

class FileHelpers : public ::testing::Test {
protected:
    // With an empty root, Path would name entries directly under the file system's root.
    void SetUp() override { ASSERT_FALSE(m_folder.path().empty()); }

    Text Path(const std::string& relative) const { return FromUtf8(m_root + "/" + relative); }
    TempFolder m_folder;
    // Initialised from m_folder, so it must stay declared after it.
    const std::string m_root = m_folder.path().string();
};

// The result says whether the last folder was newly made, not whether it exists.
TEST_F(FileHelpers, CreateFolderPathMakesEveryMissingFolderAndReportsTheLast) {
    EXPECT_TRUE(CreateFolderPath(Path("a/b/c")));
    EXPECT_TRUE(PathExists(Path("a/b"), 1));
    EXPECT_TRUE(PathExists(Path("a/b/c"), 1));
    // Everything exists already: nothing is made, the result is zero.
    EXPECT_FALSE(CreateFolderPath(Path("a/b/c")));
    // The last folder is new even though its parents are not.
    EXPECT_TRUE(CreateFolderPath(Path("a/b/d")));
}

TEST_F(FileHelpers, CreateFolderPathPassesOverWhatCannotBeMade) {
    std::ofstream(m_root + "/file") << "x";
    EXPECT_FALSE(CreateFolderPath(Path("file/sub")));
    EXPECT_FALSE(PathExists(Path("file/sub"), 1));
}

TEST_F(FileHelpers, PathExistsMatchesTheKindAsked) {
    std::ofstream(m_root + "/file.txt") << "x";
    const struct {
        const char* path;
        int wantFolder;
        bool expected;
    } cases[] = {
        {"file.txt", 0, true}, {"file.txt", 1, false}, {"", 1, true},
        {"", 0, false},        {"missing", 0, false},  {"missing", 1, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PathExists(Path(c.path), c.wantFolder), c.expected) << c.path << " " << c.wantFolder;
    }
}

}  // namespace
