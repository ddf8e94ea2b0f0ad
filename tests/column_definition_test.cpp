// A column definition as every reader of m_arrColumns sees it, and its text kept byte for byte.
#include "core/column_definition.h"

#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <optional>
#include <vector>

namespace {

constexpr ColumnSwitch kSwitches[] = {ColumnSwitch::kOrderable, ColumnSwitch::kSearchable, ColumnSwitch::kVisible};

// Whatever a stored column holds comes back unchanged when nothing was set.
TEST(ColumnDefinition, EveryTextRoundTrips) {
    const Text texts[] = {
        u"Order|num|true|true|true|1",    // as the editor writes it
        u"Column1|auto|true|true|true",   // a new table's, without a priority field
        u"Name|auto|true|true|true|",     // an empty priority
        u"Only",
        u"",
        u"|||||",
        u"a||x",
        u"A|nope|nope|False|TRUE|2.5",    // odd switch texts and a priority that is no number
        u"A||true",                       // an empty type
        u"A|B|auto|true|true|true|",      // a title typed as "A|B"
        u"A|num|true|true|true|1|range|later|",  // fields a later build knows
        u"A|auto|ture||true|1'); pwned = 1; ('",
        u"\u00C4rger \U0001F600|date|true|true|true|3",
    };
    for (const Text& text : texts) EXPECT_EQ(ColumnDefinition::Parse(text).Format(), text) << ToUtf8(text);
}

struct ReadCase {
    Text text;
    Text title;
    Text typeName;
    ColumnType type;
    bool on[3];       // orderable, searchable, visible as the page reads them
    bool written[3];  // the same as the editor's check boxes show them
    Text priorityText;
    std::optional<int> priority;
};

// What the markup, the script, the PHP page and the editor each read of one column.
const ReadCase kReadCases[] = {
    {u"Order|num|true|false|true|3", u"Order", u"num", ColumnType::kNum, {true, false, true}, {true, false, true},
     u"3", 3},
    {u"Column1|auto|true|true|true", u"Column1", u"auto", ColumnType::kAuto, {true, true, true}, {true, true, true},
     u"", std::nullopt},
    // Missing fields read as empty texts: the switches as on, the type as the script's ''.
    {u"Only", u"Only", u"", ColumnType::kAuto, {true, true, true}, {false, false, false}, u"", std::nullopt},
    {u"", u"", u"", ColumnType::kAuto, {true, true, true}, {false, false, false}, u"", std::nullopt},
    {u"|auto", u"", u"auto", ColumnType::kAuto, {true, true, true}, {false, false, false}, u"", std::nullopt},
    // Only "false" turns a switch off for the page, only "true" checks a box.
    {u"A|Date|ture|True|FALSE|-2", u"A", u"Date", ColumnType::kAuto, {true, true, true}, {false, false, false}, u"-2",
     -2},
    {u"A|num-fmt|false||nope|007", u"A", u"num-fmt", ColumnType::kNumFmt, {false, true, true}, {false, false, false},
     u"007", 7},
    {u"A|string|true|true|false|2.5", u"A", u"string", ColumnType::kString, {true, true, false}, {true, true, false},
     u"2.5", std::nullopt},
    {u"A| num|true|true|true| 1", u"A", u" num", ColumnType::kAuto, {true, true, true}, {true, true, true}, u" 1",
     std::nullopt},
    {u"A|NUM|true|true|true|+1", u"A", u"NUM", ColumnType::kAuto, {true, true, true}, {true, true, true}, u"+1",
     std::nullopt},
    {u"A|date|true|true|true|-", u"A", u"date", ColumnType::kDate, {true, true, true}, {true, true, true}, u"-",
     std::nullopt},
    {u"A|auto|true|true|true|2147483648", u"A", u"auto", ColumnType::kAuto, {true, true, true}, {true, true, true},
     u"2147483648", std::nullopt},
    {u"A|auto|true|true|true|-2147483648", u"A", u"auto", ColumnType::kAuto, {true, true, true}, {true, true, true},
     u"-2147483648", INT_MIN},
    {u"A|auto|true|true|true|\uFF11", u"A", u"auto", ColumnType::kAuto, {true, true, true}, {true, true, true},
     u"\uFF11", std::nullopt},
    // No escaping: a "|" typed into a title shifts every later field by one.
    {u"A|B|auto|true|true|true|", u"A", u"B", ColumnType::kAuto, {true, true, true}, {false, true, true}, u"true",
     std::nullopt},
};

TEST(ColumnDefinition, ReadsEachFieldAsItsReadersDo) {
    for (const ReadCase& c : kReadCases) {
        const ColumnDefinition column = ColumnDefinition::Parse(c.text);
        const std::string name = ToUtf8(c.text);
        EXPECT_EQ(column.Title(), c.title) << name;
        EXPECT_EQ(column.TypeName(), c.typeName) << name;
        EXPECT_EQ(column.Type(), c.type) << name;
        for (std::size_t i = 0; i < std::size(kSwitches); ++i) {
            EXPECT_EQ(column.IsOn(kSwitches[i]), c.on[i]) << name << " #" << i;
            EXPECT_EQ(column.IsWrittenOn(kSwitches[i]), c.written[i]) << name << " #" << i;
        }
        EXPECT_EQ(column.PriorityText(), c.priorityText) << name;
        EXPECT_EQ(column.Priority(), c.priority) << name;
    }
}

TEST(ColumnDefinition, TypeNamesAreMatchedExactly) {
    const Text names[] = {u"auto", u"date", u"num", u"num-fmt", u"string"};
    for (std::size_t i = 0; i < std::size(kColumnTypes); ++i) {
        EXPECT_EQ(NameOf(kColumnTypes, kColumnTypes[i].value), names[i]);
        EXPECT_EQ(ValueNamed(kColumnTypes, names[i]), kColumnTypes[i].value);
    }
    for (const Text& other : {Text(), Text(u"Date"), Text(u"NUM"), Text(u" num"), Text(u"text")})
        EXPECT_EQ(ValueNamed(kColumnTypes, other), ColumnType::kAuto) << ToUtf8(other);
}

struct WriteCase {
    const char* name;
    Text before;
    void (*set)(ColumnDefinition&);
    Text after;
};

const WriteCase kWriteCases[] = {
    {"NewColumn", u"", [](ColumnDefinition& c) { c = ColumnDefinition(u"Column1", ColumnType::kAuto); },
     u"Column1|auto|true|true|true"},
    {"NewColumnWithEmptyPriority", u"",
     [](ColumnDefinition& c) {
         c = ColumnDefinition(u"Amount", ColumnType::kNumFmt);
         c.SetPriority({});
     },
     u"Amount|num-fmt|true|true|true|"},
    // Only the field set changes; odd texts elsewhere stay as they were.
    {"SwitchOff", u"A|Date|nope|x|true|2.5", [](ColumnDefinition& c) { c.SetSwitch(ColumnSwitch::kSearchable, false); },
     u"A|Date|nope|false|true|2.5"},
    {"Type", u"A|Date|nope", [](ColumnDefinition& c) { c.SetType(ColumnType::kDate); }, u"A|date|nope"},
    {"Title", u"Old|num|true|true|true|1", [](ColumnDefinition& c) { c.SetTitle(u"New"); }, u"New|num|true|true|true|1"},
    // Fields missing before the one set are written empty, which reads as before.
    {"PriorityOnAShortColumn", u"A|num", [](ColumnDefinition& c) { c.SetPriority(u"4"); }, u"A|num||||4"},
    {"SwitchOnATitleOnly", u"A", [](ColumnDefinition& c) { c.SetSwitch(ColumnSwitch::kVisible, true); }, u"A||||true"},
    // Fields this build does not know stay where they are.
    {"PriorityBeforeLaterFields", u"A|num|true|true|true|1|range|later",
     [](ColumnDefinition& c) { c.SetPriority(u"2"); }, u"A|num|true|true|true|2|range|later"},
    // A bar in a title is written as it is and splits the title when it is read again.
    {"BarInTitle", u"", [](ColumnDefinition& c) { c.SetTitle(u"A|B"); }, u"A|B"},
};

TEST(ColumnDefinition, SettersWriteTheirFieldAlone) {
    for (const WriteCase& c : kWriteCases) {
        ColumnDefinition column = ColumnDefinition::Parse(c.before);
        c.set(column);
        EXPECT_EQ(column.Format(), c.after) << c.name;
    }
}

// The filter kind is the seventh field: read by name, written only when it is not a text
// field, and after the six fields an older build reads by position, which it leaves as they were.
TEST(ColumnDefinition, TheFilterKindIsASeventhFieldThatOlderReadersPassOver) {
    const struct {
        Text text;
        ColumnFilterKind kind;
    } reads[] = {
        {u"A|num|true|true|true|1", ColumnFilterKind::kText},   {u"A", ColumnFilterKind::kText},
        {u"A|num|true|true|true|1|list", ColumnFilterKind::kList}, {u"A|num|||||range", ColumnFilterKind::kRange},
        {u"A|num|true|true|true|1|text", ColumnFilterKind::kText}, {u"A|num|true|true|true|1|List", ColumnFilterKind::kText},
        {u"A|num|true|true|true|1|slider|x", ColumnFilterKind::kText},
    };
    for (const auto& c : reads) EXPECT_EQ(ColumnDefinition::Parse(c.text).FilterKind(), c.kind) << ToUtf8(c.text);

    const struct {
        Text before;
        ColumnFilterKind kind;
        Text after;
    } writes[] = {
        {u"A|num|true|true|true|1", ColumnFilterKind::kList, u"A|num|true|true|true|1|list"},
        {u"A|date|true|true|true|", ColumnFilterKind::kRange, u"A|date|true|true|true||range"},
        {u"A|num", ColumnFilterKind::kRange, u"A|num|||||range"},
        {u"A|num|true|true|true|1|list", ColumnFilterKind::kRange, u"A|num|true|true|true|1|range"},
        // Back to a text field: the column reads as one that never had the field.
        {u"A|num|true|true|true|1|list", ColumnFilterKind::kText, u"A|num|true|true|true|1"},
        {u"A|num|true|true|true|1", ColumnFilterKind::kText, u"A|num|true|true|true|1"},
        {u"A|num", ColumnFilterKind::kText, u"A|num"},
        // With fields of a later build after it, the field stays to keep them in place.
        {u"A|num|true|true|true|1|list|later", ColumnFilterKind::kText, u"A|num|true|true|true|1|text|later"},
        {u"A|num|true|true|true|1||later", ColumnFilterKind::kList, u"A|num|true|true|true|1|list|later"},
    };
    for (const auto& c : writes) {
        ColumnDefinition column = ColumnDefinition::Parse(c.before);
        column.SetFilterKind(c.kind);
        EXPECT_EQ(column.Format(), c.after) << ToUtf8(c.before);
        EXPECT_EQ(ColumnDefinition::Parse(column.Format()).FilterKind(), c.kind) << ToUtf8(c.before);
        // What a build that knows six fields reads of it.
        const ColumnDefinition before = ColumnDefinition::Parse(c.before);
        for (int i = 0; i <= int(ColumnField::kPriority); ++i)
            EXPECT_EQ(column.Field(ColumnField(i)), before.Field(ColumnField(i))) << ToUtf8(c.before) << " #" << i;
    }
    for (std::size_t i = 0; i < std::size(kColumnFilterKinds); ++i)
        EXPECT_EQ(ValueNamed(kColumnFilterKinds, NameOf(kColumnFilterKinds, kColumnFilterKinds[i].value)),
                  kColumnFilterKinds[i].value);
}

// A field a later build adds after the known ones reads and writes by position, and a
// column that leaves it out keeps its text.
TEST(ColumnDefinition, FieldsBeyondTheKnownOnesAreKept) {
    constexpr ColumnField kEighth = ColumnField(int(ColumnField::kFilter) + 1);
    ColumnDefinition column = ColumnDefinition::Parse(u"A|num|true|true|true|1|list|later");
    EXPECT_EQ(column.Field(kEighth), u"later");
    column.SetSwitch(ColumnSwitch::kOrderable, false);
    EXPECT_EQ(column.Format(), u"A|num|false|true|true|1|list|later");

    ColumnDefinition plain = ColumnDefinition::Parse(u"A|num|true|true|true|1");
    EXPECT_EQ(plain.Field(kEighth), u"");
    plain.SetField(kEighth, u"x");
    EXPECT_EQ(plain.Format(), u"A|num|true|true|true|1||x");
    EXPECT_EQ(plain.FilterKind(), ColumnFilterKind::kText);
}

TEST(ColumnDefinition, ColumnsSwitchedOnAreListedInOrder) {
    const TextList columns = {u"A|num|true|false", u"B|string|false|true", u"C", u"D|auto|yes|TRUE|false"};
    EXPECT_EQ(ColumnsSwitchedOn(columns, ColumnSwitch::kOrderable), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(ColumnsSwitchedOn(columns, ColumnSwitch::kSearchable), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ColumnsSwitchedOn(columns, ColumnSwitch::kVisible), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(ColumnsSwitchedOn({}, ColumnSwitch::kVisible).empty());
}

}  // namespace
