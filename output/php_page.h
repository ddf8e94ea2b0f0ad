#pragma once
// The PHP that queries MySQL when the page is served, and the literal writers it is
// built from: each makes a setting read back as exactly the text it is.
#include <string_view>

#include "platform/text.h"

class CCorvaneExtension;

// The content of a single-quoted PHP literal.
void AppendPhpSingleQuoted(Text& out, std::u16string_view text);
// The content of a double-quoted PHP literal: nothing in it is interpolated or taken
// as an escape.
void AppendPhpDoubleQuoted(Text& out, std::u16string_view text);
// What htmlspecialchars makes of a text, for values known when the page is generated.
void AppendHtmlEscaped(Text& out, std::u16string_view text);

// Connects, selects the database and runs the query, before the table starts.
void AppendPhpPrologue(Text& out, const CCorvaneExtension& table);
// Echoes the query's rows into the table body.
void AppendPhpRowLoop(Text& out, bool detectUrls);
