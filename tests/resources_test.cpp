/*
 * Checks the lookup of embedded resources by name and type, and the decoding of a bitmap found
 * that way. Tables of entries are registered, searched and unregistered, and the lookup hands back
 * pointers into those same arrays. The registry is shared by the whole process, so each test takes
 * its tables out again at the end.
 */
#include "platform/resources.h"

#include <gtest/gtest.h>

#include "platform/bitmap_resource.h"

namespace {

const unsigned char kScript[] = "x";
const unsigned char kStyle[] = "y";
const unsigned char kOther[] = "z";

// Lookups return the address of an entry in this array, so it has to outlive its registration.
const ResourceEntry kFirst[] = {
    {u"JS", u"datatables.min.js", kScript, 1},
    {u"CSS", u"datatables.min.css", kStyle, 1},
};
const ResourceEntry kSecond[] = {
    {u"JS", u"datatables.min.js", kOther, 1},
};

TEST(Resources, AreFoundByNameAndTypeIgnoringCaseWhileRegistered) {
    EXPECT_EQ(FindResource(u"datatables.min.js", u"JS"), nullptr);
    RegisterResources(kFirst, std::size(kFirst));
    EXPECT_EQ(FindResource(u"datatables.min.js", u"JS"), &kFirst[0]);
    EXPECT_EQ(FindResource(u"DataTables.MIN.js", u"js"), &kFirst[0]);
    EXPECT_EQ(FindResource(u"datatables.min.css", u"Css"), &kFirst[1]);
    EXPECT_EQ(FindResource(u"datatables.min.css", u"JS"), nullptr);
    // Names must match in full: neither a shorter name nor a longer one with the same beginning is
    // found.
    EXPECT_EQ(FindResource(u"datatables.min", u"JS"), nullptr);
    EXPECT_EQ(FindResource(u"datatables.min.js.map", u"JS"), nullptr);

    // The table that joined last is searched first.
    RegisterResources(kSecond, std::size(kSecond));
    EXPECT_EQ(FindResource(u"datatables.min.js", u"JS"), &kSecond[0]);
    // A table is removed by the address it was registered with, which uncovers the entry of the
    // same name in the earlier table.
    UnregisterResources(kSecond);
    EXPECT_EQ(FindResource(u"datatables.min.js", u"JS"), &kFirst[0]);
    UnregisterResources(kFirst);
    EXPECT_EQ(FindResource(u"datatables.min.css", u"CSS"), nullptr);
}

// A 2x2 picture as the resource compiler stores it: bottom-up rows padded to four bytes.
const unsigned char kTwoByTwo[] = {
    40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 16, 0, 0, 0,
    0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  0,
    1, 2, 3, 4, 5, 6, 0, 0,     // bottom row
    7, 8, 9, 10, 11, 12, 0, 0,  // top row
};
// The picture needs 56 bytes: a 40-byte header and two rows of 8, each being two pixels of 3 bytes
// plus 2 of padding. Entry #101 is given one byte less, and #102 holds a complete picture under
// the wrong type.
const ResourceEntry kBitmaps[] = {
    {u"BITMAP", u"#100", kTwoByTwo, sizeof kTwoByTwo},
    {u"BITMAP", u"#101", kTwoByTwo, sizeof kTwoByTwo - 1},
    {u"JS", u"#102", kTwoByTwo, sizeof kTwoByTwo},
};

TEST(Resources, BitmapsComeOutTopDownWithoutRowPadding) {
    RegisterResources(kBitmaps, std::size(kBitmaps));
    HBITMAP bitmap = LoadBitmapResource(u"#100");
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->width, 2);
    EXPECT_EQ(bitmap->height, 2);
    // The stored second row, 7 to 12, comes first, and the two zero bytes ending each row are
    // gone, leaving 12 bytes.
    EXPECT_EQ(bitmap->pixels, (std::vector<std::uint8_t>{7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6}));
    // The loaded bitmap belongs to the caller, who has to release it.
    DeleteObject(bitmap);
    EXPECT_EQ(LoadBitmapResource(u"#101"), nullptr) << "cut short";
    EXPECT_EQ(LoadBitmapResource(u"#102"), nullptr) << "not a bitmap";
    EXPECT_EQ(LoadBitmapResource(u"#103"), nullptr) << "missing";
    UnregisterResources(kBitmaps);
}

}  // namespace
