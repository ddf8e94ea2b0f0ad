#include "core/column_definition.h"

#include <utility>

#include "platform/int_text.h"

namespace {

constexpr std::u16string_view kOn = u"true";
constexpr std::u16string_view kOff = u"false";

std::size_t PositionOf(ColumnField field) { return std::size_t(field); }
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
    column.m_fields.clear();
    for (;;) {
        const std::size_t end = text.find(kColumnFieldSeparator);
        column.m_fields.emplace_back(text.substr(0, end));
        if (end == std::u16string_view::npos) return column;
        text.remove_prefix(end + 1);
    }
}

Text ColumnDefinition::Format() const {
    Text text = m_fields[0];
    for (std::size_t i = 1; i < m_fields.size(); ++i) {
        text += kColumnFieldSeparator;
        text += m_fields[i];
    }
    return text;
}

const Text& ColumnDefinition::Field(ColumnField field) const {
    static const Text kMissing;
    const std::size_t at = PositionOf(field);
    return at < m_fields.size() ? m_fields[at] : kMissing;
}

void ColumnDefinition::SetField(ColumnField field, Text text) {
    const std::size_t at = PositionOf(field);
    if (at >= m_fields.size()) m_fields.resize(at + 1);
    m_fields[at] = std::move(text);
}

ColumnType ColumnDefinition::Type() const { return ValueNamed(kColumnTypes, TypeName()); }

bool ColumnDefinition::IsOn(ColumnSwitch which) const { return Field(FieldOf(which)) != kOff; }

bool ColumnDefinition::IsWrittenOn(ColumnSwitch which) const { return Field(FieldOf(which)) == kOn; }

std::optional<int> ColumnDefinition::Priority() const {
    int value = 0;
    if (!ParsePlainWholeNumber(PriorityText(), value)) return std::nullopt;
    return value;
}

void ColumnDefinition::SetType(ColumnType type) { SetField(ColumnField::kType, Text(NameOf(kColumnTypes, type))); }

void ColumnDefinition::SetSwitch(ColumnSwitch which, bool on) { SetField(FieldOf(which), Text(on ? kOn : kOff)); }

std::vector<int> ColumnsSwitchedOn(const TextList& columns, ColumnSwitch which) {
    std::vector<int> positions;
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (ColumnDefinition::Parse(columns[i]).IsOn(which)) positions.push_back(int(i));
    return positions;
}
