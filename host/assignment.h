#pragma once
// NAME=VALUE assignments from the command line, applied to a stored table.
#include <string_view>

#include "host/stored_table.h"

// Ints, flags and colours: decimal or 0x-hex (a colour is the raw 0x00BBGGRR value,
// #RRGGBB is accepted too; a flag is 0 or 1). Texts: the rest of the argument, UTF-8.
// m_arrColumns+=TEXT appends, m_arrColumns= empties; m_mapBreakpointData[KEY]=VALUE
// sets one entry, m_mapBreakpointData= empties the map. HostError for anything else.
void ApplyAssignment(StoredTable& table, std::string_view assignment);

#include "host/module_loader.h"
#include "host/table_file.h"

// Where the column list comes from once the assignments are made.
enum class ColumnList { kAsAssigned, kFromData };

// The stored sequence after the assignments (and, with kFromData, the columns read from
// the data they name), checked by loading it into a fresh module object, and stored back
// by that object's Serialize.
Bytes AssignAndRestore(const Module& module, const Bytes& stored, const CommandArgs& assignments,
                       const std::string& origin, ColumnList columns = ColumnList::kAsAssigned);
