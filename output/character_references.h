#pragma once
// Character references as designers type them into texts ("&laquo;", "&#171;", "&#xAB;"),
// decoded the way a browser decodes them in text, for texts that reach the page where
// nothing decodes them (attribute values set from script).
#include <string_view>

#include "platform/text.h"

// Replaces each reference by its character; anything that is no reference stays as typed.
Text DecodeCharacterReferences(std::u16string_view text);
