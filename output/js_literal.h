#pragma once
// Settings that the generated script puts between single quotes go through here, so
// that no setting can end its string early or close the page's script element.
#include "platform/text.h"

// Appends text as the body of a single-quoted script string: backslash, quote, CR,
// LF, U+2028 and U+2029 are escaped, "<" becomes \x3C and the "$" of a typed "$ID$"
// \u0024; everything else is copied.
void AppendJsLiteral(Text& out, std::u16string_view text);

// As AppendJsLiteral, for texts that the table plug-in shows as markup (its language
// texts and button captions): "<" becomes "&lt;", so a typed tag shows as typed while
// entities such as "&laquo;" keep working.
void AppendJsMarkupLiteral(Text& out, std::u16string_view text);

// The text as a whole single-quoted script string, quotes included, as AppendJsLiteral writes it.
Text QuotedJsLiteral(std::u16string_view text);
