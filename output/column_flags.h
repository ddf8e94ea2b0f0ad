#pragma once
// The switches of a column definition ("title|type|orderable|searchable|visible|priority")
// as every generated program reads them: the column editor stores "true" or "false", and
// any other text (a typo, a missing field) takes the table plug-in's own default, which is
// also the editor's, so only "false" clears a switch.
#include <vector>

#include "platform/text.h"

enum ColumnFlag { kColumnOrderable = 2, kColumnSearchable = 3, kColumnVisible = 4 };

bool ColumnFlagSet(const Text& column, ColumnFlag flag);

// The positions of the columns whose switch is set.
std::vector<int> FlaggedColumns(const TextList& columns, ColumnFlag flag);

// "0, 2, 3": the positions as a script or PHP list holds them.
Text PositionList(const std::vector<int>& positions);
