/*
 * Checks how a column's settings pass between the stored text with its bars, the seven cells shown
 * in the list and the values of the edit dialog. Parse and CellsOf lead from the text to the
 * cells, DefinitionOf and Format lead back, and ValuesOf and EditedDefinition connect a definition
 * with the dialog. The type list's positions are tested on their own, because the dialog stores a
 * type as such a position.
 */
#include "dialogs/column_list.h"

#include <gtest/gtest.h>

namespace {

struct TypeCase {
    int index;
    ColumnType type;
};

// Each pair is tested in both directions, so a type added to one mapping but not to the other
// shows up here.
TEST(ColumnTypes, ListPositionAndTypeMapBothWays) {
    const TypeCase cases[] = {
        {0, ColumnType::kAuto}, {1, ColumnType::kDate}, {2, ColumnType::kNum}, {3, ColumnType::kNumFmt},
        {4, ColumnType::kString},
    };
    for (const TypeCase& c : cases) {
        EXPECT_EQ(TypeAtIndex(c.index), c.type) << c.index;
        EXPECT_EQ(IndexOfType(c.type), c.index) << c.index;
    }
}

TEST(ColumnTypes, PositionsOutsideTheListAreAuto) {
    // The list runs from 0 to 4, so -1 and 5 are the nearest positions outside it.
    for (int index : {-1, 5, 99}) EXPECT_EQ(TypeAtIndex(index), ColumnType::kAuto) << index;
}

struct DefCase {
    Text def;
    ColumnCells cells;
};

// An empty field keeps its place: in "a||x" the x lands in the third cell, not the second. Missing
// fields give empty cells.
TEST(ColumnDefs, SplitIntoSevenCells) {
    const DefCase cases[] = {
        {u"Column1|auto|true|true|true", {u"Column1", u"auto", u"true", u"true", u"true", u"", u""}},
        {u"Name|string|false|true|false|2", {u"Name", u"string", u"false", u"true", u"false", u"2", u""}},
        {u"Title only", {u"Title only", u"", u"", u"", u"", u"", u""}},
        {u"a||x", {u"a", u"", u"x", u"", u"", u"", u""}},
        {u"", {u"", u"", u"", u"", u"", u"", u""}},
        {u"a|b|c|d|e|f|list", {u"a", u"b", u"c", u"d", u"e", u"f", u"list"}},
        // Fields beyond the seventh are not shown.
        {u"a|b|c|d|e|f|g|h", {u"a", u"b", u"c", u"d", u"e", u"f", u"g"}},
    };
    for (const DefCase& c : cases) EXPECT_EQ(CellsOf(ColumnDefinition::Parse(c.def)), c.cells) << ToUtf8(c.def);
}

// The bar before an empty priority is kept. The filter "text" is left out as the default, while an
// unknown word such as "later" is written back unchanged, so editing does not lose it.
TEST(ColumnDefs, JoinAlwaysWritesSixFieldsAndTheFilterWhenItIsNoSearchField) {
    EXPECT_EQ(DefinitionOf({u"Column1", u"auto", u"true", u"true", u"true", u""}).Format(),
              u"Column1|auto|true|true|true|");
    EXPECT_EQ(DefinitionOf({u"A", u"num", u"true", u"true", u"true", u"", u"text"}).Format(), u"A|num|true|true|true|");
    EXPECT_EQ(DefinitionOf({u"A", u"num", u"true", u"true", u"true", u"", u"range"}).Format(),
              u"A|num|true|true|true||range");
    EXPECT_EQ(DefinitionOf({u"A", u"num", u"true", u"true", u"true", u"1", u"later"}).Format(),
              u"A|num|true|true|true|1|later");
    EXPECT_EQ(DefinitionOf({u"", u"", u"", u"", u"", u""}).Format(), u"|||||");
    EXPECT_EQ(DefinitionOf({u"Price", u"num-fmt", u"true", u"false", u"true", u"10"}).Format(),
              u"Price|num-fmt|true|false|true|10");
}

TEST(ColumnFields, DialogValuesBecomeCellTexts) {
    EditFieldValues values;
    EXPECT_EQ(CellsOf(EditedDefinition(values)), (ColumnCells{u"", u"auto", u"true", u"true", u"true", u""}));
    values = {u"Date", 1, 0, 1, 0, u"3"};
    EXPECT_EQ(CellsOf(EditedDefinition(values)), (ColumnCells{u"Date", u"date", u"false", u"true", u"false", u"3"}));
    // Position 2 is the range; 7 is outside the list and is written like the plain search field,
    // with no seventh field.
    values.m_nFilter = 2;
    EXPECT_EQ(EditedDefinition(values).Format(), u"Date|date|false|true|false|3|range");
    values.m_nFilter = 7;
    EXPECT_EQ(EditedDefinition(values).Format(), u"Date|date|false|true|false|3");
}

TEST(ColumnFields, CellsFillTheDialogExactly) {
    // Only the exact lower-case "true" checks a box; an unknown type shows as "auto".
    const EditFieldValues field = ValuesOf(DefinitionOf({u"T", u"Date", u"True", u"true", u"yes", u"p"}));
    EXPECT_EQ(field.m_strTitle, u"T");
    EXPECT_EQ(field.m_nType, 0);
    EXPECT_EQ(field.m_bOrderable, 0);
    EXPECT_EQ(field.m_bSearchable, 1);
    EXPECT_EQ(field.m_bVisible, 0);
    EXPECT_EQ(field.m_strPriority, u"p");
    EXPECT_EQ(field.m_nFilter, 0);
    EXPECT_EQ(ValuesOf(ColumnDefinition::Parse(u"T|num|true|true|true||list")).m_nFilter, 1);
    // Filter names are matched exactly too: "Range" with a capital falls back to position 0.
    EXPECT_EQ(ValuesOf(ColumnDefinition::Parse(u"T|num|true|true|true||Range")).m_nFilter, 0);
}

}  // namespace
