#pragma once
// Grouped rows on a table's page: the rows ordered by the group column first and a heading
// row in front of each group (the plug-in's row-group extension, driven by the program
// resources/page/row_groups.js), and the headings' look.
#include <optional>

#include "platform/text.h"

class CCorvaneExtension;

// The group column's position when the table groups its rows: m_nGroupColumn when it is
// one of the table's columns, nothing otherwise (kNoGroupColumn included).
std::optional<int> GroupColumn(const CCorvaneExtension& table);

// A table that groups with ordering off still orders, by the group column alone: the
// visitor cannot sort it, and its rows keep their order within each group.
bool OrdersOnlyByGroup(const CCorvaneExtension& table);

// Among the table's options; needs cellText (resources/page/cell_text.js) in front of the table.
void AppendRowGroupOptions(Text& out, const CCorvaneExtension& table);
// The headings in the header's text colour and font style (or the table's own heading
// text colour) on the extension's light tint (or the table's own heading background).
void AppendRowGroupStyle(Text& out, const CCorvaneExtension& table);
