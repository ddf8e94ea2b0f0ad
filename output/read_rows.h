#pragma once
// The rows a local data source yields at publish time, and the character that cuts
// them into cells.
#include "core/data_sources.h"
#include "output/row_list.h"
#include "platform/text.h"

class CCorvaneExtension;

// Appends what the reader reads from the table's file; no reader, no rows.
void ReadRows(RowReader reader, const CCorvaneExtension& table, RowList& rows);

// The character that cuts the source's rows into cells; setting is m_strSeparator.
char16_t RowSeparator(SeparatorRule rule, const Text& setting);
