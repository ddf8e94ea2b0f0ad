#pragma once
// Column definitions read from a table's local data while the table is designed: the
// titles from a CSV file's title row (or Column1, Column2, ...) or from an Access
// table's catalog, each column's type guessed from the first rows. The Advanced page's
// button and the host's --columns-from-data both read through here.
#include <cstddef>

#include "platform/text.h"
#include "readers/source_settings.h"

// How many rows after the titles the types are guessed from.
inline constexpr std::size_t kColumnSampleRows = 1000;

// A local CSV file, an Access table or a spreadsheet's sheet; a file on the web or a
// server's table is out of reach.
bool CanReadColumns(int dataSource);

struct DataColumns {
    TextList columns;  // "Title|type|true|true|true|", as the column editor writes them
    Text error;        // what kept them from being read, for a box or one line; empty when read
};

// Never shows anything itself. A "|" in a title, which would split its definition,
// becomes a broken bar.
DataColumns ReadColumnsFromData(const SourceSettings& source);
