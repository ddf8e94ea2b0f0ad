#pragma once
// The PHP of a MySQL table's page: one object per table, made before the document starts,
// that answers the table's row requests and serves its rows; the table tag and body only
// call it. Settings go in through the literal writer, which makes each read back as
// exactly the text it is.
#include <string_view>

#include "platform/text.h"

class CCorvaneExtension;

// The content of a single-quoted PHP literal. A typed "$ID$" closes the literal after its
// "$" and joins the rest to it ('a$' . 'ID$b'), so the literal must stand where an
// expression may, a constant one included.
void AppendPhpSingleQuoted(Text& out, std::u16string_view text);

// The block that makes the table's object (resources/page/table_object.php), with its
// settings, and lets it answer a request for rows before anything else is written.
void AppendPhpTableObject(Text& out, const CCorvaneExtension& table);
// Inside the table tag: the attributes that switch the table to asking for its rows.
void AppendPhpOpenCall(Text& out);
// The table body: the rows when they are written into the page.
void AppendPhpRowsCall(Text& out);
