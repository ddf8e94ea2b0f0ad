/*
 * Joins positions with ", " in the order given, neither sorting nor dropping duplicates.
 */
#include "output/position_list.h"

#include "platform/int_text.h"

Text PositionList(const std::vector<int>& positions) {
    Text list;
    for (const int position : positions) {
        if (!list.empty()) list += u", ";
        list += IntToStr(position);
    }
    return list;
}
