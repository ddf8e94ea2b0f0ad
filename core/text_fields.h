#pragma once
// Fields of a separated text, and a list that holds each text once.
#include "platform/text.h"

Text ExtractField(const Text& text, int index, char16_t separator);
void AddUnique(TextList& list, const Text& text);
