/*
 * Checks which typefaces reach a font drop-down list, in what order and with which record, first
 * from made-up fonts and then through fontconfig. A font source is a callable that hands each font
 * to a visitor; ScopedFontSource installs one in shared state for the length of a scope.
 * AttachedList then creates a dialog and attaches the combo to its list control, after which the
 * names can be read. The source must therefore be installed before the AttachedList is built. The
 * fixture supplies the real case from altered copies of installed fonts in a temporary folder.
 */
#include "controls/font_combo.h"

#include <fontconfig/fontconfig.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/dialog.h"

namespace {

namespace fs = std::filesystem;

// The braces zero the whole record first, so fields not set here are 0 and not leftovers.
EnumeratedFont Font(const char16_t* name, unsigned type, std::uint8_t charset, int weight) {
    EnumeratedFont font{};
    SetFaceName(font.logFont, name);
    font.logFont.lfCharSet = charset;
    font.logFont.lfWeight = weight;
    font.fontType = type;
    return font;
}

// Installs a font source for one test and puts the previous one back.
class ScopedFontSource {
public:
    // Installing returns the source it replaces, so one step both swaps and saves. Nested scopes
    // unwind in reverse order and each restores what it found.
    explicit ScopedFontSource(FontSource source) : m_previous(SetFontListSource(std::move(source))) {}
    ~ScopedFontSource() { SetFontListSource(m_previous); }

private:
    FontSource m_previous;
};

// The fonts are captured by value, so the source stays usable after the caller's list is gone. The
// visitor's answer is ignored: each font is offered even if an earlier call returned false.
FontSource ListOf(std::vector<EnumeratedFont> fonts) {
    return [fonts](const std::function<bool(const EnumeratedFont&)>& visit) {
        for (const EnumeratedFont& font : fonts) visit(font);
    };
}

constexpr int kListId = 1001;
// CBS_SORT lets the list place the items itself, so an item's position need not match the order in
// which its font was reported.
constexpr DialogControl kListControls[] = {
    {ControlKind::ComboBox, kListId, u"", 10, 10, 100, 80, CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL},
};
constexpr DialogTemplate kListTemplate{u"FontListHost", u"", 200, 100, kListControls};

// A dialog whose sorted drop-down list the font list is attached to, as a page does it.
struct AttachedList {
    // The dialog's controls must exist before one can be attached by its id.
    AttachedList() {
        host.CreateAndInit();
        host.AttachControl(kListId, &combo);
    }
    // Declared before the dialog and so destroyed after it: the combo object outlives the host it
    // is attached to.
    CFontCombo combo;
    CDialog host{kListTemplate};
};

std::vector<Text> Names(const CFontCombo& combo) {
    std::vector<Text> names;
    for (int i = 0; i < combo.count(); ++i) names.push_back(combo.itemText(i).toStdU16String());
    return names;
}

// Five of the ten must go: Wingdings for its symbol character set, the name that starts with an at
// sign, Courier and Printer Gothic for lacking the TrueType flag, and Odd Device because it
// carries the device flag as well. Character sets 128 and 204 are no reason to drop a face.
TEST(FontCombo, KeepsOnlyPlainTrueTypeFacesSortedEachWithItsOwnRecord) {
    // Reported out of order; weights tell the records apart.
    ScopedFontSource source(ListOf({
        Font(u"Verdana", TRUETYPE_FONTTYPE, ANSI_CHARSET, 401),
        Font(u"Wingdings", TRUETYPE_FONTTYPE, SYMBOL_CHARSET, 402),
        Font(u"@MS Mincho", TRUETYPE_FONTTYPE, 128, 403),
        Font(u"MS Mincho", TRUETYPE_FONTTYPE, 128, 404),
        Font(u"Courier", RASTER_FONTTYPE, ANSI_CHARSET, 405),
        Font(u"Printer Gothic", DEVICE_FONTTYPE, ANSI_CHARSET, 406),
        Font(u"Odd Device", TRUETYPE_FONTTYPE | DEVICE_FONTTYPE, ANSI_CHARSET, 407),
        Font(u"arial", TRUETYPE_FONTTYPE, ANSI_CHARSET, 408),
        Font(u"Tahoma", TRUETYPE_FONTTYPE, 204, 409),
        Font(u"Bookman", TRUETYPE_FONTTYPE, ANSI_CHARSET, 410),
    }));
    // The count is shared by all combos, so the test compares against a starting value and does
    // not assume 0.
    const int before = CFontCombo::LiveRecords();
    {
        AttachedList list;
        const CFontCombo& combo = list.combo;
        // Sorting ignores case: by character code, "arial" would come last, after "Verdana".
        const std::vector<Text> expected = {u"arial", u"Bookman", u"MS Mincho", u"Tahoma", u"Verdana"};
        EXPECT_EQ(Names(combo), expected);
        // Each weight belongs to the name at the same index above. 408 comes first because arial
        // was reported eighth but sorts first, which shows that a record stays with its item when
        // sorting moves it.
        const int weights[] = {408, 410, 404, 409, 401};
        for (int i = 0; i < combo.count(); ++i) {
            const LogFont* record = combo.GetItemRecord(i);
            // Stops the test on a missing record, as the next lines dereference it.
            ASSERT_NE(record, nullptr);
            EXPECT_EQ(FaceName(*record), expected[i]);
            EXPECT_EQ(record->lfWeight, weights[i]);
        }
        EXPECT_EQ(CFontCombo::LiveRecords(), before + 5);
    }
    EXPECT_EQ(CFontCombo::LiveRecords(), before) << "every copy freed once";
}

// The one font offered is a symbol font and is filtered out, so the combo is torn down without
// having held a record.
TEST(FontCombo, EmptyListFreesNothing) {
    ScopedFontSource source(ListOf({Font(u"Symbol", TRUETYPE_FONTTYPE, SYMBOL_CHARSET, 400)}));
    const int before = CFontCombo::LiveRecords();
    {
        AttachedList list;
        EXPECT_EQ(list.combo.count(), 0);
    }
    EXPECT_EQ(CFontCombo::LiveRecords(), before);
}

TEST(FontCombo, LongFaceNamesAreCutToTheRecord) {
    EnumeratedFont font{};
    SetFaceName(font.logFont, u"An Extraordinarily Long Typeface Name That Goes On");
    EXPECT_EQ(FaceName(font.logFont), u"An Extraordinarily Long Typefac");
    // The record has room for 32 units, one of them the terminating zero, which leaves 31 for the
    // name.
    EXPECT_EQ(FaceName(font.logFont).size(), 31u);
}

// Real fontconfig over a folder of fonts the test makes: copies of an installed
// TrueType face, one with its character map turned into a symbol map, one renamed
// to begin with an at sign, and a bitmap font.
class FontconfigFolder : public testing::Test {
protected:
    static constexpr const char* kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kSerif = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";
    static constexpr const char* kMono = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
    static constexpr const char* kBitmap = "/usr/share/fonts/X11/misc/6x13.pcf.gz";

