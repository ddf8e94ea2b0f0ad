#pragma once
// Whole numbers as dialog fields hold them.
#include "platform/text.h"

// Blanks around the number, an optional sign and at least one digit; false for anything
// else and for numbers an int cannot hold.
bool ParseWholeNumber(const Text& text, int& value);
