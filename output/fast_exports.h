#pragma once
// The programs that make the export buttons fast on large tables and guard the slow ones,
// and the text a PDF or print button shows when the table is too large for it.
#include "platform/text.h"

class CCorvaneExtension;

// On when a button exports rows: copy, CSV, Excel, PDF or print.
bool ExportsRows(const CCorvaneExtension& table);

// In front of the table's creation: the export programs, each installed once a page.
void AppendExportPrograms(Text& out);

// Among a PDF or print button's options: the line shown instead of an export too large for it.
void AppendExportTooLarge(Text& out, const CCorvaneExtension& table);