    // Each altered file starts from a different typeface, so the four families keep distinct
    // names. A skip leaves before the folder is named or the configuration made, and TearDown
    // still runs.
    void SetUp() override {
        for (const char* file : {kSans, kSerif, kMono, kBitmap})
            if (!fs::exists(file)) GTEST_SKIP() << file << " is not installed";
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder = fs::temp_directory_path() / ("foldgrid-fonts-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        fs::copy_file(kSans, folder / "sans.ttf", fs::copy_options::overwrite_existing);
        fs::copy_file(kBitmap, folder / "fixed.pcf.gz", fs::copy_options::overwrite_existing);
        Write(folder / "symbol.ttf", WithSymbolCharacterMap(Read(kSerif)));
        Write(folder / "at.ttf", Renamed(Read(kMono), "DejaVu Sans Mono", "@ejaVu Sans Mono"));
        // A newly created configuration holds no fonts, so the folder added next is all that
        // fontconfig reports and the machine's own fonts cannot change the result.
        config = FcConfigCreate();
        ASSERT_TRUE(FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8*>(folder.c_str())));
    }
    void TearDown() override {
        // Null when SetUp skipped or stopped early; the folder path is likewise empty if it was
        // never named.
        if (config) FcConfigDestroy(config);
        if (!folder.empty()) fs::remove_all(folder);
    }

