#pragma once
// The list's own prefix search: from the second item to the last, then the first.
#include "platform/text.h"

// Index of the first item that begins with prefix, ignoring case; -1 for none or an
// empty prefix.
int FindPrefixWrapped(const TextList& items, const Text& prefix);
