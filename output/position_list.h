#pragma once
// Column positions as the page's script and PHP write a list of them.
#include <vector>

#include "platform/text.h"

// "0, 2, 3"; empty for no position.
Text PositionList(const std::vector<int>& positions);