    static std::vector<unsigned char> Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void Write(const fs::path& path, const std::vector<unsigned char>& bytes) {
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
    }
    // Font files store numbers high byte first: bytes 01 02 give 0x0102, or 258.
    static unsigned Word(const std::vector<unsigned char>& b, std::size_t at) {
        return (b[at] << 8) | b[at + 1];
    }
    static unsigned Long(const std::vector<unsigned char>& b, std::size_t at) {
        return (Word(b, at) << 16) | Word(b, at + 2);
    }
    // Every character map becomes the platform's symbol map (platform 3, encoding 0).
    static std::vector<unsigned char> WithSymbolCharacterMap(std::vector<unsigned char> font) {
        // The table count is at byte 4 and the directory starts at byte 12 with 16 bytes a table,
        // so table 2 is at 12 + 32 = 44. Within a record the tag comes first and the table's
        // offset in the file is at byte 8.
        const unsigned tables = Word(font, 4);
        for (unsigned i = 0; i < tables; ++i) {
            const std::size_t record = 12 + 16 * i;
            if (std::memcmp(&font[record], "cmap", 4) != 0) continue;
            const std::size_t cmap = Long(font, record + 8);
            const unsigned maps = Word(font, cmap + 2);
            for (unsigned m = 0; m < maps; ++m) {
                // The map count is followed by entries of 8 bytes: platform, encoding, then the
                // map's offset. Only the first four bytes are rewritten, so each entry still
                // points at its own map and nothing in the file moves.
                const std::size_t entry = cmap + 4 + 8 * m;
                font[entry] = 0;
                font[entry + 1] = 3;
                font[entry + 2] = 0;
                font[entry + 3] = 0;
            }
        }
        return font;
    }
    // Same-length renaming of every name record, in both of the font's encodings.
    static std::vector<unsigned char> Renamed(std::vector<unsigned char> font, const std::string& from,
                                              const std::string& to) {
        // Overwrites in place, so both texts must be equally long; a longer one would run over the
        // bytes behind it. The copy returns the position after the new text, and the search
        // resumes there.
        auto replaceAll = [&font](const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
            for (auto it = std::search(font.begin(), font.end(), a.begin(), a.end()); it != font.end();
                 it = std::search(it, font.end(), a.begin(), a.end()))
                it = std::copy(b.begin(), b.end(), it);
        };
        // The two-byte form puts a zero before each character, so "De" becomes 00 44 00 65. This
        // holds for ASCII names.
        auto wide = [](const std::string& s) {
            std::vector<unsigned char> out;
            for (char c : s) out.insert(out.end(), {0, static_cast<unsigned char>(c)});
            return out;
        };
        replaceAll(wide(from), wide(to));
        replaceAll({from.begin(), from.end()}, {to.begin(), to.end()});
        return font;
    }

    fs::path folder;
    FcConfig* config = nullptr;
};

// The source itself filters nothing: the at-sign name, the symbol font and the bitmap font are all
// reported, with the type and character set that the combo needs to drop them.
TEST_F(FontconfigFolder, ReportsTypeAndSymbolMapOfEachTypeface) {
    std::vector<EnumeratedFont> fonts;
    FontconfigSource(config)([&](const EnumeratedFont& font) {
        fonts.push_back(font);
        return true;
    });
    struct Expected {
        const char16_t* name;
        unsigned type;
        std::uint8_t charset;
    };
    const Expected expected[] = {
        {u"@ejaVu Sans Mono", TRUETYPE_FONTTYPE, ANSI_CHARSET},
        {u"DejaVu Sans", TRUETYPE_FONTTYPE, ANSI_CHARSET},
        {u"DejaVu Serif", TRUETYPE_FONTTYPE, SYMBOL_CHARSET},
        {u"Fixed", RASTER_FONTTYPE, ANSI_CHARSET},
    };
    // Must stop the test on a mismatch, because the loop uses the reported count to index the
    // expected list.
    ASSERT_EQ(fonts.size(), std::size(expected));
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        EXPECT_EQ(FaceName(fonts[i].logFont), expected[i].name);
        EXPECT_EQ(fonts[i].fontType, expected[i].type) << i;
        EXPECT_EQ(fonts[i].logFont.lfCharSet, expected[i].charset) << i;
    }
}

// Of the four faces reported from the folder, the combo drops the at-sign one, the symbol one and
// the bitmap one. The configuration outlives the source and the list, as TearDown runs after the
// test body.
TEST_F(FontconfigFolder, ListShowsOnlyThePlainTrueTypeFace) {
    ScopedFontSource source(FontconfigSource(config));
    AttachedList list;
    EXPECT_EQ(Names(list.combo), std::vector<Text>{u"DejaVu Sans"});
}

}  // namespace
