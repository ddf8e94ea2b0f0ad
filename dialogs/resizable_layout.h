#pragma once
// How a resizable dialog moves and sizes its managed controls: one entry per control,
// measured once when the layout is set up, placed again on every resize.
#include "platform/text.h"

enum LayoutFlags {
    LAYOUT_SIZE_X = 1,   // right edge follows the dialog's right edge
    LAYOUT_SIZE_Y = 2,   // bottom edge follows the dialog's bottom edge
    LAYOUT_MOVE_X = 4,   // both side edges follow, the width stays
    LAYOUT_MOVE_Y = 8,   // top and bottom follow, the height stays
    LAYOUT_REPAINT = 16  // erase and repaint the control whenever it is placed
};
inline constexpr int kLayoutPlacingFlags =
    LAYOUT_SIZE_X | LAYOUT_SIZE_Y | LAYOUT_MOVE_X | LAYOUT_MOVE_Y | LAYOUT_REPAINT;

// One pair of a class's layout map; a map ends with {-1, 0}.
struct LayoutMapEntry {
    int id;
    int flags;
};

struct LayoutEntry {
    int id;
    int flags;
    int left;  // client coordinates when the layout was set up
    int top;
    int right;
    int bottom;
};

// The control's new rectangle, starting from where it is now, for a client area that
// has grown by dx and dy since the layout was set up.
Rect PlaceLayoutEntry(const LayoutEntry& entry, const Rect& current, int dx, int dy);
