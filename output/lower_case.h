#pragma once
#include "platform/text.h"

// The platform's lower-case mapping, character by character (the whole of the
// basic plane, not only ASCII); characters outside it are left as they are.
Text LowerCase(Text text);
