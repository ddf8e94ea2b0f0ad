/*
 * Checks the conversions between a stored column definition, the six cells of a list row and the
 * values of a dialog. A definition such as "Name|string|false|true|false|2" is split into cells,
 * which fill the dialog's fields; on the way back the fields become cells and the cells are joined
 * again. The type is an index from 0 to 4 in the dialog and a word in the cells, and the three
 * flags are 1 or 0 there and "true" or "false" here.
 */
#include "dialogs/column_list.h"

#include <gtest/gtest.h>

namespace {

struct TypeCase {
    int index;
    Text text;
};

TEST(ColumnTypes, IndexAndTextMapBothWays) {
    const TypeCase cases[] = {
        {0, u"auto"}, {1, u"date"}, {2, u"num"}, {3, u"num-fmt"}, {4, u"string"},
    };
    for (const TypeCase& c : cases) {
        EXPECT_EQ(TypeIndexToText(c.index), c.text) << c.index;
        EXPECT_EQ(TypeTextToIndex(c.text), c.index) << ToUtf8(c.text);
    }
}

// The indexes -1 and 5 lie just outside the range. The texts differ from known types only by case
// or a blank, since the match is exact.
TEST(ColumnTypes, UnknownValuesFallBackToAuto) {
    for (int index : {-1, 5, 99}) EXPECT_EQ(TypeIndexToText(index), u"auto") << index;
    for (const Text& text : {Text(), Text(u"Date"), Text(u"NUM"), Text(u" num"), Text(u"text")})
        EXPECT_EQ(TypeTextToIndex(text), 0) << ToUtf8(text);
}

struct DefCase {
    Text def;
    ColumnCells cells;
};

// An empty field keeps its place, so "a||x" puts x in the third cell, and missing fields become
// empty cells.
TEST(ColumnDefs, SplitIntoSixCells) {
    const DefCase cases[] = {
        {u"Column1|auto|true|true|true", {u"Column1", u"auto", u"true", u"true", u"true", u""}},
        {u"Name|string|false|true|false|2", {u"Name", u"string", u"false", u"true", u"false", u"2"}},
        {u"Title only", {u"Title only", u"", u"", u"", u"", u""}},
        {u"a||x", {u"a", u"", u"x", u"", u"", u""}},
        {u"", {u"", u"", u"", u"", u"", u""}},
        // Fields beyond the sixth are not shown.
        {u"a|b|c|d|e|f|g", {u"a", u"b", u"c", u"d", u"e", u"f"}},
    };
    for (const DefCase& c : cases) EXPECT_EQ(ColumnDefToCells(c.def), c.cells) << ToUtf8(c.def);
}

// Five bars are written even when the last cells are empty.
TEST(ColumnDefs, JoinAlwaysWritesSixFields) {
    EXPECT_EQ(CellsToColumnDef({u"Column1", u"auto", u"true", u"true", u"true", u""}),
              u"Column1|auto|true|true|true|");
    EXPECT_EQ(CellsToColumnDef({u"", u"", u"", u"", u"", u""}), u"|||||");
    EXPECT_EQ(CellsToColumnDef({u"Price", u"num-fmt", u"true", u"false", u"true", u"10"}),
              u"Price|num-fmt|true|false|true|10");
}

TEST(ColumnFields, DialogValuesBecomeCellTexts) {
    // An untouched field describes a new column: no title, type auto, all three boxes checked.
    ColumnField field;
    EXPECT_EQ(FieldToCells(field), (ColumnCells{u"", u"auto", u"true", u"true", u"true", u""}));
    field = {u"Date", 1, 0, 1, 0, u"3"};
    EXPECT_EQ(FieldToCells(field), (ColumnCells{u"Date", u"date", u"false", u"true", u"false", u"3"}));
}

TEST(ColumnFields, CellsFillTheDialogExactly) {
    // Only the exact lower-case "true" checks a box; an unknown type shows as "auto".
    const ColumnField field = CellsToField({u"T", u"Date", u"True", u"true", u"yes", u"p"});
    EXPECT_EQ(field.m_strTitle, u"T");
    EXPECT_EQ(field.m_nType, 0);
    EXPECT_EQ(field.m_bOrderable, 0);
    EXPECT_EQ(field.m_bSearchable, 1);
    EXPECT_EQ(field.m_bVisible, 0);
    EXPECT_EQ(field.m_strPriority, u"p");
}

}  // namespace
