#include "dialogs/resizable_layout.h"

// With left 10, right 60 and dx 20, LAYOUT_SIZE_X gives 10 to 80 and LAYOUT_MOVE_X gives 30 to 80;
// an axis without flags keeps its current edges.
Rect PlaceLayoutEntry(const LayoutEntry& entry, const Rect& current, int dx, int dy) {
    Rect placed = current;
    if (entry.flags & (LAYOUT_SIZE_X | LAYOUT_MOVE_X)) {
        placed.right = entry.right + dx;
        if (entry.flags & LAYOUT_MOVE_X) placed.left = entry.left + dx;
    }
    if (entry.flags & (LAYOUT_SIZE_Y | LAYOUT_MOVE_Y)) {
        placed.bottom = entry.bottom + dy;
        if (entry.flags & LAYOUT_MOVE_Y) placed.top = entry.top + dy;
    }
    return placed;
}
