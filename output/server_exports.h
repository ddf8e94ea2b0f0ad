#pragma once
// The export buttons of a MySQL table that the page serves a page at a time: they take every
// row that matches the visitor's searches and order from the page's own PHP, not only the
// rows the table holds.
#include "platform/text.h"

class CCorvaneExtension;

// On when the table is a MySQL table with a button that exports rows (all but the column menu).
bool HasServerExports(const CCorvaneExtension& table);

// After the table is made: the buttons' actions, when the table turned out to be server-side.
void AppendServerExportScript(Text& out);
