// The module as the host meets it: loaded with dlopen, its exports, the toolbar
// button's texts and bitmap, and the slots whose behaviour is a constant or a copy.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>

#include "support/module_under_test.h"

namespace {

const ModuleUnderTest& Module() { return ModuleUnderTest::Get(); }

// Lists the dynamic symbols the module defines, with C++ names demangled. The path stands in
// single quotes so that the shell keeps blanks in it. If the command cannot be started the set is
// empty, which the caller has to check.
std::set<std::string> ExportedSymbols() {
    std::set<std::string> symbols;
    const std::string command = "nm -D --defined-only -C '" + ModuleUnderTest::Path() + "'";
    // pclose as the deleter closes the pipe and waits for nm on every way out; a null pipe is not
    // passed to it.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return symbols;
    char line[4096];
    while (std::fgets(line, sizeof line, pipe.get())) {
        std::string text(line);
        if (!text.empty() && text.back() == '\n') text.pop_back();
        // "address type name"; the name may hold blanks.
        const std::size_t nameAt = text.find(' ', text.find(' ') + 1);
        // "0010 T vtable for CCorvaneExtension" is cut after its second blank, which leaves the
        // whole name with its own blanks. In a line without blanks the first find gives npos,
        // adding 1 wraps to 0, the second find fails as well and the line is skipped.
        if (nameAt != std::string::npos) symbols.insert(text.substr(nameAt + 1));
    }
    return symbols;
}

TEST(ModuleExports, OnlyTheFiveFunctionsAndTheTableClassLeaveTheModule) {
    const std::set<std::string> symbols = ExportedSymbols();
    // Stops with the module's path as the reason, instead of reporting each function as missing.
    ASSERT_FALSE(symbols.empty()) << "nm found nothing in " << ModuleUnderTest::Path();
    // These names stand without a parameter list, so they match only functions with C linkage: a
    // C++ function would be demangled to its name followed by parentheses.
    const std::set<std::string> functions = {"GetToolbarBitmap", "GetToolbarText", "GetDescription",
                                             "CreateExtensionObject", "DeleteExtensionObject"};
    for (const std::string& function : functions) EXPECT_TRUE(symbols.count(function)) << function;
    for (const std::string& symbol : symbols) {
        // rfind at position 0 tests for a prefix, so every member of the class passes,
        // constructors included. Its vtable and type information begin with other words and are
        // named one by one.
        const bool allowed = functions.count(symbol) || symbol.rfind("CCorvaneExtension::", 0) == 0 ||
                             symbol == "typeinfo for CCorvaneExtension" ||
                             symbol == "typeinfo name for CCorvaneExtension" || symbol == "vtable for CCorvaneExtension";
        EXPECT_TRUE(allowed) << "exported by mistake: " << symbol;
    }
    EXPECT_TRUE(symbols.count("CCorvaneExtension::SetDefaults()"));
    EXPECT_TRUE(symbols.count("CCorvaneExtension::StoreBreakpointData()"));
}

struct BufferCase {
    const char* name;
    bool description;
    int capacity;
    std::u16string written;  // what the buffer holds up to the terminator; "-" when untouched
    int result;
};

class ToolbarTexts : public ::testing::TestWithParam<BufferCase> {};

// The result is the smaller of capacity and text length, not the number of characters written:
// capacity 4 writes "Fol" and a terminator but returns 4, and capacity 8 writes seven characters
// and returns 8. Capacity 0 writes nothing, not even the terminator.
TEST_P(ToolbarTexts, CopyAtMostCapacityMinusOneAndReturnTheSmallerLength) {
    const BufferCase& c = GetParam();
    char16_t buffer[256];
    // Fills the buffer with a character that shows which places were left alone. The terminator is
    // at index written.size(), so the next place must still hold the fill.
    std::fill(std::begin(buffer), std::end(buffer), u'-');
    auto* function = c.description ? Module().GetDescription : Module().GetToolbarText;
    EXPECT_EQ(function(buffer, c.capacity), c.result);
    if (c.written == u"-") {
        EXPECT_EQ(buffer[0], u'-');
    } else {
        EXPECT_EQ(std::u16string(buffer), c.written);
        // Nothing past the terminator is touched.
        EXPECT_EQ(buffer[c.written.size() + 1], u'-');
    }
}

const std::u16string kDescription =
    u"Display data from CSV files, a MS Access database MySQL tables and Ajax / JSON in a responsive table";

INSTANTIATE_TEST_SUITE_P(
    Capacities, ToolbarTexts,
    ::testing::Values(BufferCase{"Roomy", false, 100, u"Foldgrid", 8}, BufferCase{"Cut", false, 4, u"Fol", 4},
                      BufferCase{"ExactLength", false, 8, u"Foldgr" u"i", 8},
                      BufferCase{"WithTerminator", false, 9, u"Foldgrid", 8},
                      BufferCase{"One", false, 1, u"", 1}, BufferCase{"Zero", false, 0, u"-", 0},
                      BufferCase{"DescriptionRoomy", true, 200, kDescription, 100},
                      BufferCase{"DescriptionCut", true, 10, u"Display d", 10},
                      BufferCase{"DescriptionZero", true, 0, u"-", 0}),
    [](const auto& info) { return info.param.name; });

// With -1 nothing limits the copy but the text itself, so the caller's buffer must have room for
// it: here nine units, the terminator included.
TEST(ToolbarTexts, ANegativeCapacityCountsAsAHugeOne) {
    char16_t buffer[256];
    EXPECT_EQ(Module().GetToolbarText(buffer, -1), 8);
    EXPECT_EQ(std::u16string(buffer), u"Foldgrid");
}

// Rows top to bottom, blue-green-red.
std::uint32_t RgbAt(const Bitmap& bitmap, int x, int y) {
    // Three bytes for each pixel and no padding between rows: in a bitmap 16 wide, pixel 5,2
    // starts at (2 * 16 + 5) * 3 = 111. The result is put together as 0xRRGGBB.
    const std::size_t at = (static_cast<std::size_t>(y) * bitmap.width + x) * 3;
    return (bitmap.pixels[at + 2] << 16) | (bitmap.pixels[at + 1] << 8) | bitmap.pixels[at];
}

TEST(ToolbarBitmap, IsASixteenPixelSquareWithGreyCornersAndTheBadgeLowerRight) {
    // The caller owns the returned bitmap, so DeleteObject is the deleter and runs even when an
    // ASSERT below leaves early.
    const std::unique_ptr<Bitmap, void (*)(HBITMAP)> bitmap(Module().GetToolbarBitmap(), DeleteObject);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->width, 16);
    EXPECT_EQ(bitmap->height, 16);
    EXPECT_EQ(bitmap->bitsPerPixel, 24);
    // RgbAt does not check its index, so the size must be right before any pixel is read.
    ASSERT_EQ(bitmap->pixels.size(), 16u * 16u * 3u);
    for (const auto& [x, y] : {std::pair{0, 0}, {15, 0}, {0, 15}, {15, 15}}) {
        EXPECT_EQ(RgbAt(*bitmap, x, y), 0xC0C0C0u) << x << "," << y;
    }
    const std::uint32_t header = RgbAt(*bitmap, 5, 2);
    EXPECT_GT(header & 0xFF, (header >> 16) & 0xFF) << "the header bar is blue";
    const std::uint32_t badge = RgbAt(*bitmap, 9, 12);
    EXPECT_GT((badge >> 8) & 0xFF, (badge >> 16) & 0xFF) << "the badge is green";
    EXPECT_EQ(RgbAt(*bitmap, 11, 11), 0xFFFFFFu) << "the plus sign is white";
}

