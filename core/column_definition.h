#pragma once
// One column of a table as m_arrColumns stores it: "Title|type|orderable|searchable|visible|priority"
// and, for a column whose filter is not a text field, "|list" or "|range" after them,
// its fields cut at "|" with no escaping. Parse keeps every field as written, a missing one
// reading as empty text and one past those this build knows kept as it is, so Format gives
// the stored text back byte for byte until a setter writes a field. Everything that reads or
// writes a column goes through here: the generators, the column editor, the column reader and
// a new table's defaults. Pure data and functions, so that the host program shares it.
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/bar_fields.h"
#include "platform/text.h"

// Between the fields, with no escaping.
inline constexpr char16_t kColumnFieldSeparator = u'|';

// The fields by position. The positions are on disk: never reorder or reuse one, only add
// at the end. A field added later reads, when missing, as what a column without it always
// meant, and is left out when it holds that: so columns that do not use it are stored as
// before, and older builds, which read fields by position, ignore it.
enum class ColumnField : int { kTitle, kType, kOrderable, kSearchable, kVisible, kPriority, kFilter };

// The stored name of a value of an enumerated field, one entry of that field's table.
template <class Value>
struct FieldName {
    Value value;
    std::u16string_view name;
};

template <class Value, std::size_t N>
constexpr std::u16string_view NameOf(const FieldName<Value> (&names)[N], Value value) {
    for (const FieldName<Value>& entry : names)
        if (entry.value == value) return entry.name;
    return names[0].name;
}

// Matched exactly, case and blanks included; nothing for any other text.
template <class Value, std::size_t N>
constexpr std::optional<Value> FindValueNamed(const FieldName<Value> (&names)[N], std::u16string_view name) {
    for (const FieldName<Value>& entry : names)
        if (entry.name == name) return entry.value;
    return std::nullopt;
}

// As FindValueNamed; any other text reads as the table's first value.
template <class Value, std::size_t N>
constexpr Value ValueNamed(const FieldName<Value> (&names)[N], std::u16string_view name) {
    return FindValueNamed(names, name).value_or(names[0].value);
}

// How the page sorts a column; "auto" leaves it to the plug-in to detect.
enum class ColumnType { kAuto, kDate, kNum, kNumFmt, kString };

// In the order of the Edit Field dialog's list, which shows these names.
inline constexpr FieldName<ColumnType> kColumnTypes[] = {
    {ColumnType::kAuto, u"auto"}, {ColumnType::kDate, u"date"},     {ColumnType::kNum, u"num"},
    {ColumnType::kNumFmt, u"num-fmt"}, {ColumnType::kString, u"string"},
};

// What a visitor filters the column with when the table has column filters.
enum class ColumnFilterKind { kText, kList, kRange };

// "text" is what a column without the field always had, so it is never written.
inline constexpr FieldName<ColumnFilterKind> kColumnFilterKinds[] = {
    {ColumnFilterKind::kText, u"text"}, {ColumnFilterKind::kList, u"list"}, {ColumnFilterKind::kRange, u"range"},
};

enum class ColumnSwitch : int {
    kOrderable = int(ColumnField::kOrderable),
    kSearchable = int(ColumnField::kSearchable),
    kVisible = int(ColumnField::kVisible),
};

class ColumnDefinition {
public:
    // The text "": an empty title and no other field.
    ColumnDefinition() = default;
    // "Column1|auto|true|true|true": the switches on and no priority field, as a new table's
    // columns are.
    ColumnDefinition(Text title, ColumnType type);

    static ColumnDefinition Parse(std::u16string_view text);
    Text Format() const;

    // As stored; empty when missing.
    const Text& Field(ColumnField field) const;
    // Writes the text as it is, fields missing before it as empty ones. A "|" in it ends the
    // field when the text is next read.
    void SetField(ColumnField field, Text text);

    const Text& Title() const { return Field(ColumnField::kTitle); }
    // As stored: the page's script is given any text but "auto" as it is, an empty one too.
    const Text& TypeName() const { return Field(ColumnField::kType); }
    // kAuto for a name kColumnTypes does not hold.
    ColumnType Type() const;
    // The page reads every text but "false" as on, a missing field too: the plug-in's own
    // default, which is also the editor's.
    bool IsOn(ColumnSwitch which) const;
    // Exactly "true", as the editor writes an on switch; its check box shows nothing else as on.
    bool IsWrittenOn(ColumnSwitch which) const;
    // As typed in the editor: normally a number or nothing.
    const Text& PriorityText() const { return Field(ColumnField::kPriority); }
    // What the page collapses the column by: the whole number the field holds ("-3", "007"),
    // none for anything else ("", "2.5", " 1", "+1", one past an int's range).
    std::optional<int> Priority() const;
    // kText for a missing field and for a name kColumnFilterKinds does not hold.
    ColumnFilterKind FilterKind() const;

    void SetTitle(Text title) { SetField(ColumnField::kTitle, std::move(title)); }
    void SetType(ColumnType type);
    void SetSwitch(ColumnSwitch which, bool on);
    void SetPriority(Text priority) { SetField(ColumnField::kPriority, std::move(priority)); }
    // kText leaves the field out when it is the last one, so that the column reads as before.
    void SetFilterKind(ColumnFilterKind kind);

    bool operator==(const ColumnDefinition&) const = default;

private:
    BarFields m_fields;
};

// The positions of the columns whose switch is on, in list order.
std::vector<int> ColumnsSwitchedOn(const TextList& columns, ColumnSwitch which);
