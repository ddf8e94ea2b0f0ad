#pragma once
// Which local cells become links: only web addresses, so that a cell never turns into a
// link that runs script ("javascript:", "data:") when a visitor clicks it.
#include <string_view>

// True when the cell, after any leading white space and control characters, begins with
// "http://" or "https://" in any case.
bool IsLinkCell(std::u16string_view cell);
bool IsLinkCell(std::string_view cell);  // ASCII
