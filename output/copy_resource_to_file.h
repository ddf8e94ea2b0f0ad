#pragma once
#include "platform/text.h"

// Writes the module resource name/type into folder under its name in lower case.
// 1 when written or when there is no such resource (nothing is written then);
// 0 when the file cannot be created or written; it is then left as it was, and no
// part of the new one remains. Never throws.
int CopyResourceToFile(const char16_t* name, const char16_t* type, const char16_t* folder);
