#pragma once
// A table whose numbers have a decimal comma ("1.500,00", "15.03.2024") sorts its number and
// date columns by types of its own (resources/page/comma_sort_types.js), which read them so:
// the plug-in's own types read a given column's numbers with a decimal point. Every other
// table names the plug-in's types as it always has.
#include <optional>
#include <string_view>

#include "core/column_definition.h"
#include "core/table_settings.h"
#include "platform/text.h"

// The type the page sorts a column of this type by, when it is one of the table's own.
std::optional<std::u16string_view> CommaSortType(const TableSettings& table, ColumnType type);
// The same as a script string, quotes included, as the columns option names it.
std::optional<Text> QuotedCommaSortType(const TableSettings& table, ColumnType type);

// The program that gives the page those types, when a column sorts by one of them.
void AppendCommaSortTypes(Text& out, const TableSettings& table);
