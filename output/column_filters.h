#pragma once
// A filter under each searchable column that filters the table by that column alone: the
// row that holds them (the footer, or a second header row under the titles), and the
// script that fills and drives it. A column's filter is a search field, a list of its
// values or a range from one bound to another.
#include <string_view>
#include <vector>

#include "core/column_definition.h"
#include "platform/text.h"

class CCorvaneExtension;

// On when asked for, the table searches at all and some column may be searched.
bool HasColumnFilters(const CCorvaneExtension& table);

// The filter a visitor gets for the column: none but the search field for a column that is
// not searchable, a range only where its values are numbers or dates.
ColumnFilterKind FilterKindShown(const ColumnDefinition& column);

// What the page's script and PHP are told of a column's filter.
struct ShownFilter {
    ColumnFilterKind kind;  // FilterKindShown
    // How the column's values compare in a range and order in a list, by its type: "number",
    // "date" or "text".
    std::u16string_view compared;
};
// One for each of the columns, in their order.
std::vector<ShownFilter> ShownFilters(const TextList& columns);
// Some searchable column has a list or a range.
bool HasListsOrRanges(const CCorvaneExtension& table);
bool HasFiltersUnderTitles(const CCorvaneExtension& table);
// The rest: the filters sit in the footer, the search fields of tables before the choice.
bool HasFiltersInFooter(const CCorvaneExtension& table);
// Either of the two: the filters take the search box's look and the script its fields;
// a table with neither publishes its search fields in the footer as it always did.
bool HasFilterFields(const CCorvaneExtension& table);

// The footer row, one empty cell per column, for the fields to go in.
Text ColumnFilterFooter(const CCorvaneExtension& table);
// The header row under the titles, one empty cell per column.
Text ColumnFilterRow(const CCorvaneExtension& table);

// Before the table is made, for a table whose rows a server may send: its requests name
// the lists and ranges, and its first asks for the lists' values.
void AppendFilterRequestScript(Text& out, const CCorvaneExtension& table);

// After the table is made: a filter in each searchable column's cell of the row, holding
// what a saved state brought back.
void AppendColumnFilterScript(Text& out, const CCorvaneExtension& table);
