#pragma once
// Whole numbers as texts: written as the generators and dialog fields show them, read
// as dialog fields hold them.
#include <string_view>

#include "platform/text.h"

// The value in decimal, as "%d" formats it.
Text IntToStr(int value);

// Blanks around the number, an optional sign and at least one digit; false for anything
// else and for numbers an int cannot hold.
bool ParseWholeNumber(const Text& text, int& value);

// An optional minus sign and at least one digit, nothing around them (no blanks, no plus);
// false for anything else and for numbers an int cannot hold.
bool ParsePlainWholeNumber(std::u16string_view text, int& value);
