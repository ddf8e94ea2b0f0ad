/*
 * Table-driven tests for two dialog helpers: one places a control for a given growth in width and
 * height, the other finds a list item by its beginning. One loop walks each case table, so the
 * failing case prints its flags or its prefix to tell it from the others.
 */
#include "dialogs/prefix_search.h"
#include "dialogs/resizable_layout.h"

#include <gtest/gtest.h>

namespace {

struct PlaceCase {
    int flags;
    Rect expected;
};

bool operator==(const Rect& a, const Rect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(ResizableLayout, FlagsMoveAndSizeFromTheMeasuredRectangle) {
    // Measured at 10,20-110,60; the control has since been moved to 0,0-5,5.
    const Rect current{0, 0, 5, 5};
    // Sides a flag names come from the measured rectangle plus the growth of 30,-10, the rest from
    // the current one. LAYOUT_SIZE_X gives right = 110 + 30 = 140 and leaves left at 0;
    // LAYOUT_MOVE_X also sets left = 10 + 30 = 40, so adding LAYOUT_SIZE_X to it changes nothing.
    const PlaceCase cases[] = {
        {0, {0, 0, 5, 5}},
        {LAYOUT_REPAINT, {0, 0, 5, 5}},
        {LAYOUT_SIZE_X, {0, 0, 140, 5}},
        {LAYOUT_SIZE_Y, {0, 0, 5, 50}},
        {LAYOUT_SIZE_X | LAYOUT_SIZE_Y, {0, 0, 140, 50}},
        {LAYOUT_MOVE_X, {40, 0, 140, 5}},
        {LAYOUT_MOVE_Y, {0, 10, 5, 50}},
        {LAYOUT_MOVE_X | LAYOUT_MOVE_Y | LAYOUT_REPAINT, {40, 10, 140, 50}},
        {LAYOUT_SIZE_X | LAYOUT_MOVE_X, {40, 0, 140, 5}},
    };
    for (const PlaceCase& c : cases) {
        const LayoutEntry entry{7, c.flags, 10, 20, 110, 60};
        EXPECT_TRUE(PlaceLayoutEntry(entry, current, 30, -10) == c.expected) << c.flags;
    }
}

struct SearchCase {
    TextList items;
    Text prefix;
    int expected;
};

TEST(PrefixSearch, StartsAtTheSecondItemAndWraps) {
    // Index 0 is tried last: an exact match there loses to a longer item at 1, but is found by
    // wrapping when nothing else fits. Case is ignored, beyond ASCII too. An empty prefix, or an
    // item shorter than the prefix, gives -1.
    const SearchCase cases[] = {
        {{u"Orders", u"OrdersArchive"}, u"Orders", 1},
        {{u"OrdersArchive", u"Orders"}, u"Orders", 1},
        {{u"Orders"}, u"Orders", 0},
        {{u"Orders", u"Customers"}, u"Orders", 0},
        {{u"Customers", u"Orders"}, u"oRDERS", 1},
        {{u"Customers", u"Orders", u"Order Details"}, u"order", 1},
        {{u"Umsätze", u"Orders"}, u"UMSÄ", 0},
        {{u"Customers", u"Orders"}, u"Missing", -1},
        {{u"Customers", u"Orders"}, u"", -1},
        {{}, u"Orders", -1},
        {{u"Ord"}, u"Orders", -1},
    };
    for (const SearchCase& c : cases)
        EXPECT_EQ(FindPrefixWrapped(c.items, c.prefix), c.expected) << ToUtf8(c.prefix);
}

}  // namespace