TEST(ExtensionObjects, DeleteOfNullDoesNothing) { Module().DeleteExtensionObject(nullptr); }

TEST(ExtensionObjects, ConstantSlotsAnswerAsTheHostExpects) {
    const auto object = Module().Create();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetVersion(), 10);
    EXPECT_EQ(object->UseDIV(), 1);
    EXPECT_EQ(object->GetDisplayMode(), 1);
    int width = 0, height = 0;
    object->GetMinimumSize(width, height);
    EXPECT_EQ(width, 100);
    EXPECT_EQ(height, 100);
    EXPECT_EQ(object->GetURLCount(), 0);
    EXPECT_EQ(object->IncludePngFix(), 0);
    // GetURL is asked for index 0 and for a negative one although the count is 0; both must give
    // empty text.
    for (const Text& text : {object->GetBkColor(), object->GetBkImage(), object->GetUniqueName(),
                             object->GetBeginOfBodyHTML(), object->GetEndOfBodyHTML(),
                             object->GetTheme(), object->GetURL(0), object->GetURL(-7)}) {
        EXPECT_EQ(text, u"");
    }
}

TEST(ExtensionObjects, IgnoredSettersChangeNothingThatIsStored) {
    const auto object = Module().Create();
    object->SetUniqueName(u"name");
    object->SetSiteStructure(u"structure");
    object->SetStyleSheet(u"sheet");
    object->SetURL(0, u"https://example.com/");
    // The structure and the style sheet have no getter used here, so only the name and the address
    // are read back.
    EXPECT_EQ(object->GetUniqueName(), u"");
    EXPECT_EQ(object->GetURL(0), u"");
}

TEST(ExtensionObjects, HostValuesAreCopiedIn) {
    const auto object = Module().Create();
    object->SetID(42);
    EXPECT_EQ(object->m_nID, 42);
    Rect position{1, 2, 30, 40};
    object->Move(&position);
    EXPECT_EQ(object->m_rcPosition.left, 1);
    EXPECT_EQ(object->m_rcPosition.bottom, 40);
}

// The count runs against expectation: 1 while the name is empty, 0 once it is set, and 1 again
// after it is cleared. There is one name for all indexes, so a name set at 3 is returned for 0 and
// for -1.
TEST(ExtensionObjects, AnEmptyAssetNameCountsAsOneAssetAndASetNameAsNone) {
    const auto object = Module().Create();
    EXPECT_EQ(object->GetAssetCount(), 1);
    EXPECT_EQ(object->GetAssetFileName(0), u"");
    EXPECT_EQ(object->GetAssetFileName(5), u"");
    object->SetAssetFileName(3, u"table.csv");
    EXPECT_EQ(object->GetAssetCount(), 0);
    EXPECT_EQ(object->GetAssetFileName(0), u"table.csv");
    EXPECT_EQ(object->GetAssetFileName(-1), u"table.csv");
    object->SetAssetFileName(0, u"");
    EXPECT_EQ(object->GetAssetCount(), 1);
}

}  // namespace
