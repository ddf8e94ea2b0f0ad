#pragma once
// Texts leave the host as UTF-8, converted piece by piece so that a large text is
// never held twice.
#include <cstdio>
#include <string_view>

// False when the stream refuses the bytes; flushing is the caller's.
bool WriteUtf8(std::FILE* out, std::u16string_view text);
// As WriteUtf8, every placeholder in text written as replacement; found in the same
// walk over the text as the conversion.
bool WriteUtf8(std::FILE* out, std::u16string_view text, std::u16string_view placeholder,
               std::string_view replacement);
