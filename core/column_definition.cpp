/*
 * Gives typed access to a column's stored text, which BarFields holds cut into fields. No typed
 * value is cached: a getter interprets its field's text at each call, and a setter writes text
 * back to one field. SetFilterKind alone also depends on how many fields there are.
 */
#include "core/column_definition.h"

#include <utility>

#include "platform/int_text.h"

namespace {

constexpr std::u16string_view kOn = u"true";
constexpr std::u16string_view kOff = u"false";

std::size_t PositionOf(ColumnField field) { return std::size_t(field); }
// Holds because each ColumnSwitch takes its number from its ColumnField; one numbered otherwise
// would reach the wrong field.
ColumnField FieldOf(ColumnSwitch which) { return ColumnField(int(which)); }

}  // namespace

ColumnDefinition::ColumnDefinition(Text title, ColumnType type) {
    SetTitle(std::move(title));
    SetType(type);
    for (ColumnSwitch which : {ColumnSwitch::kOrderable, ColumnSwitch::kSearchable, ColumnSwitch::kVisible})
        SetSwitch(which, true);
}

ColumnDefinition ColumnDefinition::Parse(std::u16string_view text) {
    ColumnDefinition column;
    column.m_fields = BarFields::Cut(text);
    return column;
}

Text ColumnDefinition::Format() const { return m_fields.Joined(); }

const Text& ColumnDefinition::Field(ColumnField field) const { return m_fields.At(PositionOf(field)); }

void ColumnDefinition::SetField(ColumnField field, Text text) { m_fields.Set(PositionOf(field), std::move(text)); }

ColumnType ColumnDefinition::Type() const { return ValueNamed(kColumnTypes, TypeName()); }

bool ColumnDefinition::IsOn(ColumnSwitch which) const { return Field(FieldOf(which)) != kOff; }

bool ColumnDefinition::IsWrittenOn(ColumnSwitch which) const { return Field(FieldOf(which)) == kOn; }

std::optional<int> ColumnDefinition::Priority() const {
    int value = 0;
    if (!ParsePlainWholeNumber(PriorityText(), value)) return std::nullopt;
    return value;
}

ColumnFilterKind ColumnDefinition::FilterKind() const { return ValueNamed(kColumnFilterKinds, Field(ColumnField::kFilter)); }

void ColumnDefinition::SetFilterKind(ColumnFilterKind kind) {
    const std::size_t at = PositionOf(ColumnField::kFilter);
    // The filter is at position 6, so a count of 7 means nothing follows it and it can be dropped.
    if (kind == ColumnFilterKind::kText && m_fields.Count() == at + 1) {
        m_fields.KeepFirst(at);
        return;
    }
    // Already missing: writing "text" would lengthen the stored column for no change in meaning.
    if (kind == ColumnFilterKind::kText && m_fields.Count() <= at) return;
    // kText gets here only when further fields follow; it is written out so that they keep their
    // positions.
    SetField(ColumnField::kFilter, Text(NameOf(kColumnFilterKinds, kind)));
}

void ColumnDefinition::SetType(ColumnType type) { SetField(ColumnField::kType, Text(NameOf(kColumnTypes, type))); }

void ColumnDefinition::SetSwitch(ColumnSwitch which, bool on) { SetField(FieldOf(which), Text(on ? kOn : kOff)); }

// A column stored as just "Name" is listed for every switch, since missing fields read as on.
std::vector<int> ColumnsSwitchedOn(const TextList& columns, ColumnSwitch which) {
    std::vector<int> positions;
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (ColumnDefinition::Parse(columns[i]).IsOn(which)) positions.push_back(int(i));
    return positions;
}
