#pragma once
// NAME=VALUE assignments from the command line, applied to a table's settings.
#include <string_view>

#include "core/table_settings.h"
#include "host/module_loader.h"
#include "host/table_file.h"

// Ints, flags and colours: decimal or 0x-hex (a colour is the raw 0x00BBGGRR value,
// #RRGGBB is accepted too; a flag is 0 or 1). Texts: the rest of the argument, UTF-8.
// m_arrColumns+=TEXT appends, m_arrColumns= empties, and so for m_arrColorRules, whose
// entry is refused when it is no rule (core/color_rule.h); m_mapBreakpointData[KEY]=VALUE
// sets one entry, m_mapBreakpointData= empties the map. HostError for anything else.
void ApplyAssignment(TableSettings& settings, std::string_view assignment);

// text as a Text, refused with a HostError naming the setting when it is not valid UTF-8.
Text ParseTextValue(std::string_view name, std::string_view text);

// Where the column list comes from once the assignments are made.
enum class ColumnList { kAsAssigned, kFromData };

// The settings checked by loading them into a fresh module object, and stored back by
// that object's Serialize; origin names them in messages.
Bytes RestoreThroughModule(const Module& module, const TableSettings& settings, const std::string& origin);

// The stored sequence after the assignments (and, with kFromData, the columns read from
// the data they name), restored through the module.
Bytes AssignAndRestore(const Module& module, const Bytes& stored, const CommandArgs& assignments,
                       const std::string& origin, ColumnList columns = ColumnList::kAsAssigned);
