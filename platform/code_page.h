#pragma once
// The system's 8-bit ("ANSI") code page on this platform: a byte run that is valid UTF-8
// is read as UTF-8, every other byte as Windows-1252.
#include <cstddef>
#include <string_view>

#include "platform/text.h"

// Decodes bytes into out, which must have room for bytes.size() characters (the result
// is never longer than the input); returns the end of what was written.
char16_t* DecodeAnsi(std::string_view bytes, char16_t* out);
Text AnsiToText(std::string_view bytes);
