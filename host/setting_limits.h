#pragma once
// The values set and new let a setting be given: one of a stored enumeration's numbers,
// or a number within what the table can use. A stored table may hold any number (a newer
// build's, or one from before these limits) and loads and publishes as ever; the limits
// only keep a mistyped value out of one.
#include <cstdint>
#include <string_view>

#include "core/stored_codec.h"

// Refuses with a HostError naming the valid values when the field's list or range leaves
// value out; a setting without limits takes any value.
void CheckSettingValue(const StoredField& field, std::int32_t value);
// Whether CheckSettingValue takes value.
bool IsAllowedValue(const StoredField& field, std::int32_t value);

// The same for one entry of the breakpoint map: the key is a breakpoint (-1, the one the
// editor starts on, or a width) and the value a font size as m_nFontSize takes it.
void CheckBreakpointEntry(std::string_view entry, std::int32_t breakpoint, std::int32_t fontSize);
