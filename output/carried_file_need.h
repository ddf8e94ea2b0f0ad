#pragma once
// When a published page needs a carried file, from the export buttons chosen and the
// features the table uses.
class CCorvaneExtension;

enum class Need { Always, AnyButton, Excel, Pdf, ColumnVisibility, Html5Export, Print, RowGroups, FixedHeader };

bool IsNeeded(const CCorvaneExtension& table, Need need);
