#pragma once
// A search field under each searchable column that searches that column alone: the
// footer row that holds the fields, and the script that fills and drives it.
#include "platform/text.h"

class CCorvaneExtension;

// On when asked for, the table searches at all and some column may be searched.
bool HasColumnFilters(const CCorvaneExtension& table);

// The footer row, one empty cell per column, for the fields to go in.
Text ColumnFilterFooter(const CCorvaneExtension& table);

// After the table is made: a field in each searchable column's footer cell, holding the
// search a saved state brought back.
void AppendColumnFilterScript(Text& out, const CCorvaneExtension& table);
