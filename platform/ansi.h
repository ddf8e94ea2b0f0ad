#pragma once
// The system's 8-bit code page on this platform: valid UTF-8 sequences read as
// UTF-8, every other byte as Windows-1252.
#include <string_view>

#include "platform/text.h"

Text FromAnsi(std::string_view bytes);
