#pragma once
// Which local cells become links: only web addresses, so that a cell never turns into a
// link that runs script ("javascript:", "data:") when a visitor clicks it.
#include <string_view>

// True when the cell, after any leading white space and control characters, begins with
// "http://" or "https://" in any case.
bool IsLinkCell(std::u16string_view cell);
bool IsLinkCell(std::string_view cell);  // ASCII

// Where a link cell of text points, as the page's renderer of fetched cells writes it: without
// what browsers skip in front of an address and the script's white space at its end.
std::u16string_view LinkAddress(std::u16string_view cell);
std::string_view LinkAddress(std::string_view cell);  // ASCII
