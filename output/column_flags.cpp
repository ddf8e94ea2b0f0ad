/*
 * Reads single switches from column definitions and lists the positions of the set ones.
 */
#include "output/column_flags.h"

#include "core/text_fields.h"
#include "platform/int_text.h"

// The flag's number is the field's index counted from 0: kColumnVisible, 4, reads the fifth field.
bool ColumnFlagSet(const Text& column, ColumnFlag flag) { return ExtractField(column, flag, u'|') != u"false"; }

std::vector<int> FlaggedColumns(const TextList& columns, ColumnFlag flag) {
    std::vector<int> flagged;
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (ColumnFlagSet(columns[i], flag)) flagged.push_back(int(i));
    return flagged;
}

Text PositionList(const std::vector<int>& positions) {
    Text list;
    for (const int position : positions) {
        if (!list.empty()) list += u", ";
        list += IntToStr(position);
    }
    return list;
}
